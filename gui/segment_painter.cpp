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
    painter.setPen(QPen(pen.color, pen.width, Qt::SolidLine, pen.cap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (!lines.empty())
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    if (!dots.empty()) {
        // A dot has no length for flat ends to show.
        if (pen.cap == Qt::FlatCap)
            painter.setPen(QPen(pen.color, pen.width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    }
    painter.restore();
}

void PaintSegments(QImage& image, const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                   const QColor& background) {
    if (image.isNull())
        return;
    image.fill(background);
    QPainter painter(&image);
    QImage sheet;
    for (const SegmentLayer& layer : layers) {
        if (layer.segments == nullptr || layer.segments->empty())
            continue;
        const int alpha = layer.pen.color.alpha();
        if (alpha == 255 || layer.pen.width <= 1.0) {
            DrawSegments(painter, *layer.segments, viewport, layer.pen);
            continue;
        }
        // A see-through wide pen is drawn opaque on a clear sheet that is
        // then laid over the picture at the pen's alpha: crossings do not
        // pile up into dark knots, and Qt fills opaque strokes in place,
        // where it blends see-through ones in chunks handed to other
        // threads, stroke by stroke: twenty times slower on a busy figure.
        if (sheet.size() != image.size())
            sheet = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        {
            QPainter sheetPainter(&sheet);
            SegmentPen opaque = layer.pen;
            opaque.color.setAlpha(255);
            DrawSegments(sheetPainter, *layer.segments, viewport, opaque);
        }
        painter.save();
        painter.setOpacity(alpha / 255.0);
        painter.drawImage(0, 0, sheet);
        painter.restore();
    }
}

QImage SegmentImage(const Viewport& viewport, const std::vector<SegmentLayer>& layers,
                    const QColor& background) {
    QImage image(viewport.width(), viewport.height(), QImage::Format_RGB32);
    PaintSegments(image, viewport, layers, background);
    return image;
}

}  // namespace quiltmark
