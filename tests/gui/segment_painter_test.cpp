#include "gui/segment_painter.h"

#include <QColor>
#include <QImage>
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
