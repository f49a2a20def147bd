#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/exact_search.h"
#include "core/figure/figure_model.h"
#include "core/figure/figure_writer.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"

namespace quiltmark::cli {
namespace {

std::string FigureUsage() {
    return "Usage: quiltmark-cli figure LIST.txt [--accuracy 0|1|2|3|exact] [-o OUT.pat]\n"
           "Open a coordinate list as the Free figurepattern tab does and write the\n"
           "pattern its Create Hatch writes: one line family per segment.\n"
           "\n"
           "      --accuracy N  0 accurate (default), 1 middel, 2 low: how far a\n"
           "                    segment's direction may be corrected to find a repeat;\n"
           "                    3 or exact: the segment's own direction where it\n"
           "                    repeats with at most " +
           std::to_string(kExactLineLimit) +
           " lines across a tile, else the\n"
           "                    closest direction that does\n"
           "  -o, --output FILE write to FILE instead of standard output\n"
           "  -h, --help        show this help and exit\n"
           "\n"
           "Each segment without a line family is named on standard error\n"
           "(\"No solutions found for line: N\") and written as an empty line; the exit\n"
           "status is then 3. At the exact level a row with an empty cell is written\n"
           "as an empty line without a message, and each segment whose pattern ends\n"
           "more than a thousandth of the longer tile side from its drawn end is\n"
           "named on standard error (\"Line N: the pattern ends D from the drawn\n"
           "end\"); these leave the exit status alone. A list whose name is empty or\n"
           "blank is refused with status 2.\n";
}

// Where the list sets no units, type or name, the tab's start values are written.
std::string StartValuesNote() {
    return std::string("Where the list sets no units, type or name, the tab's start values\n\"") +
           kStartFigureUnits + "\", \"" + kStartFigureType + "\" and \"" + kStartFigureName +
           "\" are written.\n";
}

constexpr int kExitSomeRowsFailed = 3;

}  // namespace

int RunFigure(const std::vector<std::string>& arguments) {
    ParsedOptions options =
        ParseOptions(arguments, {{"accuracy"}, {"output", 'o'}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << FigureUsage() << "\n" << StartValuesNote();
        return kExitOk;
    }
    if (options.positional.empty())
        return UsageError("missing coordinate list");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");
    int accuracy = 0;
    if (auto text = options.get("accuracy")) {
        if (*text == kExactAccuracyItem)
            accuracy = kExactAccuracy;
        else if (*text == "0" || *text == "1" || *text == "2" || *text == "3")
            accuracy = (*text)[0] - '0';
        else
            return UsageError("bad accuracy '" + *text + "' (0, 1, 2, 3 or exact)");
    }

    std::string bytes;
    if (!ReadInput(options.positional.front(), bytes))
        return kExitFailure;

    FigureModel figure = StartFigure();
    CoordinateListRead read = ReadCoordinateList(bytes, figure);
    if (read.outcome == CoordinateListRead::Outcome::Failed) {
        std::cerr << (read.message ? read.message->text : std::string("Cannot read the list")) << '\n';
        return kExitFailure;
    }
    if (read.message)
        std::cerr << read.message->text << '\n';

    if (IsBlankPatternName(figure.name)) {
        std::cerr << kBlankPatternNameMessage << '\n';
        return kExitUsage;
    }
    FigureHatch hatch = WriteFigureHatch(figure, accuracy);
    if (hatch.refusal) {
        std::cerr << *hatch.refusal << '\n';
        return kExitFailure;
    }
    for (const std::string& error : hatch.errors)
        std::cerr << error << '\n';
    for (const std::string& deviation : hatch.deviations)
        std::cerr << deviation << '\n';
    if (!WriteOutput(options.get("output"), PatFileBytes(hatch.lines)))
        return kExitFailure;
    return hatch.errors.empty() ? kExitOk : kExitSomeRowsFailed;
}

}  // namespace quiltmark::cli
