#pragma once

// The preview's picture of one view: the hatch's segments in the visible
// part of the plane and, for a figure, its tile borders and drawn segments
// over the hatch in a second colour, painted into an image of the view's
// size. Made from a scene that does not change while it is painted, so that
// it can be made on a worker thread while the window goes on.

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "core/pat_library.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"

namespace quiltmark {

// What a figure shows over its hatch, in drawing units.
struct FigureOverlay {
    double tileWidth = 0;
    double tileHeight = 0;
    std::vector<Segment> withFamily;     // drawn segments whose row has a family
    std::vector<Segment> withoutFamily;  // drawn segments whose row has none
};

// A pattern as the preview shows it, whatever the view.
struct PreviewScene {
    std::vector<LineFamily> families;
    std::optional<FigureOverlay> overlay;
};

struct PreviewPicture {
    Viewport viewport{Rect{0, 0, 1, 1}, 0, 0};
    QImage image;                 // null when `message` is set
    std::vector<Segment> hatch;   // the hatch's segments inside the visible part
    QString message;              // why there is no picture; empty when there is one
};

// The pens: the hatch, the tile borders, the drawn segments with and
// without a family.
SegmentPen PreviewHatchPen();
SegmentPen PreviewTileBorderPen();
SegmentPen PreviewDrawnSegmentPen();
SegmentPen PreviewMissingFamilyPen();

// The most the preview draws before it asks the user to zoom in: a picture
// of millions of lines shows nothing and would keep the newer ones waiting.
RenderLimits PreviewLimits();

// The picture of `scene` in `viewport`. Safe on any thread.
PreviewPicture PaintPreview(const PreviewScene& scene, const Viewport& viewport);

}  // namespace quiltmark
