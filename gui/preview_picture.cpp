#include "gui/preview_picture.h"

#include <QCoreApplication>
#include <cmath>

#include "gui/core_texts.h"

namespace quiltmark {
namespace {

// Beyond these the overlay would be a grey wash: tile borders closer than a
// few pixels, or more drawn segments than a picture can show.
constexpr double kMaxTileBorders = 400;
constexpr double kMaxOverlaySegments = 200000;

struct OverlayLayers {
    std::vector<Segment> tileBorders, withFamily, withoutFamily;
};

OverlayLayers PlaceOverlay(const FigureOverlay& overlay, const Rect& visible) {
    OverlayLayers layers;
    const double w = overlay.tileWidth, h = overlay.tileHeight;
    if (!(w > 0) || !(h > 0))
        return layers;
    const double i0 = std::floor(visible.x0 / w), i1 = std::ceil(visible.x1 / w);
    const double j0 = std::floor(visible.y0 / h), j1 = std::ceil(visible.y1 / h);
    if (i1 - i0 <= kMaxTileBorders && j1 - j0 <= kMaxTileBorders) {
        for (double i = i0; i <= i1; ++i)
            layers.tileBorders.push_back({i * w, visible.y0, i * w, visible.y1});
        for (double j = j0; j <= j1; ++j)
            layers.tileBorders.push_back({visible.x0, j * h, visible.x1, j * h});
    }
    // The drawn segments in every tile the view touches (a segment may reach
    // in from the tile before), or in the first tile alone when that is too many.
    const double rows = static_cast<double>(overlay.withFamily.size() + overlay.withoutFamily.size());
    const double copies = (i1 - i0 + 2) * (j1 - j0 + 2);
    const bool everyTile = copies * rows <= kMaxOverlaySegments;
    auto place = [&](const std::vector<Segment>& from, std::vector<Segment>& to) {
        if (!everyTile) {
            to = from;
            return;
        }
        to.reserve(static_cast<std::size_t>(copies) * from.size());
        for (double i = i0 - 1; i <= i1; ++i)
            for (double j = j0 - 1; j <= j1; ++j)
                for (const Segment& s : from)
                    to.push_back({s.x1 + i * w, s.y1 + j * h, s.x2 + i * w, s.y2 + j * h});
    };
    place(overlay.withFamily, layers.withFamily);
    place(overlay.withoutFamily, layers.withoutFamily);
    return layers;
}

}  // namespace

SegmentPen PreviewHatchPen() {
    return SegmentPen{Qt::black, 1.0, true};
}

SegmentPen PreviewTileBorderPen() {
    return SegmentPen{QColor(0, 140, 255, 150), 1.0, true};
}

// Wide and see-through: the hatch shows through it where the two agree, and
// a seam shows as black beside it. Square ends: round ones are stroked as
// outlines, twenty times slower on a busy figure, and look the same at this
// width.
SegmentPen PreviewDrawnSegmentPen() {
    return SegmentPen{QColor(0, 110, 255, 110), 4.0, true, Qt::SquareCap};
}

SegmentPen PreviewMissingFamilyPen() {
    return SegmentPen{QColor(235, 90, 0, 210), 4.0, true, Qt::SquareCap};
}

RenderLimits PreviewLimits() {
    // About a tenth of a second of drawing at most. No pixel-size limit: the
    // families of a figure lie closer than a pixel and still draw once a tile.
    RenderLimits limits;
    limits.maxLinesPerFamily = 20000;
    limits.maxSegments = 2000000;
    limits.maxSteps = 20000000;
    return limits;
}

PreviewPicture PaintPreview(const PreviewScene& scene, const Viewport& viewport) {
    PreviewPicture picture;
    picture.viewport = viewport;
    RenderResult drawn = RenderFamilies(scene.families, viewport.Visible(), PreviewLimits());
    if (!drawn.error.empty()) {
        picture.message = CoreMessage(drawn.error) + QStringLiteral("\n\n") +
                          QCoreApplication::translate("PreviewPicture",
                                                      "There are too many lines to show here: zoom in, or press Fit.");
        return picture;
    }
    picture.hatch = std::move(drawn.segments);
    const OverlayLayers overlay =
        scene.overlay ? PlaceOverlay(*scene.overlay, viewport.Visible()) : OverlayLayers{};
    picture.image = QImage(viewport.width(), viewport.height(), QImage::Format_RGB32);
    PaintSegments(picture.image, viewport,
                  {{&picture.hatch, PreviewHatchPen()},
                   {&overlay.tileBorders, PreviewTileBorderPen()},
                   {&overlay.withFamily, PreviewDrawnSegmentPen()},
                   {&overlay.withoutFamily, PreviewMissingFamilyPen()}});
    return picture;
}

}  // namespace quiltmark
