/*
 * Implements the render command. RunRender parses and cross-checks the options into a
 * DrawSettings, reads the library, then takes one of three paths: DrawAll writes each pattern to
 * its own file in a folder, DrawTile writes one pattern's SVG tile, and otherwise DrawPicture
 * draws the chosen pattern for WriteOutput. DrawPicture picks the window and image size, and for
 * PNG may narrow the window to where lines lie a pixel apart. It then renders the families,
 * refuses a PNG with too much to paint and encodes the bytes. Each path reports through PrintError
 * or UsageError and ends in an exit code.
 */
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/numbers.h"
#include "core/pat_library.h"
#include "core/picture_names.h"
#include "core/text/display_text.h"
#include "core/render/default_view.h"
#include "core/render/pattern_geometry.h"
#include "core/render/svg_tile.h"
#include "core/render/viewport.h"
#include "gui/view_export.h"

namespace quiltmark::cli {
namespace {

// Printed for --help; the limits it states are the ones RunRender, ParseSize and DrawPicture
// enforce, so change them together.
const char* const kRenderUsage =
    "Usage: quiltmark-cli render FILE.pat -o OUT.png|OUT.svg [OPTION]...\n"
    "   or: quiltmark-cli render FILE.pat --tile -o OUT.svg [--pattern NAME]\n"
    "   or: quiltmark-cli render --all LIBRARY.pat -o FOLDER [OPTION]...\n"
    "Draw the first pattern of FILE (\"-\" for standard input) as black lines on\n"
    "white. The output's extension chooses PNG or SVG.\n"
    "\n"
    "  -o, --output FILE         the image to write (.png or .svg); with --all,\n"
    "                            the folder to write the pictures into\n"
    "  -p, --pattern NAME        draw the pattern of that name (letter case\n"
    "                            ignored) instead of the first\n"
    "      --all                 draw every pattern, each into a file of the\n"
    "                            folder named after it (characters a file name\n"
    "                            cannot hold made \"_\", names alike numbered\n"
    "                            NAME-2, NAME-3, ...); the files written are\n"
    "                            listed on standard output\n"
    "      --format png|svg      with --all: the pictures' format (default png)\n"
    "      --tile                write one repeat of the pattern as an SVG\n"
    "                            <pattern> (patternUnits=\"userSpaceOnUse\") and a\n"
    "                            rect filled with it: a figure's tile, else the\n"
    "                            smallest axis-parallel rectangle over which every\n"
    "                            family repeats (refused, naming the family, where\n"
    "                            there is none)\n"
    "      --window X0,Y0,X1,Y1  the part of the plane to draw (default: about\n"
    "                            3 by 3 repeats of the pattern from the origin)\n"
    "      --size WxH            image size in pixels (default: 800 on the\n"
    "                            longer side, the window's proportions)\n"
    "  -h, --help                show this help and exit\n"
    "\n"
    "A PNG whose lines would lie closer than a pixel shows the corner of the\n"
    "window, zoomed in from its lower left, where they lie a pixel apart (told\n"
    "in a note on standard error).\n";

// Longer side handed to FitSize when --size is absent; the shorter side follows the window's
// proportions.
constexpr int kLongSide = 800;
// Largest width or height ParsePositive accepts, quoted in the --size error.
constexpr int kMaxPixels = 16384;
// An image of at most 4096 by 4096 pixels or the same area (64 MB in
// memory, well under a second to encode).
constexpr long long kMaxImagePixels = 1LL << 24;
// Painting antialiased lines runs at some 25 million pixels a second: this
// keeps the painting of the densest accepted drawing near a second.
constexpr double kMaxPaintedPixels = 20e6;

// Reads exactly four comma-separated numbers; window is assigned only once all four parse, and
// false can still follow if its width or height is not positive and finite.
bool ParseWindow(const std::string& text, Rect& window) {
    double values[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = text.find(',', start);
        // The first three fields must each end at a comma and the fourth must run to the end: for
        // "1,2,3" the third pass finds no comma and fails, and for "1,2,3,4,5" the fourth pass
        // finds one and fails.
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
    // Example: -1e308,0,1e308,1 has finite corners, but x1 - x0 is 2e308, which overflows to
    // infinity and is refused.
    window = {values[0], values[1], values[2], values[3]};
    // Finite corners can still lie an infinite width apart.
    return window.x0 < window.x1 && window.y0 < window.y1 &&
           std::isfinite(window.x1 - window.x0) && std::isfinite(window.y1 - window.y0);
}

// Only one to five digits are accepted, so std::stoi sees at most 99999 and cannot overflow, and
// signs or spaces fail; "00800" gives 800, while "0" and "16385" fail the range.
bool ParsePositive(const std::string& text, int& value) {
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::stoi(text);
    return value >= 1 && value <= kMaxPixels;
}

// Splits at the first x or X: "800x600" gives 800 by 600, and "800x600x2" fails on "600x2". The
// area is multiplied in long long, so 4096x4096 and 16384x1024, each exactly 16777216, pass and
// 16384x16384 does not.
bool ParseSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ParsePositive(text.substr(0, x), width) &&
           ParsePositive(text.substr(x + 1), height) &&
           static_cast<long long>(width) * height <= kMaxImagePixels;
}

}  // namespace

namespace {

// Filled by RunRender and read by DrawPicture for every picture; format comes from the output's
// extension, or from --format with --all.
struct DrawSettings {
    std::optional<Rect> window;  // none: the pattern's default view
    std::optional<std::pair<int, int>> size;  // none: 800 on the longer side
    ViewFileFormat format = ViewFileFormat::Png;
};

// The note of a picture zoomed in until its lines lie a pixel apart.
std::string ZoomNote(const Rect& shown, double zoom) {
    const auto number = [](double value) { return FormatShortNumber(value, 6); };
    return "lines lie closer than a pixel in this window; drawn instead is the window " +
           number(shown.x0) + "," + number(shown.y0) + "," + number(shown.x1) + "," +
           number(shown.y1) + ", zoomed in " + number(zoom) +
           " times from its lower left corner, where they lie a pixel apart.";
}

// The picture of the families; empty with the reason in `error` when it
// cannot be had. A picture whose lines lie closer than its pixels shows the
// part of the window where they lie a pixel apart, told in `note`.
std::string DrawPicture(const std::vector<LineFamily>& families, const DrawSettings& settings,
                        std::string& error, std::string& note) {
    // Without --window each set of families gets its own DefaultView, so with --all every pattern
    // is framed separately while a given window applies to all of them.
    const Rect window = settings.window ? *settings.window : DefaultView(families);
    int width = 0, height = 0;
    if (settings.size)
        std::tie(width, height) = *settings.size;
    else
        FitSize(window, kLongSide, width, height);

    Viewport viewport(window, width, height);
    const bool png = settings.format == ViewFileFormat::Png;
    Rect drawnWindow = window;
    if (png) {
        double zoom = 1;
        // 1 / viewport.scale() is handed over as the plane length of one pixel; a zoom left at 1
        // keeps the requested window, and any other value means shown is drawn instead.
        const Rect shown = WindowOfVisibleLines(families, window, 1 / viewport.scale(), &zoom);
        if (zoom != 1) {
            // Rebuilt over the narrower window with the same width and height, so the PNG keeps
            // its pixel dimensions.
            viewport = Viewport(shown, width, height);
            drawnWindow = shown;
            note = ZoomNote(shown, zoom);
        }
    }
    RenderLimits limits;
    // Lines closer together than a pixel only paint noise; a picture that
    // can be zoomed may hold them.
    if (png)
        limits.pixelSize = 1 / viewport.scale();
    RenderResult drawn = RenderFamilies(families, drawnWindow, limits);
    if (!drawn.error.empty()) {
        error = drawn.error;
        return {};
    }
    if (png) {
        // Only PNG is painted here, so only PNG is capped. Example: 31.4e6 painted pixels gives
        // "about 31 million pixels of lines (at most 20 million)" through std::llround.
        const double painted = PaintedPixels(drawn.segments, viewport);
        if (painted > kMaxPaintedPixels) {
            error = "Too much to paint: about " + std::to_string(std::llround(painted / 1e6)) +
                    " million pixels of lines (at most " +
                    std::to_string(std::llround(kMaxPaintedPixels / 1e6)) +
                    " million). Choose a smaller window or a smaller image, or draw it as SVG.";
            return {};
        }
    }
    std::string image = ViewFileBytes(drawn.segments, viewport, settings.format);
    if (image.empty())
        error = "cannot make the image";
    return image;
}

// render --all: one picture per pattern into `folder`.
int DrawAll(const std::string& input, const PatLibrary& library, const std::string& folder,
            const DrawSettings& settings) {
    if (library.patterns.empty()) {
        PrintError(input + ": " + (library.error.empty() ? "no pattern in this file" : library.error));
        return kExitFailure;
    }
    std::error_code failure;
    // The error_code overload reports instead of throwing, and a folder that already exists is no
    // failure; is_directory catches a path that exists as something else, which is blamed on a
    // file in the way when no error code was set.
    std::filesystem::create_directories(folder, failure);
    if (failure || !std::filesystem::is_directory(folder)) {
        PrintError("Cannot make folder \"" + folder + "\". " +
                   (failure ? failure.message() : std::string("A file of that name is in the way.")));
        return kExitFailure;
    }
    // Names are gathered in library order so that files[i], made by PictureFileNames, names the
    // picture of patterns[i] in the loop below.
    std::vector<std::string> names;
    for (const PatPattern& pattern : library.patterns)
        names.push_back(pattern.name);
    const std::vector<std::string> files =
        PictureFileNames(names, settings.format == ViewFileFormat::Png ? "png" : "svg");
    // One failed pattern is reported and skipped so the others are still drawn; any failure makes
    // the exit code a failure.
    bool allDrawn = true;
    for (std::size_t i = 0; i < library.patterns.size(); ++i) {
        const PatPattern& pattern = library.patterns[i];
        const std::string what = "pattern \"" + DisplayText(pattern.name) + "\" (line " +
                                 std::to_string(pattern.line) + ")";
        if (!pattern.error.empty()) {
            PrintError(input + ":" + std::to_string(pattern.errorLine) + ": " + pattern.error +
                       " The " + what + " is not drawn.");
            allDrawn = false;
            continue;
        }
        std::string error, note;
        const std::string image = DrawPicture(pattern.families, settings, error, note);
        // The zoom note is printed before the success check, so it appears even for a picture that
        // then fails.
        if (!note.empty())
            std::cerr << "quiltmark-cli: note: " << input << ": " << what << ": " << note << '\n';
        if (image.empty()) {
            PrintError(input + ": " + what + ": " + error);
            allDrawn = false;
            continue;
        }
        const std::string path = (std::filesystem::path(folder) / files[i]).string();
        if (!WriteOutput(path, image)) {
            allDrawn = false;
            continue;
        }
        // Standard output lists a path only after its write succeeded, so it names exactly the
        // files written.
        std::cout << path << '\n';
    }
    std::cout.flush();
    return allDrawn ? kExitOk : kExitFailure;
}

// render --tile: one repeat of the pattern as an SVG tile.
int DrawTile(const PatPattern& pattern, const std::string& output) {
    // PatternSvgTile gives either an error or a complete SVG document; RunRender has already
    // required a .svg output name.
    const SvgTile tile = PatternSvgTile(pattern);
    if (!tile.error.empty()) {
        PrintError(tile.error);
        return kExitFailure;
    }
    return WriteOutput(output, tile.document) ? kExitOk : kExitFailure;
}

}  // namespace

// Every option check runs before the input is read, so a bad combination fails without touching
// files; help, all and tile are only tested with has(), and the rest are read with get().
int RunRender(const std::vector<std::string>& arguments) {
    ParsedOptions options = ParseOptions(
        arguments, {{"output", 'o'}, {"window"}, {"size"}, {"pattern", 'p'}, {"all", 0, false},
                    {"format"}, {"tile", 0, false}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kRenderUsage;
        return kExitOk;
    }
    const bool all = options.has("all");
    if (options.positional.empty())
        return UsageError(all ? "missing library file" : "missing pattern file");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");
    if (all && options.has("pattern"))
        return UsageError("--all draws every pattern: --pattern chooses one");
    const bool tile = options.has("tile");
    if (tile && all)
        return UsageError("--tile writes one pattern's tile: --all draws every pattern");
    if (tile && (options.has("window") || options.has("size")))
        return UsageError("--tile writes one repeat: --window and --size are for pictures");
    if (!all && options.has("format"))
        return UsageError("--format is for --all; a single picture's format is its extension");
    auto output = options.get("output");
    if (!output)
        return UsageError(all ? "missing output folder (-o FOLDER)"
                              : "missing output image (-o OUT.png or -o OUT.svg)");
    DrawSettings settings;
    if (all) {
        const std::string format = options.get("format").value_or("png");
        if (format != "png" && format != "svg")
            return UsageError("unknown format '" + format + "' (png or svg)");
        settings.format = format == "png" ? ViewFileFormat::Png : ViewFileFormat::Svg;
    } else {
        const std::optional<ViewFileFormat> format = ViewFileFormatFor(*output);
        // The tile check comes first, so under --tile an output with no known extension gets the
        // SVG-tile message: an empty optional compares unequal to Svg.
        if (tile && format != ViewFileFormat::Svg)
            return UsageError("an SVG tile is written to a file ending in .svg: '" + *output + "'");
        if (!format)
            return UsageError("the output must end in .png or .svg: '" + *output + "'");
        settings.format = *format;
    }

    if (auto text = options.get("window")) {
        Rect window;
        if (!ParseWindow(*text, window))
            return UsageError("bad window '" + *text +
                              "' (X0,Y0,X1,Y1 with X0 < X1 and Y0 < Y1, a finite width and "
                              "height, each number at most 255 characters)");
        settings.window = window;
    }
    if (auto text = options.get("size")) {
        int width = 0, height = 0;
        if (!ParseSize(*text, width, height))
            return UsageError("bad size '" + *text +
                              "' (WxH, each 1 to 16384, at most 16777216 pixels in all)");
        settings.size = std::make_pair(width, height);
    }

    const std::string& input = options.positional.front();
    std::string bytes;
    if (!ReadInput(input, bytes))
        return kExitFailure;
    PatLibrary library = ReadPatLibrary(bytes);
    // --all takes over before the single-picture checks, since DrawAll handles an empty library
    // and per-pattern errors itself.
    if (all)
        return DrawAll(input, library, *output, settings);
    if (library.patterns.empty()) {
        if (!library.error.empty())
            PrintError(input + ":" + std::to_string(library.errorLine) + ": " + library.error);
        else
            PrintError(input + ": no pattern in this file");
        return kExitFailure;
    }
    std::size_t index = 0;
    // An unknown --pattern name, already reported by ChoosePattern, ends with the usage exit code
    // rather than plain failure.
    if (!ChoosePattern(input, library, options.get("pattern"), index))
        return kExitUsage;
    const PatPattern& pattern = library.patterns[index];
    // Only a bad line of the pattern drawn leaves nothing sound to draw; one
    // elsewhere in the file is told as a warning.
    if (!pattern.error.empty()) {
        PrintError(input + ":" + std::to_string(pattern.errorLine) + ": " + pattern.error);
        return kExitFailure;
    }
    if (!library.error.empty())
        std::cerr << "quiltmark-cli: warning: " << input << ":" << library.errorLine << ": "
                  << library.error << '\n';
    // The tile is built from the whole pattern rather than its families; --window and --size were
    // already refused with --tile.
    if (tile)
        return DrawTile(pattern, *output);
    std::string error, note;
    const std::string image = DrawPicture(pattern.families, settings, error, note);
    if (!note.empty())
        std::cerr << "quiltmark-cli: note: " << note << '\n';
    if (image.empty()) {
        PrintError(error);
        return kExitFailure;
    }
    return WriteOutput(output, image) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
