#pragma once

// The one painter for everything that shows a pattern: the bond pictures,
// the command-line tool's PNG files and the preview. It draws the segments
// of the renderer through a viewport, a segment with equal ends as a dot of
// the pen's width, so that a family of dots shows as dots everywhere.

#include <QColor>
#include <QImage>
#include <vector>

#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"

class QPainter;

namespace quiltmark {

struct SegmentPen {
    QColor color = Qt::black;
    double width = 1.0;  // in pixels; with round ends a dot is a disc of this width
    bool antialiased = true;
    Qt::PenCapStyle cap = Qt::RoundCap;
};

// Draws the segments with the painter, through the viewport. The painter's
// pen, brush and hints are as they were afterwards.
void DrawSegments(QPainter& painter, const std::vector<Segment>& segments, const Viewport& viewport,
                  const SegmentPen& pen = {});

// Segments and their pen: the hatch, and over it, say, the drawn figure in a
// second colour.
struct SegmentLayer {
    const std::vector<Segment>* segments = nullptr;
    SegmentPen pen;
};

// Fills the image with the background and draws the layers in order. The
// image is expected to be of the viewport's size. A see-through layer wider
// than a pixel is laid over the picture as a whole, so its crossings are no
// darker than its strokes.
void PaintSegments(QImage& image, const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                   const QColor& background = Qt::white);

// The same into a new RGB32 image of the viewport's size; a null image when
// that size cannot be had.
QImage SegmentImage(const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                    const QColor& background = Qt::white);

}  // namespace quiltmark
