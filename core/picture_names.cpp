/*
 * Builds one picture file name per pattern name, in the same order: each name's display text
 * becomes a stem with refused characters replaced, trimmed and capped, then the extension is
 * added, and a name already taken, compared in ASCII upper case, gets "-2", "-3" and so on.
 */
#include "core/picture_names.h"

#include <set>

#include "core/text/display_text.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// Leaves room for a number and the extension within the 255 bytes a file
// name may have.
constexpr std::size_t kMaxStemBytes = 200;

// Control bytes, DEL and characters file systems refuse in names; bytes above 127 pass, so UTF-8
// text is kept.
bool Refused(unsigned char c) {
    return c < 32 || c == 127 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
           c == '"' || c == '<' || c == '>' || c == '|';
}

bool IsDeviceName(const std::string& stem) {
    // A device name counts with any extension after it: "CON.x" too.
    const std::string upper = UpperAscii(stem.substr(0, stem.find('.')));
    static const std::set<std::string> devices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    return devices.count(upper) != 0;
}

std::string Stem(std::string_view name) {
    std::string stem;
    for (char c : DisplayText(name))
        stem += Refused(static_cast<unsigned char>(c)) ? '_' : c;
    // An empty name, or one of only blanks and dots, becomes "pattern".
    const std::size_t first = stem.find_first_not_of(" .");
    if (first == std::string::npos)
        return "pattern";
    stem = stem.substr(first, stem.find_last_not_of(" .") - first + 1);
    if (stem.size() > kMaxStemBytes) {
        std::size_t keep = kMaxStemBytes;
        // stem[keep] is the first byte cut off; while it is a UTF-8 continuation byte the cut
        // moves back, so no character is split.
        while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80)
            --keep;
        stem.resize(keep);
        // Trims again, as the cut may end in blanks or dots.
        stem = stem.substr(0, stem.find_last_not_of(" .") + 1);
    }
    if (IsDeviceName(stem))
        stem += '_';
    return stem;
}

}  // namespace

std::vector<std::string> PictureFileNames(const std::vector<std::string>& patternNames,
                                          std::string_view extension) {
    std::vector<std::string> files;
    files.reserve(patternNames.size());
    std::set<std::string> taken;  // upper-cased, extension included
    const std::string suffix = "." + std::string(extension);
    for (const std::string& name : patternNames) {
        const std::string stem = Stem(name);
        std::string file = stem + suffix;
        // With extension "png", names "Brick", "brick" and "Brick-2" give "Brick.png",
        // "brick-2.png" and "Brick-2-2.png".
        for (int number = 2; taken.count(UpperAscii(file)) != 0; ++number)
            file = stem + "-" + std::to_string(number) + suffix;
        taken.insert(UpperAscii(file));
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace quiltmark
