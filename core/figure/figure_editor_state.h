#pragma once

// The free figure editor's state, kept for the whole run. Everything starts
// as 0, false or empty, except SnapOn.

#include <cstdint>

#include "core/render/viewport.h"

namespace quiltmark {

struct FigureTile {
    std::int32_t width = 0;  // whole drawing units
    std::int32_t height = 0;
};

struct FigureEditorState {
    FigureTile Tile;
    double Scale = 0;          // drawing units per canvas pixel
    double SnapRadius = 0;     // drawing units: 7 pixels
    bool SnapOn = true;        // snapping and the axis lock
    bool Drawing = false;      // a segment's first point is placed, its end awaited
    bool RubberVisible = false;
    bool ShiftDown = false;    // shift at the last key down or key up
    IntPixel StartPixel;       // canvas pixel of the first point
    PlanePoint StartPoint;     // the first point in drawing units
    IntPixel CursorPixel;      // last mouse pixel after the axis lock
    IntPixel MousePixel;       // last mouse pixel as reported
    double RubberAngle = 0;    // radians
    int RubberQuadrant = 1;    // 1..4
    bool TypedEntryActive = false;  // the quick entry box is open
    double TypedLength = 0;    // drawing units
    bool SelectionMode = false;  // canvas clicks select instead of draw
    int PreviousRow = 0;       // grid row selected before CurrentRow
    int CurrentRow = 0;        // grid row selected last
    bool PictureJustOpened = false;  // a background picture came since the last redraw
};

}  // namespace quiltmark
