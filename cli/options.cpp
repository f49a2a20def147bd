#include "cli/options.h"

namespace quiltmark::cli {

std::optional<std::string> ParsedOptions::get(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments,
                           const std::vector<OptionSpec>& specs) {
    ParsedOptions result;
    auto findLong = [&](const std::string& name) -> const OptionSpec* {
        for (const OptionSpec& spec : specs)
            if (spec.longName == name)
                return &spec;
        return nullptr;
    };
    auto findShort = [&](char name) -> const OptionSpec* {
        for (const OptionSpec& spec : specs)
            if (spec.shortName != 0 && spec.shortName == name)
                return &spec;
        return nullptr;
    };

    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.size() < 2 || argument[0] != '-') {
            result.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* spec = nullptr;
        std::optional<std::string> inlineValue;
        std::string shown;
        if (argument.rfind("--", 0) == 0) {
            std::string name = argument.substr(2);
            std::size_t equals = name.find('=');
            if (equals != std::string::npos) {
                inlineValue = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            spec = findLong(name);
            shown = "--" + name;
        } else {
            spec = findShort(argument[1]);
            shown = argument.substr(0, 2);
            if (argument.size() > 2)
                inlineValue = argument.substr(2);
        }
        if (spec == nullptr) {
            result.error = "unknown option '" + shown + "'";
            return result;
        }
        if (!spec->takesValue) {
            if (inlineValue) {
                result.error = "option '" + shown + "' takes no value";
                return result;
            }
            result.values[spec->longName] = "";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                result.error = "option '" + shown + "' needs a value";
                return result;
            }
            inlineValue = arguments[++i];
        }
        result.values[spec->longName] = *inlineValue;
    }
    return result;
}

}  // namespace quiltmark::cli
