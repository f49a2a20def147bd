/*
 * Carries out the check command. It reads each file in turn, collects the findings for the chosen
 * target over the whole text, and, when --pattern is given, narrows them to that pattern's lines.
 * Each finding is printed as FILE:LINE: level: text. Every file is checked even after one fails,
 * and the exit status is chosen at the end, with unreadable files ranking above missing names and
 * both above errors.
 */
#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/library_check.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"

namespace quiltmark::cli {
namespace {

const char* const kCheckUsage =
    "Usage: quiltmark-cli check FILE... [--target any|autocad|revit|freecad|ezdxf]\n"
    "                                   [--pattern NAME]\n"
    "Check every pattern of each FILE (\"-\" for standard input) and print what a\n"
    "drawing program will make of it, one finding a line:\n"
    "  FILE:LINE: error: ...    the file will not be usable\n"
    "  FILE:LINE: warning: ...  it reads, but a line family draws badly or not at all\n"
    "  FILE:LINE: note: ...     a rule of the target program\n"
    "LINE is counted in the file. A file without findings prints nothing.\n"
    "\n"
    "  -t, --target T       any (default: what holds for every program, and what\n"
    "                       breaks a known reader), autocad, revit, freecad or\n"
    "                       ezdxf (adds that program's rules as notes)\n"
    "  -p, --pattern NAME   only the findings on the lines of the pattern of that\n"
    "                       name (letter case ignored), from its name line to the\n"
    "                       next pattern's\n"
    "  -h, --help           show this help and exit\n"
    "\n"
    "Exit status: 0 when no file has an error, 4 when one has, 1 when a file\n"
    "cannot be read, 2 on bad arguments or when a file has no pattern of that\n"
    "name.\n";

// Only exact lower-case names match. On false the target keeps the value it had.
bool TargetFromText(const std::string& text, CheckTarget& target) {
    if (text == "any")
        target = CheckTarget::Any;
    else if (text == "autocad")
        target = CheckTarget::AutoCad;
    else if (text == "revit")
        target = CheckTarget::Revit;
    else if (text == "freecad")
        target = CheckTarget::FreeCad;
    else if (text == "ezdxf")
        target = CheckTarget::Ezdxf;
    else
        return false;
    return true;
}

}  // namespace

int RunCheck(const std::vector<std::string>& arguments) {
    ParsedOptions options =
        ParseOptions(arguments, {{"target", 't'}, {"pattern", 'p'}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kCheckUsage;
        return kExitOk;
    }
    CheckTarget target = CheckTarget::Any;
    // The target is checked before the file list, so a bad target is reported even when no file is
    // named.
    if (auto text = options.get("target"); text && !TargetFromText(*text, target))
        return UsageError("unknown target '" + *text + "' (any, autocad, revit, freecad or ezdxf)");
    if (options.positional.empty())
        return UsageError("missing pattern file");

    const std::optional<std::string> name = options.get("pattern");
    bool unreadable = false;
    bool missing = false;
    bool error = false;
    // A file that cannot be read is marked and skipped, so the files after it are still checked.
    for (const std::string& path : options.positional) {
        std::string bytes;
        if (!ReadInput(path, bytes)) {
            unreadable = true;
            continue;
        }
        // Findings are computed for the whole file first, so the pattern filter works on line
        // numbers from the whole file.
        std::vector<CheckFinding> findings = CheckPatternText(bytes, target);
        if (name) {
            const PatLibrary library = ReadPatLibrary(bytes);
            std::size_t index = 0;
            // ChoosePattern has already printed the message. Nothing from this file is printed.
            if (!ChoosePattern(path, library, name, index)) {
                missing = true;
                continue;
            }
            findings = FindingsOfPattern(findings, library, index);
        }
        for (const CheckFinding& finding : findings)
            std::cout << path << ':' << finding.line << ": " << CheckLevelName(finding.level)
                      << ": " << finding.text << '\n';
        // Only errors count toward status 4. Warnings and notes do not.
        error = error || HasCheckError(findings);
    }
    // Standard output is flushed before the status is returned, so all findings are out before the
    // process exits.
    std::cout.flush();
    // Status 1 for an unreadable file takes precedence over status 2 for a missing name, which
    // takes precedence over status 4 for an error.
    if (unreadable)
        return kExitFailure;
    if (missing)
        return kExitUsage;
    return error ? kExitCheckError : kExitOk;
}

}  // namespace quiltmark::cli
