/*
 * Connects the figure command to drawing files. It supplies the option specs and help text for
 * drawings, and the extension test that decides whether an input is a drawing. It also reads and
 * writes the figure through the core DXF and SVG import and DXF output. CheckDrawingOptions
 * refuses drawing-only options for other inputs, and ReadDrawingFigure checks every option before
 * the drawing is parsed. WriteFigureDrawing acts only with --dxf and needs a tile of positive
 * size. Each step that can fail returns an exit status, or nothing to let the command go on.
 */
#include "cli/figure_drawing.h"

#include <iostream>

#include "cli/commands.h"
#include "core/dxf/drawing_file.h"
#include "core/dxf/drawing_import.h"
#include "core/dxf/dxf_writer.h"
#include "core/figure/tile_size.h"
#include "core/file_io.h"
#include "core/numbers.h"

namespace quiltmark::cli {

std::vector<OptionSpec> DrawingOptionSpecs() {
    // All four take a value and none has a short name, so they can only be given in long form.
    return {{"chord"}, {"tile-width"}, {"tile-height"}, {"dxf"}};
}

std::string DrawingUsage() {
    return "A DRAWING.dxf (a text DXF) is read as the figure: lines, polylines, and\n"
           "arcs and circles as chords; blocks are placed where they are inserted.\n"
           "The tile is the rectangle on the layer TILE, else the size given below\n"
           "from the drawing's lower left corner, else the drawing's extents.\n"
           "A DRAWING.svg is read the same way: lines, polylines, polygons, rects,\n"
           "paths (arcs and curves as chords), circles and ellipses, every transform\n"
           "applied and every <use> expanded. Its tile is the rect named \"tile\" (id\n"
           "or inkscape:label) or the rectangle in the layer TILE, else the size\n"
           "given from the viewBox's lower left corner, else the viewBox; its units\n"
           "come from the root's width (mm, cm, in; px at 96 and pt at 72 to the inch).\n"
           "What was used and what was left out is told on standard error.\n"
           "\n"
           "      --chord T       largest distance of a chord from its arc, in the\n"
           "                      figure's units (default: a thousandth of the\n"
           "                      tile's longer side)\n"
           "      --tile-width W  the tile's width and height (up to 3 decimals), for a\n"
           "      --tile-height H drawing without a rectangle on the layer TILE\n"
           "      --dxf OUT.dxf   write the figure as a DXF drawing (its segments on\n"
           "                      the layer FIGURE, the tile on TILE) instead of the\n"
           "                      pattern\n";
}

bool IsDrawingPath(const std::string& path) {
    // SVG names are judged by IsSvgDrawingName; the DXF test below folds only ASCII capitals, so
    // "FIG.DXF" and "fig.Dxf" both match.
    if (IsSvgDrawingName(path))
        return true;
    // A name shorter than ".dxf" cannot end in it, and taking the last four characters would need
    // at least four.
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return end == ".dxf";
}

std::optional<int> CheckDrawingOptions(const ParsedOptions& options, const std::string& path) {
    // For a drawing every option is allowed; --dxf is not in the list below, so it passes this
    // check with any input.
    if (IsDrawingPath(path))
        return std::nullopt;
    // Only the first drawing option found is named in the error.
    for (const char* name : {"chord", "tile-width", "tile-height"})
        if (options.has(name))
            return UsageError(std::string("--") + name + " is for drawings (.dxf, .svg) only");
    return std::nullopt;
}

std::optional<int> ReadDrawingFigure(const ParsedOptions& options, const std::string& path,
                                     const std::string& bytes, FigureModel& figure) {
    DrawingImportOptions import;
    import.currentUnits = figure.units;
    if (auto text = options.get("chord")) {
        // A text longer than the number reader takes counts as unparsed, so it is refused like a
        // non-number instead of being cut.
        const ParsedNumber chord = FitsNumberReader(*text) ? ParseNumber(*text) : ParsedNumber{};
        // The negated comparison also refuses NaN, which fails every comparison, as well as zero
        // and negatives.
        if (!chord.ok || !(chord.value > 0))
            return UsageError("bad chord tolerance '" + *text + "' (a number above 0)");
        import.chordTolerance = chord.value;
    }
    // Reads one tile side into the import settings: an absent option leaves it empty, and a
    // refused text gives the usage status with the option's name in the message.
    const auto side = [&](const char* name, std::optional<double>& into) -> std::optional<int> {
        if (auto text = options.get(name)) {
            into = FitsNumberReader(*text) ? ReadTileSide(*text) : std::nullopt;
            if (!into)
                return UsageError(std::string("bad --") + name + " '" + *text +
                                  "' (a number above 0 with at most 3 decimals)");
        }
        return std::nullopt;
    };
    if (auto failed = side("tile-width", import.tileWidth))
        return failed;
    if (auto failed = side("tile-height", import.tileHeight))
        return failed;
    // One side alone makes no rectangle, e.g. --tile-width 10 without --tile-height is refused
    // before the drawing is read.
    if (import.tileWidth.has_value() != import.tileHeight.has_value())
        return UsageError("--tile-width and --tile-height go together");

    DrawingImport result = ImportDrawingFile(bytes, path, import);
    // On failure the import's error is printed without the program prefix, and the caller's figure
    // is left as it was.
    if (!result.ok) {
        std::cerr << result.error << '\n';
        return kExitFailure;
    }
    // The notes tell what was used and what was left out, so they are printed on success too.
    for (const std::string& note : result.notes)
        std::cerr << note << '\n';
    // The whole figure is replaced, including the units handed to the import above.
    figure = std::move(result.figure);
    return std::nullopt;
}

std::optional<int> WriteFigureDrawing(const ParsedOptions& options, const FigureModel& figure) {
    const std::optional<std::string> path = options.get("dxf");
    if (!path)
        return std::nullopt;
    // The negations also catch NaN sizes, so a figure with a zero or undefined tile writes nothing
    // and ends with status 1.
    if (!(figure.tileWidth > 0) || !(figure.tileHeight > 0)) {
        std::cerr << "The figure has no tile: no drawing is written.\n";
        return kExitFailure;
    }
    // The status returned here is final, so the command ends with the DXF instead of writing the
    // pattern; a path of "-" writes to standard output.
    return WriteOutput(path, FigureDxfBytes(figure)) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
