#pragma once

// A small GNU-style option reader: "--name value", "--name=value", "-o FILE",
// "-oFILE", "--" ending the options, everything else positional.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quiltmark::cli {

struct OptionSpec {
    std::string longName;   // without "--"
    char shortName = 0;     // 0 when none
    bool takesValue = true;
};

struct ParsedOptions {
    std::map<std::string, std::string> values;  // by long name; flags map to ""
    std::vector<std::string> positional;
    std::string error;                          // usage error, empty when fine

    bool has(const std::string& name) const { return values.count(name) != 0; }
    std::optional<std::string> get(const std::string& name) const;
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments,
                           const std::vector<OptionSpec>& specs);

// The number reader looks at the first 255 characters of a text only; a
// longer number given on the command line would be cut silently, so it is
// refused instead.
inline constexpr std::size_t kMaxNumberText = 255;
inline bool FitsNumberReader(const std::string& text) { return text.size() <= kMaxNumberText; }

}  // namespace quiltmark::cli
