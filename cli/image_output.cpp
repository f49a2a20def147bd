/*
 * Rasterizes segments into PNG bytes in memory with Qt. It paints a white RGB image of the
 * viewport's size and strokes each segment black with an antialiased, round-capped pen one unit
 * wide. It then encodes the image through a buffer into a byte string, which is empty when either
 * step fails.
 */
#include "cli/image_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace quiltmark::cli {

std::string PngBytes(const std::vector<Segment>& segments, const Viewport& viewport) {
    QImage image(viewport.width(), viewport.height(), QImage::Format_RGB32);
    // Qt gives a null image for sizes it cannot allocate, and that is reported like a failed
    // encoding.
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it ends before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
        for (const Segment& segment : segments) {
            PixelPoint a = viewport.ToPixel(segment.x1, segment.y1);
            PixelPoint b = viewport.ToPixel(segment.x2, segment.y2);
            // A segment of zero length is drawn as a point so that it still leaves a mark.
            if (segment.x1 == segment.x2 && segment.y1 == segment.y2)
                painter.drawPoint(QPointF(a.x, a.y));
            else
                painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quiltmark::cli
