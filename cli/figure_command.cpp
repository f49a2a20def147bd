/*
 * Carries out the figure command. It reads a coordinate list, or a DXF or SVG drawing through the
 * drawing helpers, into a FigureModel that starts from the tab's start values. Header values given
 * on the command line are then applied, and the figure may be written out as a drawing. Otherwise
 * it is converted into a hatch at the chosen accuracy, passed through the write gate and written.
 * Rows that produced no family do not stop the writing, but they make the exit status 3.
 */
#include <iostream>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/figure_drawing.h"
#include "cli/options.h"
#include "core/figure/accuracy_levels.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"
#include "core/write/patterns_to_write.h"
#include "core/text/text_lines.h"

namespace quiltmark::cli {
namespace {

// The text is built at run time because it includes kExactLineLimit.
std::string FigureUsage() {
    return "Usage: quiltmark-cli figure LIST.txt|DRAWING.dxf|DRAWING.svg [--accuracy 0|1|2|3|exact]\n"
           "                            [-o OUT.pat] [--dxf OUT.dxf] [--target any|autocad]\n"
           "                            [--name NAME] [--units MM|INCH]\n"
           "                            [--type MODEL|DRAFTING]\n"
           "                            [--chord T] [--tile-width W --tile-height H]\n"
           "Open a coordinate list as the Free figurepattern tab does and write the\n"
           "pattern its Create Hatch writes: one line family per segment.\n"
           "\n"
           "      --accuracy N  0 accurate (default), 1 middel, 2 low: how far a\n"
           "                    segment's direction may be corrected to find a repeat;\n"
           "                    3 or exact: the segment's own direction where it\n"
           "                    repeats with at most " +
           std::to_string(kExactLineLimit) +
           " lines across a tile, else the\n"
           "                    closest direction that does; a level may also be\n"
           "                    named: accurate, medium (or middel), low, exact\n"
           "      --name NAME   the pattern's name, in place of the list's or the\n"
           "                    start value (a drawing has none of its own)\n"
           "      --units U     MM or INCH (any case), in place of the list's; for a\n"
           "                    drawing the units of its lengths where it names none\n"
           "      --type T      MODEL or DRAFTING (any case), in place of the list's\n"
           "  -o, --output FILE write to FILE instead of standard output\n"
           "      --target T    any (default: every reader), autocad (lines of at\n"
           "                    most 80 characters with the most decimals that fit,\n"
           "                    the name without blanks, an empty line at the end)\n"
           "                    or freecad (every family in the form FreeCAD's\n"
           "                    TechDraw draws right)\n"
           "  -h, --help        show this help and exit\n"
           "\n"
           "Each segment without a line family is named on standard error\n"
           "(\"No solutions found for line: N\", or \"Line N: the segment has no\n"
           "length\" when its two ends are one point) and written as the comment line\n"
           "\";No solutions found for line: N\"; the exit status is then 3. At the exact\n"
           "level the segments one family can draw together are written as that family,\n"
           "in the place of the first of them; the messages still name the rows. At the\n"
           "exact level a row with an empty cell is written as the comment line\n"
           "\";Empty cell in line: N\" without a message, and each segment whose pattern\n"
           "ends more than a thousandth of the longer tile side from its drawn end is\n"
           "named on standard error (\"Line N: the pattern ends D from the drawn end\").\n"
           "With --target autocad each family is read back from its shorter line, and a\n"
           "row whose pattern then misses its tile by more than a millionth of the\n"
           "longer tile side is named (\"Line N: written in 80 characters, the pattern\n"
           "misses its tile by D\"). These leave the exit status alone. A list whose name is empty\n"
           "or blank is refused with status 2.\n";
}

// Where the list sets no units, type or name, the tab's start values are written.
std::string StartValuesNote() {
    return std::string("Where the list sets no units, type or name, the tab's start values\n\"") +
           kStartFigureUnits + "\", \"" + kStartFigureType + "\" and \"" + kStartFigureName +
           "\" are written.\n";
}

// This status is returned only after the pattern has been written.
constexpr int kExitSomeRowsFailed = 3;

// The header values given on the command line, upper-cased and known.
struct HeaderOptions {
    // An empty optional leaves the value from the list, the drawing or the start values in place.
    std::optional<std::string> name, units, type;
};

// Returns a usage status for a bad value and nothing when all are valid. Units and type are
// upper-cased before they are checked, so "inch" is accepted and stored as "INCH", while the name
// is kept exactly as given.
std::optional<int> ReadHeaderOptions(const ParsedOptions& options, HeaderOptions& header) {
    header.name = options.get("name");
    if (auto text = options.get("units")) {
        header.units = UpperAscii(*text);
        if (!IsKnownUnits(*header.units))
            return UsageError("bad units '" + *text + "' (MM or INCH)");
    }
    if (auto text = options.get("type")) {
        header.type = UpperAscii(*text);
        if (!IsKnownType(*header.type))
            return UsageError("bad type '" + *text + "' (MODEL or DRAFTING)");
    }
    return std::nullopt;
}

}  // namespace

int RunFigure(const std::vector<std::string>& arguments) {
    // The drawing options are added to this command's own options, so one parse covers both.
    std::vector<OptionSpec> specs{{"accuracy"}, {"output", 'o'}, {"target"}, {"name"},
                                  {"units"},    {"type"},        {"help", 'h', false}};
    for (const OptionSpec& option : DrawingOptionSpecs())
        specs.push_back(option);
    ParsedOptions options = ParseOptions(arguments, specs);
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << FigureUsage() << "\n" << DrawingUsage() << "\n" << StartValuesNote();
        return kExitOk;
    }
    if (options.positional.empty())
        return UsageError("missing coordinate list");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");
    int accuracy = 0;
    // Without --accuracy the level is 0, which is accurate.
    if (auto text = options.get("accuracy")) {
        const std::optional<int> level = AccuracyFromText(*text);
        if (!level)
            return UsageError("bad accuracy '" + *text + "' (0, 1, 2, 3 or accurate, medium, middel, low, exact)");
        accuracy = *level;
    }

    PatTarget target = PatTarget::Any;
    if (auto text = options.get("target"); text && !WriteTargetFromText(*text, target))
        return UsageError("unknown target '" + *text + "' (any, autocad or freecad)");
    const std::string& input = options.positional.front();
    // The drawing options are checked against the input path before any bytes are read.
    if (auto status = CheckDrawingOptions(options, input))
        return *status;
    HeaderOptions header;
    if (auto status = ReadHeaderOptions(options, header))
        return *status;

    std::string bytes;
    if (!ReadInput(input, bytes))
        return kExitFailure;

    // The units from --units are set before a drawing is read, so they apply to a drawing that
    // names no units.
    FigureModel figure = StartFigure();
    if (header.units)
        figure.units = *header.units;  // a drawing that names no units is in these
    // A drawing fills the figure itself. The list reader is then skipped and a default
    // CoordinateListRead takes its place.
    if (IsDrawingPath(input)) {
        if (auto status = ReadDrawingFigure(options, input, bytes, figure))
            return *status;
    }
    // A drawing's figure goes on as a list's: written as a drawing, or converted.
    CoordinateListRead read = IsDrawingPath(input) ? CoordinateListRead{} : ReadCoordinateList(bytes, figure);
    // A failed read prints the reader's message, or a generic one when there is none, and exits
    // with status 1.
    if (read.outcome == CoordinateListRead::Outcome::Failed) {
        std::cerr << (read.message ? read.message->text : std::string("Cannot read the list")) << '\n';
        return kExitFailure;
    }
    // A read that did not fail can still bring a message, which is printed and does not stop the
    // command.
    if (read.message)
        std::cerr << read.message->text << '\n';
    if (header.name)
        figure.name = *header.name;
    if (header.type)
        figure.type = *header.type;
    // After reading, a drawing keeps the units it named and a note is printed, while a list's
    // units are replaced by --units.
    if (header.units && figure.units != *header.units) {
        if (IsDrawingPath(input))
            std::cerr << "The drawing's lengths are in " << figure.units << ": --units " << *header.units
                      << " is for drawings that name no units.\n";
        else
            figure.units = *header.units;
    }
    // When the drawing step returns a status, the command ends if that status is a failure or no
    // -o was given. With -o and success, the pattern is written as well.
    if (auto status = WriteFigureDrawing(options, figure); status && (*status != kExitOk || !options.has("output")))
        return *status;

    // A figure without a name is refused before the conversion is paid for.
    if (IsBlankPatternName(figure.name))
        return *ReportVerdict(JudgeWrite(PatternToWrite{figure.name}), kExitFailure);
    // The hatch carries the rows that failed in errors. It still holds lines for every row, with
    // comment lines for the failed ones.
    const FigureHatch hatch = WriteFigureHatch(figure, accuracy, target);
    // A refusal from the writer exits with status 1 here, unlike brick, where it gives 2.
    if (auto status = ReportVerdict(JudgeWrite(FigureToWrite(hatch, figure.name, target)), kExitFailure))
        return *status;
    // The pattern is written even when some rows failed, so the status check comes after the
    // write.
    if (!WriteOutput(options.get("output"), PatFileBytes(hatch.lines)))
        return kExitFailure;
    return hatch.errors.empty() ? kExitOk : kExitSomeRowsFailed;
}

}  // namespace quiltmark::cli
