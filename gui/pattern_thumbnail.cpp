/*
 * Draws a pattern's families into a small square image. ThumbnailLimits caps the work of one
 * picture. PatternThumbnail picks the default view, narrows it when the lines lie closer than a
 * pixel, renders within those limits and paints the segments in black. When nothing can be drawn,
 * it paints a grey cross instead.
 */
#include "gui/pattern_thumbnail.h"

#include <QPainter>
#include <QPen>

#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/segment_painter.h"

namespace quiltmark {

RenderLimits ThumbnailLimits(double pixelSize) {
    RenderLimits limits;
    limits.maxLinesPerFamily = 2000;
    limits.maxSegments = 50000;
    limits.maxSteps = 2000000;
    // The drawing units that one pixel spans, passed to the renderer with the caps.
    limits.pixelSize = pixelSize;
    return limits;
}

QImage PatternThumbnail(const std::vector<LineFamily>& families, int side, bool* drawn) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (drawn)
        *drawn = false;
    // A non-positive side gives a null image; it is returned at once, with drawn still false.
    if (image.isNull())
        return image;
    RenderResult result;
    // A unit placeholder view, used only when there are no families.
    Viewport viewport(Rect{0, 0, 1, 1}, side, side);
    if (!families.empty()) {
        viewport = Viewport(DefaultView(families), side, side);
        // Lines closer than a pixel: the corner of the view where they lie
        // a pixel apart, so that every pattern has a picture.
        double zoom = 1;
        const Rect shown =
            WindowOfVisibleLines(families, viewport.Visible(), 1 / viewport.scale(), &zoom);
        if (zoom != 1)
            viewport = Viewport(shown, side, side);
        result = RenderFamilies(families, viewport.Visible(), ThumbnailLimits(1 / viewport.scale()));
    }
    if (families.empty() || !result.error.empty() || result.segments.empty()) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(200, 200, 200), 1));
        // The cross is inset by a quarter of the side: with side 64, m = 16 and the lines run from
        // 16 to 47.
        const int m = side / 4;
        painter.drawLine(m, m, side - 1 - m, side - 1 - m);
        painter.drawLine(m, side - 1 - m, side - 1 - m, m);
        return image;
    }
    // Only the rendered segments are painted here, in a black pen one pixel wide.
    PaintSegments(image, viewport, {{&result.segments, SegmentPen{Qt::black, 1.0, true}}});
    if (drawn)
        *drawn = true;
    return image;
}

}  // namespace quiltmark
