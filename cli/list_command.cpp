/*
 * Implements the list command. It reads a library, checks its text, and prints one row per
 * pattern: name, description, family count, line of the name and first error. All rows are built
 * before printing so the widest name, description and family text are known. Text format pads the
 * columns to those widths, while tsv writes the fields separated by tabs. The exit status reports
 * whether standard output took everything.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/library_check.h"
#include "core/pat_library.h"
#include "core/pattern_check.h"
#include "core/text/display_text.h"

namespace quiltmark::cli {
namespace {

const char* const kListUsage =
    "Usage: quiltmark-cli list LIBRARY.pat [--format text|tsv]\n"
    "List the patterns of LIBRARY (\"-\" for standard input), one a line: its\n"
    "name, its description, its number of line families and the line of its\n"
    "name in the file. A damaged pattern is listed with the first error the\n"
    "check finds in it.\n"
    "\n"
    "  -f, --format F  text (default: columns lined up for reading) or tsv\n"
    "                  (name, description, families, line and error, separated\n"
    "                  by tabs; the error is empty for a sound pattern)\n"
    "  -h, --help      show this help and exit\n";

// A field of a tab-separated line holds no tab and no line end.
std::string TsvField(std::string text) {
    // Replacing instead of removing keeps the field's length, and a tab inside a description can
    // no longer add a column.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

std::string Padded(const std::string& text, std::size_t width) {
    // Padding goes by characters, not bytes, so a name with multibyte letters is padded to the
    // same column as an ASCII one.
    const std::size_t length = CharacterCount(text);
    // A text at or past the width gets no padding, which keeps width - length from wrapping around
    // as an unsigned value.
    return text + std::string(width > length ? width - length : 0, ' ');
}

}  // namespace

int RunList(const std::vector<std::string>& arguments) {
    ParsedOptions options = ParseOptions(arguments, {{"format", 'f'}, {"help", 'h', false}});
    if (!options.error.empty())
        return UsageError(options.error);
    if (options.has("help")) {
        std::cout << kListUsage;
        return kExitOk;
    }
    const std::string format = options.get("format").value_or("text");
    if (format != "text" && format != "tsv")
        return UsageError("unknown format '" + format + "' (text or tsv)");
    if (options.positional.empty())
        return UsageError("missing library file");
    if (options.positional.size() > 1)
        return UsageError("unexpected argument '" + options.positional[1] + "'");

    std::string bytes;
    if (!ReadInput(options.positional.front(), bytes))
        return kExitFailure;
    const PatLibrary library = ReadPatLibrary(bytes);
    // The result is indexed like library.patterns, and errors[i] below takes the error of pattern
    // i from it.
    const std::vector<std::string> errors =
        PatternErrors(CheckPatternText(bytes, CheckTarget::Any), library);

    struct Row {
        std::string name, description, families, line, error;
    };
    std::vector<Row> rows;
    rows.reserve(library.patterns.size());
    std::size_t nameWidth = 0, descriptionWidth = 0, familiesWidth = 0;
    for (std::size_t i = 0; i < library.patterns.size(); ++i) {
        const PatPattern& pattern = library.patterns[i];
        const std::size_t count = pattern.families.size();
        Row row{DisplayText(pattern.name), DisplayText(pattern.description),
                std::to_string(count), std::to_string(pattern.line), DisplayText(errors[i])};
        // The word goes only into text rows, so tsv keeps a bare number; widths are measured
        // afterwards, e.g. "1 family" counts 8 characters.
        if (format == "text")
            row.families += count == 1 ? " family" : " families";
        nameWidth = std::max(nameWidth, CharacterCount(row.name));
        descriptionWidth = std::max(descriptionWidth, CharacterCount(row.description));
        familiesWidth = std::max(familiesWidth, CharacterCount(row.families));
        rows.push_back(std::move(row));
    }
    for (const Row& row : rows) {
        if (format == "tsv") {
            std::cout << TsvField(row.name) << '\t' << TsvField(row.description) << '\t'
                      << row.families << '\t' << row.line << '\t' << TsvField(row.error) << '\n';
            continue;
        }
        // Each column is padded to its widest entry and followed by two blanks, e.g. names "Brick"
        // and "Grid" become "Brick" and "Grid " so both descriptions start in the same column.
        std::string text = Padded(row.name, nameWidth) + "  " +
                           Padded(row.description, descriptionWidth) + "  " +
                           Padded(row.families, familiesWidth) + "  line " + row.line;
        if (!row.error.empty())
            text += "  error: " + row.error;
        else
            text.erase(text.find_last_not_of(' ') + 1);
        std::cout << text << '\n';
    }
    std::cout.flush();
    // A failed write anywhere above leaves the stream failed, which is reported as status 1.
    return std::cout ? kExitOk : kExitFailure;
}

}  // namespace quiltmark::cli
