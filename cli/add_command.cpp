/*
 * Carries out the add command. It reads the pattern file and, if it exists, the library, then lets
 * PutPatternIntoLibrary compute the new library bytes together with the span of the inserted
 * pattern. That span alone passes the write gate. A same-name replacement is refused unless
 * --replace was given, and only then is the whole result written back to the library path.
 */
#include <cerrno>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/pat_library.h"
#include "core/pat_library_put.h"
#include "core/text/display_text.h"
#include "core/write/patterns_to_write.h"

namespace quiltmark::cli {
namespace {

const char* const kAddUsage =
    "Usage: quiltmark-cli add LIBRARY.pat PATTERN.pat [--replace]\n"
    "Put the first pattern of PATTERN (\"-\" for standard input) into LIBRARY, at\n"
    "its end; LIBRARY is made when it does not exist. Every other byte of\n"
    "LIBRARY stays as it was: its patterns, comments, header lines and line ends.\n"
    "\n"
    "      --replace  replace the pattern of the same name (letter case\n"
    "                 ignored); without it such a name is refused with exit\n"
    "                 status 2\n"
    "  -h, --help     show this help and exit\n";

// lstat counts a symbolic link as present even when its target is missing. Any failure at all is
// taken to mean there is no file.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

int RunAdd(const std::vector<std::string>& arguments) {
    ParsedOptions options = ParseOptions(arguments, {{"replace", 0, false}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kAddUsage;
        return kExitOk;
    }
    if (options.positional.size() < 2)
        return UsageError(options.positional.empty() ? "missing library file" : "missing pattern file");
    if (options.positional.size() > 2)
        return UsageError("unexpected argument '" + options.positional[2] + "'");
    const std::string& libraryPath = options.positional[0];
    const std::string& patternPath = options.positional[1];
    // Standard input is refused for the library because the result is written back to the same
    // path.
    if (libraryPath == "-")
        return UsageError("the library must be a file: it is written back");

    std::string pattern;
    if (!ReadInput(patternPath, pattern))
        return kExitFailure;
    std::string library;
    // A library that does not exist stays an empty string, so the put starts a new library.
    if (Exists(libraryPath) && !ReadInput(libraryPath, library))
        return kExitFailure;

    // A failed put is reported against the pattern file and exits with status 2.
    const LibraryPut put = PutPatternIntoLibrary(library, pattern);
    if (!put.error.empty()) {
        PrintError(patternPath + ": " + put.error);
        return kExitUsage;
    }
    // Only the bytes from begin to end, which are the added pattern, are judged. The library's
    // other patterns are not.
    if (auto status = ReportVerdict(JudgeWrite(FileToWrite(put.name, std::string_view(put.bytes).substr(put.begin, put.end - put.begin))), kExitFailure))
        return *status;
    // The replacement is refused only after the gate has passed. The old library is read again to
    // find the line of the clashing pattern for the message.
    if (put.replaced && !options.has("replace")) {
        const PatLibrary old = ReadPatLibrary(library);
        const PatPattern& same = old.patterns[FindPattern(old, put.name)];
        PrintError(libraryPath + ":" + std::to_string(same.line) + ": the library holds a pattern named \"" +
                   DisplayText(same.name) + "\" already; give --replace to replace it");
        return kExitUsage;
    }
    // The entire new library is written, not just the added pattern.
    return WriteOutput(libraryPath, put.bytes) ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
