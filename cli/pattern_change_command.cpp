// The two commands that change patterns of a file in place: transform and
// tidy. Both take one pattern (the first, or --pattern NAME) and write it as
// a file of its own, or every pattern (--all) and write the whole library.

#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/numbers.h"
#include "core/pat/library_changes.h"
#include "core/pat_library.h"
#include "core/text/display_text.h"

namespace quiltmark::cli {
namespace {

const char* const kTransformUsage =
    "Usage: quiltmark-cli transform FILE.pat [-p NAME | --all] [--scale F] [--rotate DEG]\n"
    "                               [--mirror x|y] [--units MM|INCH] [-o OUT.pat]\n"
    "Scale, turn, mirror or convert the units of a pattern of FILE (\"-\" for\n"
    "standard input), so that it draws exactly the transformed lines and dashes.\n"
    "The steps are taken in this order: scale, turn about the origin, mirror.\n"
    "Every family is written in the form every reader draws alike: delta-y not\n"
    "negative, delta-x within half a dash period of 0, numbers with at most 10\n"
    "decimals.\n"
    "\n"
    "  -p, --pattern NAME  the pattern of that name (letter case ignored)\n"
    "                      instead of the first, written as a file of its own\n"
    "      --all           every pattern; the library is written in full, in\n"
    "                      the same order, with its comments and header lines\n"
    "      --scale F       multiply every length by F (above 0)\n"
    "      --rotate DEG    turn about the origin by DEG degrees, counter-clockwise\n"
    "      --mirror AXIS   mirror about the x or the y axis\n"
    "      --units U       convert to MM or INCH (by exactly 25.4) from the units\n"
    "                      line of each pattern, and write U in every units line\n"
    "  -o, --output FILE   write to FILE instead of standard output\n"
    "  -h, --help          show this help and exit\n"
    "\n"
    "A transform that would leave a number a reader cannot take (a scale of 0,\n"
    "a number that no longer fits 10 decimals within a millionth of the\n"
    "pattern's repeat) is refused with status 2, and nothing is written.\n";

const char* const kTidyUsage =
    "Usage: quiltmark-cli tidy FILE.pat [-p NAME | --all] [-o OUT.pat]\n"
    "Write a pattern of FILE (\"-\" for standard input) with the fewest line\n"
    "families that draw the same points: exact duplicates and families that draw\n"
    "the same lines in another form dropped, dashed families on the same lines\n"
    "folded into one dash list, dashed families under a continuous one taken in.\n"
    "The families keep the order of their first appearance; every family is\n"
    "written in the form every reader draws alike (delta-y not negative,\n"
    "delta-x within half a dash period of 0).\n"
    "\n"
    "  -p, --pattern NAME  the pattern of that name (letter case ignored)\n"
    "                      instead of the first, written as a file of its own\n"
    "      --all           every pattern; the library is written in full, in\n"
    "                      the same order, with its comments and header lines\n"
    "  -o, --output FILE   write to FILE instead of standard output\n"
    "  -h, --help          show this help and exit\n"
    "\n"
    "For each pattern a line tells the families before and after and what was\n"
    "done, on standard output when the pattern goes to a file, else on standard\n"
    "error.\n";

// Holds what Choose gathers for both commands: the input path as given, its bytes, and the indices
// of the patterns to change in file order. It also records whether --all was given and the -o
// path, which is empty for standard output.
struct Choice {
    std::string input;
    std::string bytes;
    std::vector<std::size_t> patterns;
    bool all = false;
    std::optional<std::string> output;
};

// The file, and the patterns chosen by --pattern or --all; a status other
// than kExitOk when that fails.
int Choose(const ParsedOptions& options, Choice& choice) {
    // The arguments are checked before the file is read, so a usage error never reads the input.
    if (options.positional.empty())
        return UsageError("missing pattern file");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");
    choice.all = options.has("all");
    // --all with --pattern is refused even when the name would match.
    if (choice.all && options.has("pattern"))
        return UsageError("--all and --pattern exclude each other");
    choice.input = options.positional.front();
    choice.output = options.get("output");
    // ReadInput prints its own error, so only the status is returned.
    if (!ReadInput(choice.input, choice.bytes))
        return kExitFailure;
    const PatLibrary library = ReadPatLibrary(choice.bytes);
    // A library that cannot be read is a bad value and gives status 2, while a file without any
    // pattern gives status 1.
    if (!library.error.empty()) {
        PrintError(choice.input + ": " + library.error);
        return kExitUsage;
    }
    if (library.patterns.empty()) {
        PrintError(choice.input + ": no pattern in the file");
        return kExitFailure;
    }
    if (choice.all) {
        // The indices follow file order, e.g. three patterns give 0, 1 and 2.
        for (std::size_t i = 0; i < library.patterns.size(); ++i)
            choice.patterns.push_back(i);
        return kExitOk;
    }
    std::size_t index = 0;
    // Without --pattern the name is empty, and the chosen index is taken as ChoosePattern sets it.
    if (!ChoosePattern(choice.input, library, options.get("pattern"), index))
        return kExitUsage;
    choice.patterns.push_back(index);
    return kExitOk;
}

// What is written: the whole library, or the chosen pattern as a file of
// its own.
std::string Written(const Choice& choice, const std::string& changed) {
    // With --all the changed library is written as it came back, comments and header lines
    // included.
    if (choice.all)
        return changed;
    // The changed text is read again, and the pattern is looked up by the index it had in the
    // input, so the change has to keep the patterns' number and order.
    const PatLibrary library = ReadPatLibrary(changed);
    return PatternFileText(changed, library.patterns[choice.patterns.front()]);
}

// An absent option leaves value at its default and counts as success; only a given text that is
// not a number fails, with the message put in error.
bool ReadNumber(const ParsedOptions& options, const std::string& name, double& value, std::string& error) {
    const auto text = options.get(name);
    if (!text)
        return true;
    // A text too long for the number reader counts as not a number.
    const ParsedNumber number = FitsNumberReader(*text) ? ParseNumber(*text) : ParsedNumber{};
    if (!number.ok) {
        error = "--" + name + " needs a number, not '" + *text + "'";
        return false;
    }
    value = number.value;
    return true;
}

}  // namespace

int RunTransform(const std::vector<std::string>& arguments) {
    // The four transform options take a value; --all and --help are flags.
    ParsedOptions options = ParseOptions(arguments, {{"output", 'o'},
                                                     {"pattern", 'p'},
                                                     {"all", 0, false},
                                                     {"scale"},
                                                     {"rotate"},
                                                     {"mirror"},
                                                     {"units"},
                                                     {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kTransformUsage;
        return kExitOk;
    }
    PatternTransform transform;
    std::string error;
    // These are only checked for being numbers here; TransformProblem judges the whole transform
    // below.
    if (!ReadNumber(options, "scale", transform.scale, error) ||
        !ReadNumber(options, "rotate", transform.rotate, error))
        return UsageError(error);
    if (auto mirror = options.get("mirror")) {
        if (*mirror == "x" || *mirror == "X")
            transform.mirror = MirrorAxis::X;
        else if (*mirror == "y" || *mirror == "Y")
            transform.mirror = MirrorAxis::Y;
        else
            return UsageError("--mirror takes x or y, not '" + *mirror + "'");
    }
    std::string units;
    if (auto text = options.get("units")) {
        units = *text;
        // ASCII lower-case letters are raised so "mm" and "Inch" are taken; the error quotes the
        // text as it was given.
        for (char& c : units)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (units != "MM" && units != "INCH")
            return UsageError("--units takes MM or INCH, not '" + *text + "'");
    }
    // Checked before Choose, so a refused transform reads no input and writes nothing.
    if (std::string problem = TransformProblem(transform); !problem.empty())
        return UsageError(problem);

    Choice choice;
    if (int status = Choose(options, choice); status != kExitOk)
        return status;
    // units stays empty when --units was not given.
    const LibraryChange change = TransformLibrary(choice.bytes, choice.patterns, transform, units);
    // An error from the change counts as a bad value (status 2), and nothing is written.
    if (!change.error.empty()) {
        PrintError(choice.input + ": " + change.error);
        return kExitUsage;
    }
    return WriteOutput(choice.output, Written(choice, change.bytes)) ? kExitOk : kExitFailure;
}

int RunTidy(const std::vector<std::string>& arguments) {
    ParsedOptions options =
        ParseOptions(arguments, {{"output", 'o'}, {"pattern", 'p'}, {"all", 0, false}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kTidyUsage;
        return kExitOk;
    }
    Choice choice;
    if (int status = Choose(options, choice); status != kExitOk)
        return status;
    // The summaries are read below one per chosen pattern, in the order of choice.patterns.
    const LibraryChange change = TidyLibrary(choice.bytes, choice.patterns);
    if (!change.error.empty()) {
        PrintError(choice.input + ": " + change.error);
        return kExitUsage;
    }
    // The summaries follow only when the write succeeded.
    if (!WriteOutput(choice.output, Written(choice, change.bytes)))
        return kExitFailure;
    // The names come from the input as read before tidying, at the same indices that Choose
    // picked.
    const PatLibrary library = ReadPatLibrary(choice.bytes);
    // With -o the pattern goes to a file and the summaries to standard output; without it,
    // standard output carries the pattern, so the summaries go to standard error and stay out of
    // it.
    std::ostream& out = choice.output ? std::cout : std::cerr;
    for (std::size_t i = 0; i < choice.patterns.size(); ++i)
        out << DisplayText(library.patterns[choice.patterns[i]].name) << ": "
            << TidySummaryText(change.summaries[i]) << '\n';
    return kExitOk;
}

}  // namespace quiltmark::cli
