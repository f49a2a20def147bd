#pragma once

// What the figure editor asks of the canvas it draws on: a picture of whole
// pixels that keeps what is drawn on it until it is cleared, the rubber band
// shown over it (never part of the picture, so it leaves no traces), and the
// position read-out beside it.

#include <string>

#include "core/render/viewport.h"

namespace quiltmark {

enum class PenColour { Black, Red };

class FigureCanvas {
public:
    virtual ~FigureCanvas() = default;

    // A white picture of the given size; later lines use `penWidth` pixels.
    virtual void Clear(int width, int height, int penWidth) = 0;
    virtual void DrawLine(IntPixel from, IntPixel to, PenColour colour) = 0;
    // The rubber band over the picture: inverted pixels along the line, with
    // the current pen width; `visible` false removes it.
    virtual void ShowBand(bool visible, IntPixel from, IntPixel to) = 0;
    virtual void ShowReadout(const std::string& text) = 0;
};

}  // namespace quiltmark
