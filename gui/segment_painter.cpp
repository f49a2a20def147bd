#include "gui/segment_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

namespace quiltmark {

void DrawSegments(QPainter& painter, const std::vector<Segment>& segments, const Viewport& viewport,
                  const SegmentPen& pen) {
    if (segments.empty())
        return;
    // One call for all lines and one for all dots: QPainter then sets up the
    // pen once instead of once a segment.
    thread_local std::vector<QLineF> lines;
    thread_local std::vector<QPointF> dots;
    lines.clear();
    dots.clear();
    lines.reserve(segments.size());
    for (const Segment& s : segments) {
        const PixelPoint a = viewport.ToPixel(s.x1, s.y1);
        if (s.x1 == s.x2 && s.y1 == s.y2) {
            dots.emplace_back(a.x, a.y);
            continue;
        }
        const PixelPoint b = viewport.ToPixel(s.x2, s.y2);
        lines.emplace_back(a.x, a.y, b.x, b.y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, pen.antialiased);
    painter.setPen(QPen(pen.color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (!lines.empty())
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    if (!dots.empty())
        painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    painter.restore();
}

void PaintSegments(QImage& image, const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                   const QColor& background) {
    if (image.isNull())
        return;
    image.fill(background);
    QPainter painter(&image);
    for (const SegmentLayer& layer : layers)
        if (layer.segments != nullptr)
            DrawSegments(painter, *layer.segments, viewport, layer.pen);
}

QImage SegmentImage(const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                    const QColor& background) {
    QImage image(viewport.width(), viewport.height(), QImage::Format_RGB32);
    PaintSegments(image, viewport, layers, background);
    return image;
}

}  // namespace quiltmark
