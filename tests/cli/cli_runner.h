#pragma once

// Runs quiltmark-cli as a user would, capturing its output and exit status.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace quiltmark::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Standard input given as the shell's redirection of it: "<&-" closes it,
// "<" + ShellQuote(path) reads a file, a folder or a device.
inline CliRun RunCliWithInputFrom(const std::vector<std::string>& arguments,
                                  const std::string& redirection) {
    static int counter = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quiltmark-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    std::string command = ShellQuote(QUILTMARK_CLI);
    for (const std::string& argument : arguments)
        command += " " + ShellQuote(argument);
    command += " " + redirection + " >" + ShellQuote((folder / "out").string()) + " 2>" +
               ShellQuote((folder / "err").string());
    int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadWholeFile(folder / "out");
    run.err = ReadWholeFile(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
}

// `input` goes to standard input when given.
inline CliRun RunCliArguments(const std::vector<std::string>& arguments, const std::string& input = {}) {
    static int counter = 0;
    const auto file = std::filesystem::temp_directory_path() /
                      ("quiltmark-cli-in-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    WriteWholeFile(file, input);
    CliRun run = RunCliWithInputFrom(arguments, "<" + ShellQuote(file.string()));
    std::filesystem::remove(file);
    return run;
}

inline CliRun RunCli(std::initializer_list<std::string> arguments, const std::string& input = {}) {
    return RunCliArguments(arguments, input);
}

// A fresh empty folder, removed when the object goes.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("quiltmark-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quiltmark::testing
