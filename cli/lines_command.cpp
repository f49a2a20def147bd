/*
 * Implements the lines command. It reads a .pat file and can cut out one named pattern as a file
 * of its own, then reads the result as free lines and lays them out for the chosen target.
 * Warnings about a second pattern and dropped dash lengths go to standard error. The write verdict
 * can still refuse the output before any bytes are written. Missing units, type or name fall back
 * to the tab's start values.
 */
#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/freelines/free_line_file.h"
#include "core/pat_layout.h"
#include "core/pattern_name.h"
#include "core/write/patterns_to_write.h"
#include "core/pat_library.h"

namespace quiltmark::cli {
namespace {

const char* const kLinesUsage =
    "Usage: quiltmark-cli lines FILE.pat [--pattern NAME] [-o OUT.pat] [--target any|autocad]\n"
    "Load the first pattern of FILE as the Free linespattern tab's Open Hatchfile\n"
    "does, and write it as its Create Hatch writes it: the way to take one\n"
    "pattern out of a library file.\n"
    "\n"
    "  -p, --pattern NAME  take the pattern of that name (letter case ignored)\n"
    "                      instead of the first, with the units and type header\n"
    "                      lines that apply to it\n"
    "  -o, --output FILE   write to FILE instead of standard output\n"
    "      --target T      any (default: every reader), autocad (lines of at\n"
    "                      most 80 characters, the name without blanks, an empty\n"
    "                      line at the end) or freecad (every family in the form\n"
    "                      FreeCAD's TechDraw draws right)\n"
    "  -h, --help          show this help and exit\n"
    "\n"
    "Families with more dash lengths than one pen-down and one pen-up length\n"
    "lose the further ones, as in the tab; they are named on standard error.\n"
    "A pattern whose name is empty or blank is refused with status 2. A field\n"
    "that is not a number is refused with status 1, naming its row and column;\n"
    "nothing is written.\n";

// Where the file sets no units, type or name, the tab's start values are written.
std::string LinesStartValuesNote() {
    // The start values are shown quoted after the help text, e.g. as "A", "B" and "C" for start
    // values A, B and C.
    return std::string("Where the file sets no units, type or name, the tab's start values\n\"") +
           kStartLinesUnits + "\", \"" + kStartLinesType + "\" and \"" + kStartLinesName +
           "\" are written.\n";
}

}  // namespace

int RunLines(const std::vector<std::string>& arguments) {
    ParsedOptions options =
        ParseOptions(arguments, {{"output", 'o'}, {"pattern", 'p'}, {"target"}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kLinesUsage << LinesStartValuesNote();
        return kExitOk;
    }
    if (options.positional.empty())
        return UsageError("missing pattern file");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");

    PatTarget target = PatTarget::Any;
    // The initializer limits text to this check; without --target the default Any stays.
    if (auto text = options.get("target"); text && !WriteTargetFromText(*text, target))
        return UsageError("unknown target '" + *text + "' (any, autocad or freecad)");

    std::string bytes, error;
    if (!ReadInputBytes(options.positional.front(), bytes, error)) {
        // The window's message first, then which file and why.
        std::cerr << kErrorReadingHatchfile << '\n';
        PrintError(error);
        return kExitFailure;
    }
    if (auto name = options.get("pattern")) {
        // The pattern as a file of its own, read as the tab reads a file.
        const PatLibrary library = ReadPatLibrary(bytes);
        std::size_t index = 0;
        // A name that finds no pattern ends the command with status 2 and no further message from
        // here.
        if (!ChoosePattern(options.positional.front(), library, name, index))
            return kExitUsage;
        // From here on the bytes hold only the chosen pattern with its header lines, so the
        // free-line reading sees just that pattern.
        bytes = PatternFileText(bytes, library.patterns[index]);
    }
    // Without --pattern the whole file is read; the reader keeps the first pattern and flags that
    // a second one was met.
    FreeLineFile file = ReadFreeLineFile(bytes);
    if (file.secondPatternMet)
        std::cerr << kSecondHatchWarning << '\n';
    if (!file.droppedDashRows.empty())
        std::cerr << DroppedDashesWarning(file.droppedDashRows) << '\n';
    // The grid always keeps one data row, empty when the file had no family.
    if (file.rows.empty())
        file.rows.emplace_back();
    // The name is fixed once so that the layout and the verdict judge the same name, e.g. a file
    // without a name gets kStartLinesName in both.
    const std::string name = file.name.value_or(kStartLinesName);
    const PatternLayout layout = FreeLinePatternLayout(file.units.value_or(kStartLinesUnits), name,
                                                       file.type.value_or(kStartLinesType), file.rows, target);
    // The verdict is judged before writing, so a refused pattern writes nothing; a writer refusal
    // ends with status 1.
    if (auto status = ReportVerdict(JudgeWrite(FreeLinesToWrite(file.rows, name, layout, target)), kExitFailure))
        return *status;
    // Without -o the pattern goes to standard output.
    return WriteOutput(options.get("output"), PatFileBytes(layout.lines)) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
