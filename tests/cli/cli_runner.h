#pragma once

// Runs quiltmark-cli as a user would, capturing its output and exit status.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quiltmark::testing {

// A run that takes longer is killed, so one hang fails its test instead of
// stalling the whole suite; coreutils' timeout then exits with 124.
inline constexpr int kCliTimeoutSeconds = 300;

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
                                  const std::string& redirection, const std::string& program = QUILTMARK_CLI) {
    static int counter = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quiltmark-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    std::string command = "timeout -k 5 " + std::to_string(kCliTimeoutSeconds) + " " +
                          ShellQuote(program);
    for (const std::string& argument : arguments)
        command += " " + ShellQuote(argument);
    command += " " + redirection + " >" + ShellQuote((folder / "out").string()) + " 2>" +
               ShellQuote((folder / "err").string());
    int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadWholeFile(folder / "out");
    run.err = ReadWholeFile(folder / "err");
    if (run.status == 124)
        run.err += "\n(killed after " + std::to_string(kCliTimeoutSeconds) + " s)";
    std::filesystem::remove_all(folder);
    return run;
}

// `input` goes to standard input when given; `program` is the tool or a copy of it.
inline CliRun RunCliArguments(const std::vector<std::string>& arguments, const std::string& input = {},
                              const std::string& program = QUILTMARK_CLI) {
    static int counter = 0;
    const auto file = std::filesystem::temp_directory_path() /
                      ("quiltmark-cli-in-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    WriteWholeFile(file, input);
    CliRun run = RunCliWithInputFrom(arguments, "<" + ShellQuote(file.string()), program);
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

// A copy of the tool in a folder of its own under the temporary folder,
// open to every user: a test that runs the tool as another user runs this
// copy, since the build folder may lie where only its owner can reach (a
// clone in a folder of mode 700, or in /root). Empty when it could not be
// made; removed when the object goes.
class ProgramCopyForEveryone {
public:
    ProgramCopyForEveryone() {
        namespace fs = std::filesystem;
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "quiltmark-cli-copy-XXXXXX").string();
        if (error || ::mkdtemp(pattern.data()) == nullptr)
            return;
        folder_ = pattern;
        const fs::path program = folder_ / fs::path(QUILTMARK_CLI).filename();
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec, error);
        if (!error)
            fs::copy_file(QUILTMARK_CLI, program, error);
        if (!error)
            fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec, error);
        if (!error)
            path_ = program.string();
    }
    ~ProgramCopyForEveryone() {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    ProgramCopyForEveryone(const ProgramCopyForEveryone&) = delete;
    ProgramCopyForEveryone& operator=(const ProgramCopyForEveryone&) = delete;

    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

}  // namespace quiltmark::testing
