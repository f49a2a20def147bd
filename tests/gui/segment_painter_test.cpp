#include "gui/segment_painter.h"

#include <QColor>
#include <QImage>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quiltmark {
namespace {

// 10 by 10 units on 100 by 100 pixels: plane (x, y) is pixel (10x, 100 - 10y).
const Viewport kView(Rect{0, 0, 10, 10}, 100, 100);

// Whether a pixel within `reach` of the plane point has the colour (or, for
// a null colour, anything but white).
bool Near(const QImage& image, double x, double y, QColor colour = QColor(), int reach = 1) {
    const int px = static_cast<int>(x * 10), py = static_cast<int>(100 - y * 10);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            if (!image.valid(px + dx, py + dy))
                continue;
            const QRgb pixel = image.pixel(px + dx, py + dy);
            if (colour.isValid() ? pixel == colour.rgb() : pixel != qRgb(255, 255, 255))
                return true;
        }
    return false;
}

TEST(SegmentPainter, DrawsLinesAndKeepsDots) {
    const std::vector<Segment> segments = {{1, 5, 9, 5}, {5, 8, 5, 8}};
    for (bool antialiased : {false, true}) {
        SCOPED_TRACE(antialiased ? "antialiased" : "crisp");
        const QImage image = SegmentImage(kView, {{&segments, SegmentPen{Qt::black, 1.0, antialiased}}});
        ASSERT_EQ(image.size(), QSize(100, 100));
        EXPECT_TRUE(Near(image, 2, 5));
        EXPECT_TRUE(Near(image, 8, 5));
        EXPECT_TRUE(Near(image, 5, 8));   // the dot
        EXPECT_FALSE(Near(image, 5, 6.5, QColor(), 3));  // between them
        EXPECT_FALSE(Near(image, 0.3, 5));  // beyond the line's start
        if (!antialiased) {
            EXPECT_TRUE(Near(image, 5, 8, Qt::black));
        }
    }
}

TEST(SegmentPainter, LayersInTheirOwnColoursOverABackground) {
    const std::vector<Segment> hatch = {{1, 5, 9, 5}, {1, 2, 9, 2}};
    const std::vector<Segment> figure = {{1, 2, 9, 2}, {7, 7, 7, 7}};
    const QColor red(200, 0, 0), paper(250, 250, 230);
    const QImage image = SegmentImage(
        kView, {{&hatch, SegmentPen{Qt::black, 1.0, false}}, {&figure, SegmentPen{red, 1.0, false}}}, paper);
    EXPECT_TRUE(Near(image, 5, 5, Qt::black));
    EXPECT_TRUE(Near(image, 5, 2, red));          // drawn over the hatch
    EXPECT_FALSE(Near(image, 5, 2, Qt::black));
    EXPECT_TRUE(Near(image, 7, 7, red));          // a dot of the overlay
    EXPECT_EQ(image.pixel(95, 5), paper.rgb());
}

TEST(SegmentPainter, PenWidthInPixels) {
    const std::vector<Segment> line = {{0, 5, 10, 5}};
    const QImage thin = SegmentImage(kView, {{&line, SegmentPen{Qt::black, 1.0, false}}});
    const QImage thick = SegmentImage(kView, {{&line, SegmentPen{Qt::black, 5.0, false}}});
    auto darkRows = [](const QImage& image) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += image.pixel(50, y) != qRgb(255, 255, 255);
        return rows;
    };
    EXPECT_EQ(darkRows(thin), 1);
    EXPECT_EQ(darkRows(thick), 5);
    // A dot of a thick pen is a disc about as wide as the pen (its centre
    // on a pixel corner takes 6 or 7 rows).
    const std::vector<Segment> dot = {{5, 5, 5, 5}};
    const QImage disc = SegmentImage(kView, {{&dot, SegmentPen{Qt::black, 7.0, false}}});
    EXPECT_NEAR(darkRows(disc), 7, 1);
}

// A wide see-through layer is one wash: where two of its strokes cross it
// is as light as a single stroke, and the black under it shows through.
TEST(SegmentPainter, ASeeThroughWideLayerIsOneWash) {
    const std::vector<Segment> hatch = {{0, 3, 10, 3}};
    const std::vector<Segment> wash = {{1, 5, 9, 5}, {5, 1, 5, 9}, {2, 3, 8, 3}};
    const QColor blue(0, 110, 255, 110);
    for (Qt::PenCapStyle cap : {Qt::RoundCap, Qt::SquareCap}) {
        SCOPED_TRACE(cap == Qt::RoundCap ? "round ends" : "square ends");
        const QImage image = SegmentImage(
            kView, {{&hatch, SegmentPen{Qt::black, 1.0, false}}, {&wash, SegmentPen{blue, 4.0, true, cap}}});
        const QRgb single = image.pixel(30, 50);  // (3, 5): one stroke over paper
        EXPECT_EQ(image.pixel(50, 50), single);   // (5, 5): two strokes cross
        EXPECT_LT(qRed(single), 200);
        EXPECT_GT(qBlue(single), qRed(single) + 60);
        // Over the hatch: darker than over paper, still blue.
        const QRgb overHatch = image.pixel(40, 70);
        EXPECT_LT(qGray(overHatch), qGray(single));
        EXPECT_GT(qBlue(overHatch), qRed(overHatch) + 60);
    }
}

// Square ends reach half the pen beyond each end, flat ones stop there; a
// dot shows with either.
TEST(SegmentPainter, FlatAndSquareEndsAndTheirDots) {
    const std::vector<Segment> segments = {{2, 5, 8, 5}, {5, 8, 5, 8}};
    auto columns = [](const QImage& image) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, 50) != qRgb(255, 255, 255)) {
                first = first < 0 ? x : first;
                last = x;
            }
        return std::pair{first, last};
    };
    const QImage flat = SegmentImage(kView, {{&segments, SegmentPen{Qt::black, 6.0, false, Qt::FlatCap}}});
    const QImage square = SegmentImage(kView, {{&segments, SegmentPen{Qt::black, 6.0, false, Qt::SquareCap}}});
    EXPECT_EQ(columns(flat), std::pair(20, 79));
    EXPECT_EQ(columns(square), std::pair(17, 82));
    EXPECT_TRUE(Near(flat, 5, 8, Qt::black));
    EXPECT_TRUE(Near(square, 5, 8, Qt::black));
}

TEST(SegmentPainter, RepaintsAnImageItIsGivenAgain) {
    QImage image(100, 100, QImage::Format_RGB32);
    const std::vector<Segment> first = {{1, 5, 9, 5}};
    const std::vector<Segment> second = {{5, 1, 5, 9}};
    PaintSegments(image, kView, {{&first, SegmentPen{}}});
    EXPECT_TRUE(Near(image, 2, 5));
    PaintSegments(image, kView, {{&second, SegmentPen{}}});
    EXPECT_FALSE(Near(image, 2, 5));
    EXPECT_TRUE(Near(image, 5, 2));
    EXPECT_EQ(image.size(), QSize(100, 100));
}

}  // namespace
}  // namespace quiltmark
