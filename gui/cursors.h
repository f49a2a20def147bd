#pragma once

// The program's two screen cursors, registered at start under their numbers:
// 101, the drawing cursor (resource "TEKENCURSOR"), and 102, the cross cursor
// (resource "KRUISCURSOR"). Both are 32 x 32 monochrome with the hot spot at
// the centre (16, 16).

#include <QCursor>
#include <QImage>

namespace quiltmark {

inline constexpr int crTekenCursor = 101;
inline constexpr int crKruisCursor = 102;
inline constexpr int kCursorSize = 32;
inline constexpr int kCursorHotSpot = 16;

// The cursor's picture: opaque black where it draws, transparent elsewhere.
// 101: a cross-hair whose centre holds a 13 x 13 square outline with a small
// plus inside it. 102: a cross-hair whose arms stop two pixels short of a
// single centre dot. An unknown number gives a null image.
QImage CursorImage(int number);

// Builds the cursors; call once after the application object exists.
void RegisterCursors();

// A registered cursor; the arrow for an unknown number.
QCursor ScreenCursor(int number);

}  // namespace quiltmark
