#pragma once

// The figure canvas's two cursors, 32 x 32 monochrome with the hot spot at
// the centre (16, 16): the drawing cursor, shown while snapping is on, and
// the cross cursor, shown while it is off.

#include <QCursor>
#include <QImage>

namespace quiltmark {

enum class CanvasCursor { Draw, Cross };

inline constexpr int kCursorSize = 32;
inline constexpr int kCursorHotSpot = 16;

// The cursor's picture: opaque black where it draws, transparent elsewhere.
// Draw: a cross-hair whose centre holds a 13 x 13 square outline with a small
// plus inside it. Cross: a cross-hair whose arms stop two pixels short of a
// single centre dot.
QImage CursorImage(CanvasCursor cursor);

// The screen cursor of that picture; needs the application object.
QCursor MakeCursor(CanvasCursor cursor);

}  // namespace quiltmark
