/*
 * Reads command arguments against a list of option specs. It takes long and short options, values
 * inline or in the next argument, flags without a value, and "--" to end the options. The first
 * problem stops the reading and is put in error, and later arguments are not looked at. Every
 * option is stored under its long name, whichever form was used.
 */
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
        for (const OptionSpec& option : specs)
            if (option.longName == name)
                return &option;
        return nullptr;
    };
    auto findShort = [&](char name) -> const OptionSpec* {
        for (const OptionSpec& option : specs)
            if (option.shortName != 0 && option.shortName == name)
                return &option;
        return nullptr;
    };

    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" (standard input), any text not starting with a dash, and every argument after
        // "--" are positional.
        if (optionsEnded || argument == "-" || argument.size() < 2 || argument[0] != '-') {
            result.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* option = nullptr;
        std::optional<std::string> inlineValue;
        std::string shown;
        // rfind from position 0 tests only the prefix.
        if (argument.rfind("--", 0) == 0) {
            std::string name = argument.substr(2);
            std::size_t equals = name.find('=');
            // The value is split at the first '=', so "--scale=a=b" gives the value "a=b".
            if (equals != std::string::npos) {
                inlineValue = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            option = findLong(name);
            shown = "--" + name;
        } else {
            // Short options are not bundled: "-oFILE" gives the value FILE, and "-hx" is refused
            // because the flag takes no value.
            option = findShort(argument[1]);
            shown = argument.substr(0, 2);
            if (argument.size() > 2)
                inlineValue = argument.substr(2);
        }
        if (option == nullptr) {
            result.error = "unknown option '" + shown + "'";
            return result;
        }
        if (!option->takesValue) {
            if (inlineValue) {
                result.error = "option '" + shown + "' takes no value";
                return result;
            }
            // A flag is stored as an empty value, so has() is the way to test for it.
            result.values[option->longName] = "";
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                result.error = "option '" + shown + "' needs a value";
                return result;
            }
            // The next argument is taken even if it starts with a dash, e.g. "-o -" writes to
            // standard output.
            inlineValue = arguments[++i];
        }
        // A repeated option keeps its last value, e.g. "-o a -o b" writes to b.
        result.values[option->longName] = *inlineValue;
    }
    return result;
}

}  // namespace quiltmark::cli
