/*
 * Checks how the renderer maps drawing coordinates to image pixels and writes line segments as an
 * SVG page. Viewport fits a window rectangle into an image at one scale, with y pointing down.
 * FitSize picks image dimensions from the window's shape. SvgDocument turns a segment list, passed
 * through a Viewport, into a fixed text whose numbers must not depend on the process locale.
 */
#include "core/render/svg_writer.h"

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/render/viewport.h"

namespace quiltmark {
namespace {

TEST(Viewport, CentresTheWindowAtOneScaleWithYDownwards) {
    // A window twice as wide as high in a square image: scale 2, a band of
    // 100 pixels above and below.
    Viewport wide(Rect{0, 0, 200, 100}, 400, 400);
    // Each case is window x, window y, then the expected pixel x and y. Window y 0 lands at pixel
    // y 300: the bottom band is 100 pixels, the window's 100 units of height become 200 pixels,
    // and y grows downwards.
    const double cases[][4] = {
        {0, 0, 0, 300}, {200, 100, 400, 100}, {100, 50, 200, 200}, {0, 100, 0, 100}};
    for (const auto& c : cases) {
        PixelPoint p = wide.ToPixel(c[0], c[1]);
        EXPECT_DOUBLE_EQ(p.x, c[2]) << c[0] << "," << c[1];
        EXPECT_DOUBLE_EQ(p.y, c[3]) << c[0] << "," << c[1];
    }
    // A tall window away from the origin: bands left and right.
    Viewport tall(Rect{-10, 5, -5, 25}, 300, 200);
    // The window is 5 by 20, so the scale is min(300/5, 200/20) = 10. Its 50-pixel width leaves
    // (300 − 50)/2 = 125 pixels on each side, so x lands at 125 and 175.
    PixelPoint lowerLeft = tall.ToPixel(-10, 5);
    PixelPoint upperRight = tall.ToPixel(-5, 25);
    EXPECT_DOUBLE_EQ(lowerLeft.x, 125);
    EXPECT_DOUBLE_EQ(lowerLeft.y, 200);
    EXPECT_DOUBLE_EQ(upperRight.x, 175);
    EXPECT_DOUBLE_EQ(upperRight.y, 0);
    EXPECT_EQ(tall.width(), 300);
    EXPECT_EQ(tall.height(), 200);
}

TEST(FitSize, KeepsTheWindowsShapeWithTheLongerSideGiven) {
    struct Case {
        Rect window;
        int longSide, width, height;
    };
    // A 3 by 2 window at 100 gives 66.67, rounded to 67. A 1000 by 1 window gives 0.1, raised to
    // 1. A window of zero width comes out square, and a long side of 0 still yields 1 by 1.
    const Case cases[] = {
        {{0, 0, 200, 100}, 500, 500, 250},
        {{0, 0, 10, 30}, 300, 100, 300},
        {{5, 5, 15, 15}, 64, 64, 64},
        {{0, 0, 3, 2}, 100, 100, 67},
        {{0, 0, 1000, 1}, 100, 100, 1},
        {{0, 0, 0, 10}, 80, 80, 80},
        {{0, 0, 10, 10}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Both start at -1 so that a FitSize which leaves an output unwritten fails the check.
        int width = -1, height = -1;
        FitSize(c.window, c.longSide, width, height);
        EXPECT_EQ(width, c.width) << c.window.x1 << "x" << c.window.y1;
        EXPECT_EQ(height, c.height) << c.window.x1 << "x" << c.window.y1;
    }
}

// The window is 100 by 50 in a 400 by 200 image, so the scale is 4 with no bands. The point
// (0.625, 0.6666666) becomes x 2.5 and y 200 − 2.6666664, written as 197.33. Numbers keep at most
// two decimals and drop trailing zeros.
const char* const kExpectedSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"400\" height=\"200\" "
    "viewBox=\"0 0 400 200\">\n"
    "<rect x=\"0\" y=\"0\" width=\"400\" height=\"200\" fill=\"#ffffff\"/>\n"
    "<g stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"round\" fill=\"none\">\n"
    "<line x1=\"0\" y1=\"200\" x2=\"400\" y2=\"0\"/>\n"
    "<line x1=\"2.5\" y1=\"197.33\" x2=\"2.5\" y2=\"197.33\"/>\n"
    "<line x1=\"0\" y1=\"100\" x2=\"1.02\" y2=\"199.99\"/>\n"
    "</g>\n"
    "</svg>\n";

// One line spans the whole window, one segment has zero length, and one has a first x that rounds
// to zero. Both SvgDocument tests compare against the same expected text.
const std::vector<Segment> kSegments = {
    {0, 0, 100, 50},
    {0.625, 0.6666666, 0.625, 0.6666666},  // a dot
    {-0.0001, 25, 0.255, 0.0025},          // -0.0004 pixels shows as 0, not -0
};

TEST(SvgDocument, WritesAWhitePageWithRoundEndedLines) {
    Viewport viewport(Rect{0, 0, 100, 50}, 400, 200);
    EXPECT_EQ(SvgDocument(kSegments, viewport), kExpectedSvg);
}

class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST(SvgDocument, WritesPointsWhateverTheLocale) {
    Viewport viewport(Rect{0, 0, 100, 50}, 400, 200);
    // The C++ global locale gets a comma decimal point, and the C locale is tried with two comma
    // locales. Neither may change the numbers written.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // commaLocale only labels a failure, since the machine may have neither locale installed.
    bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr ||
                       std::setlocale(LC_NUMERIC, "nl_NL.UTF-8") != nullptr;
    std::string svg = SvgDocument(kSegments, viewport);
    // Both locales are restored before any check, so a failing check cannot leave them changed for
    // later tests.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(svg, kExpectedSvg) << (commaLocale ? "with" : "without") << " a C comma locale";
}

TEST(SvgDocument, AnEmptyListIsAnEmptyPage) {
    std::string svg = SvgDocument({}, Viewport(Rect{0, 0, 1, 1}, 10, 10));
    EXPECT_EQ(svg.find("<line"), std::string::npos);
    EXPECT_NE(svg.find("width=\"10\" height=\"10\" fill=\"#ffffff\""), std::string::npos);
    // The last seven characters must be the closing svg tag and its newline.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace quiltmark
