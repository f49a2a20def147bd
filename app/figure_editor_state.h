#pragma once

// The free figure editor's state, kept by the free-figure tab for the whole
// run. Everything starts as 0, false or empty, except SnapOn.

#include <QPoint>
#include <QPointF>
#include <cstdint>

namespace quiltmark {

struct FigureTile {
    std::int32_t width = 0;   // whole drawing units
    std::int32_t height = 0;
};

struct FigureEditorState {
    FigureTile Tile;
    double Scale = 0;         // drawing units per canvas pixel
    double SnapRadius = 0;    // drawing units
    bool SnapOn = true;
    bool Drawing = false;     // a segment's first point is placed
    bool RubberVisible = false;
    bool ShiftDown = false;
    QPoint StartPixel;
    QPointF StartPoint;
    QPoint CursorPixel;
    QPoint MousePixel;
    double RubberAngle = 0;   // radians
    int RubberQuadrant = 1;
    bool TypedEntryActive = false;
    double TypedLength = 0;
    bool SelectionMode = false;
    int PreviousRow = 0;
    int CurrentRow = 0;
    bool PictureJustOpened = false;
};

}  // namespace quiltmark
