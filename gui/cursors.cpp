/*
 * Draws the two canvas cursors into an ARGB image through a single opaque-black helper, and then
 * turns that image into the two-colour bitmap that QCursor takes. Every pixel that is not
 * transparent in the image becomes a set bit.
 */
#include "gui/cursors.h"

#include <QBitmap>

namespace quiltmark {
namespace {

void Set(QImage& image, int x, int y) {
    image.setPixel(x, y, qRgba(0, 0, 0, 255));
}

// Draws arms along the row and the column through the hot spot, leaving out every index strictly
// between innerLow and innerHigh. For Cross, with c = 16, the arms end at 13 and 19, so 14–15 and
// 17–18 stay free around the dot.
void CrossHairArms(QImage& image, int innerLow, int innerHigh) {
    for (int i = 0; i < kCursorSize; ++i) {
        if (i <= innerLow || i >= innerHigh) {
            Set(image, i, kCursorHotSpot);
            Set(image, kCursorHotSpot, i);
        }
    }
}

}  // namespace

QImage CursorImage(CanvasCursor cursor) {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int c = kCursorHotSpot;
    if (cursor == CanvasCursor::Draw) {
        const int low = c - 6, high = c + 6;  // 13 x 13 square
        for (int i = low; i <= high; ++i) {
            Set(image, i, low);
            Set(image, i, high);
            Set(image, low, i);
            Set(image, high, i);
        }
        for (int i = c - 2; i <= c + 2; ++i) {  // the small plus
            Set(image, i, c);
            Set(image, c, i);
        }
        // The square spans 10..22, so the arms run up to 9 and from 23 on, meeting its edges with
        // no gap.
        CrossHairArms(image, low - 1, high + 1);
    } else {
        CrossHairArms(image, c - 3, c + 3);  // two pixels free on each side of the dot
        Set(image, c, c);
    }
    return image;
}

QCursor MakeCursor(CanvasCursor cursor) {
    const QImage image = CursorImage(cursor);
    QImage bits(kCursorSize, kCursorSize, QImage::Format_MonoLSB);
    bits.setColorCount(2);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < kCursorSize; ++y)
        for (int x = 0; x < kCursorSize; ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bits.setPixel(x, y, 1);
    const QBitmap bitmap = QBitmap::fromImage(bits);
    // The same bitmap serves as both image and mask: set bits show black and clear bits show
    // nothing.
    return QCursor(bitmap, bitmap, kCursorHotSpot, kCursorHotSpot);
}

}  // namespace quiltmark
