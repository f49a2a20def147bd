#include <cmath>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/numbers.h"
#include "core/pat_library.h"
#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/viewport.h"
#include "gui/view_export.h"

namespace quiltmark::cli {
namespace {

const char* const kRenderUsage =
    "Usage: quiltmark-cli render FILE.pat -o OUT.png|OUT.svg [OPTION]...\n"
    "Draw the first pattern of FILE (\"-\" for standard input) as black lines on\n"
    "white. The output's extension chooses PNG or SVG.\n"
    "\n"
    "  -o, --output FILE         the image to write (.png or .svg)\n"
    "      --window X0,Y0,X1,Y1  the part of the plane to draw (default: about\n"
    "                            3 by 3 repeats of the pattern from the origin)\n"
    "      --size WxH            image size in pixels (default: 800 on the\n"
    "                            longer side, the window's proportions)\n"
    "  -h, --help                show this help and exit\n";

constexpr int kLongSide = 800;
constexpr int kMaxPixels = 16384;
// An image of at most 4096 by 4096 pixels or the same area (64 MB in
// memory, well under a second to encode).
constexpr long long kMaxImagePixels = 1LL << 24;
// Painting antialiased lines runs at some 25 million pixels a second: this
// keeps the painting of the densest accepted drawing near a second.
constexpr double kMaxPaintedPixels = 20e6;

bool ParseWindow(const std::string& text, Rect& window) {
    double values[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = text.find(',', start);
        if ((i < 3) != (comma != std::string::npos))
            return false;
        std::string field = text.substr(start, i < 3 ? comma - start : std::string::npos);
        if (!FitsNumberReader(field))
            return false;
        ParsedNumber number = ParseNumber(field);
        if (!number.ok)
            return false;
        values[i] = number.value;
        start = comma + 1;
    }
    window = {values[0], values[1], values[2], values[3]};
    // Finite corners can still lie an infinite width apart.
    return window.x0 < window.x1 && window.y0 < window.y1 &&
           std::isfinite(window.x1 - window.x0) && std::isfinite(window.y1 - window.y0);
}

bool ParsePositive(const std::string& text, int& value) {
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::stoi(text);
    return value >= 1 && value <= kMaxPixels;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ParsePositive(text.substr(0, x), width) &&
           ParsePositive(text.substr(x + 1), height) &&
           static_cast<long long>(width) * height <= kMaxImagePixels;
}

}  // namespace

int RunRender(const std::vector<std::string>& arguments) {
    ParsedOptions options = ParseOptions(
        arguments, {{"output", 'o'}, {"window"}, {"size"}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kRenderUsage;
        return kExitOk;
    }
    if (options.positional.empty())
        return UsageError("missing pattern file");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");
    auto output = options.get("output");
    if (!output)
        return UsageError("missing output image (-o OUT.png or -o OUT.svg)");
    const std::optional<ViewFileFormat> format = ViewFileFormatFor(*output);
    if (!format)
        return UsageError("the output must end in .png or .svg: '" + *output + "'");

    Rect window;
    bool windowGiven = false;
    if (auto text = options.get("window")) {
        if (!ParseWindow(*text, window))
            return UsageError("bad window '" + *text +
                              "' (X0,Y0,X1,Y1 with X0 < X1 and Y0 < Y1, a finite width and "
                              "height, each number at most 255 characters)");
        windowGiven = true;
    }
    int width = 0, height = 0;
    bool sizeGiven = false;
    if (auto text = options.get("size")) {
        if (!ParseSize(*text, width, height))
            return UsageError("bad size '" + *text +
                              "' (WxH, each 1 to 16384, at most 16777216 pixels in all)");
        sizeGiven = true;
    }

    const std::string& input = options.positional.front();
    std::string bytes;
    if (!ReadInput(input, bytes))
        return kExitFailure;
    PatLibrary library = ReadPatLibrary(bytes);
    if (!library.error.empty()) {
        const std::string where = input + ":" + std::to_string(library.errorLine) + ": ";
        // Reading stops at a bad line; only when that line belongs to the
        // first pattern is there nothing sound to draw.
        if (library.patterns.size() < 2) {
            PrintError(where + library.error);
            return kExitFailure;
        }
        std::cerr << "quiltmark-cli: warning: " << where << library.error << '\n';
    }
    if (library.patterns.empty()) {
        PrintError(input + ": no pattern in this file");
        return kExitFailure;
    }
    const PatPattern& pattern = library.patterns.front();
    if (!windowGiven)
        window = DefaultView(pattern.families);
    if (!sizeGiven)
        FitSize(window, kLongSide, width, height);

    Viewport viewport(window, width, height);
    const bool png = *format == ViewFileFormat::Png;
    RenderLimits limits;
    // Lines closer together than a pixel only paint noise; a picture that
    // can be zoomed may hold them.
    if (png)
        limits.pixelSize = 1 / viewport.scale();
    RenderResult drawn = RenderFamilies(pattern.families, window, limits);
    if (!drawn.error.empty()) {
        PrintError(drawn.error);
        return kExitFailure;
    }
    if (png) {
        const double painted = PaintedPixels(drawn.segments, viewport);
        if (painted > kMaxPaintedPixels) {
            PrintError("Too much to paint: about " + std::to_string(std::llround(painted / 1e6)) +
                       " million pixels of lines (at most " +
                       std::to_string(std::llround(kMaxPaintedPixels / 1e6)) +
                       " million). Choose a smaller window or a smaller image, or draw it as SVG.");
            return kExitFailure;
        }
    }
    std::string image = ViewFileBytes(drawn.segments, viewport, *format);
    if (image.empty()) {
        PrintError("cannot make the image");
        return kExitFailure;
    }
    return WriteOutput(output, image) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
