/*
 * Checks that view export picks a file format from a path's extension and that its bytes match the
 * painter and the SVG writer. The dot test reads a one-pattern library, renders it through
 * RenderFamilies and exports a PNG. It then decodes that PNG and compares it pixel for pixel with
 * SegmentImage, and compares the SVG text with SvgDocument.
 */
#include "gui/view_export.h"

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pat_library.h"
#include "core/render/svg_writer.h"
#include "gui/segment_painter.h"

namespace quiltmark {
namespace {

// Converts the decoded PNG to RGB32 before it is compared with the painter's image.
QImage Decode(const std::string& bytes) {
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

TEST(ViewExport, FormatFromTheFileName) {
    EXPECT_EQ(ViewFileFormatFor("wild.png"), ViewFileFormat::Png);
    EXPECT_EQ(ViewFileFormatFor("/a/b/WILD.PnG"), ViewFileFormat::Png);
    EXPECT_EQ(ViewFileFormatFor("view.svg"), ViewFileFormat::Svg);
    EXPECT_EQ(ViewFileFormatFor("view.SVG"), ViewFileFormat::Svg);
    // Only the last extension counts and it must be png or svg, so a bare name or a longer suffix
    // gives no format.
    for (const char* other : {"", "png", "view.jpg", "view.svg.txt", "view.pngx"})
        EXPECT_FALSE(ViewFileFormatFor(other)) << other;
}

// A family of dots, 10 apart on lines 10 apart: 4 by 4 of them in the
// window, and every one shows in both files.
TEST(ViewExport, DotsShowInBothFormats) {
    const PatLibrary library = ReadPatLibrary("*DOTS\n0, 5,5, 0,10, 0,-10\n");
    ASSERT_EQ(library.error, "");
    const Rect window{0, 0, 40, 40};
    const RenderResult drawn = RenderFamilies(library.patterns[0].families, window);
    ASSERT_EQ(drawn.error, "");
    ASSERT_EQ(drawn.segments.size(), 16u);
    // At 2 pixels per unit, dot (5, 5) lands at pixel (10, 70) and the dots lie 20 pixels apart.
    const Viewport viewport(window, 80, 80);

    const QImage png = Decode(ViewFileBytes(drawn.segments, viewport, ViewFileFormat::Png));
    ASSERT_EQ(png.size(), QSize(80, 80));
    EXPECT_EQ(png, SegmentImage(viewport, {{&drawn.segments, SegmentPen{}}}));
    int darkPlaces = 0;
    // Each of the 16 expected dot centres is searched in a 3 by 3 patch, since a dot may darken a
    // neighbouring pixel instead.
    for (int y = 10; y < 80; y += 20)
        for (int x = 10; x < 80; x += 20) {
            bool dark = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    dark = dark || qGray(png.pixel(x + dx, y + dy)) < 200;
            darkPlaces += dark;
        }
    EXPECT_EQ(darkPlaces, 16);
    // Pixel (20, 20) is plane point (10, 30), midway between four dots, so it stays white.
    EXPECT_EQ(png.pixel(20, 20), qRgb(255, 255, 255));

    const std::string svg = ViewFileBytes(drawn.segments, viewport, ViewFileFormat::Svg);
    EXPECT_EQ(svg, SvgDocument(drawn.segments, viewport));
}

}  // namespace
}  // namespace quiltmark
