/*
 * Holds the input and output helpers that the commands share. They print errors with the program
 * prefix, write bytes to standard output or atomically to a file, and read from a file or standard
 * input. They also parse the --target value and turn a write verdict into an exit status.
 */
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "core/file_io.h"

namespace quiltmark::cli {

void PrintError(const std::string& message) {
    std::cerr << "quiltmark-cli: " << message << '\n';
}

int UsageError(const std::string& message) {
    PrintError(message);
    std::cerr << "Try 'quiltmark-cli --help' for more information.\n";
    return kExitUsage;
}

bool WriteOutput(const std::optional<std::string>& path, std::string_view bytes) {
    // No path or "-" means standard output; the flush makes a failed write show in the stream
    // state before it is tested.
    if (!path || *path == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) {
            PrintError("cannot write to standard output");
            return false;
        }
        return true;
    }
    std::string error;
    // WriteFileAtomically fills error with the message printed here.
    if (!WriteFileAtomically(*path, bytes, error)) {
        PrintError(error);
        return false;
    }
    return true;
}

// Only the exact lower-case names are taken; on failure target keeps the value it had.
bool WriteTargetFromText(const std::string& text, PatTarget& target) {
    if (text == "any")
        target = PatTarget::Any;
    else if (text == "autocad")
        target = PatTarget::AutoCad;
    else if (text == "freecad")
        target = PatTarget::FreeCad;
    else
        return false;
    return true;
}

bool ReadInputBytes(const std::string& path, std::string& bytes, std::string& error) {
    return path == "-" ? ReadStandardInput(bytes, error) : ReadFileBytes(path, bytes, error);
}

bool ReadInput(const std::string& path, std::string& bytes) {
    std::string error;
    if (!ReadInputBytes(path, bytes, error)) {
        PrintError(error);
        return false;
    }
    return true;
}


// Without a refusal the notes go to standard error and the command goes on. Otherwise the kind of
// the first refusal sets the status: a blank name gives 2, a field gives 1, and a writer refusal
// gives writerStatus.
std::optional<int> ReportVerdict(const WriteVerdict& verdict, int writerStatus) {
    if (verdict.MayWrite()) {
        for (const std::string& note : verdict.notes)
            std::cerr << note << '\n';
        return std::nullopt;
    }
    std::cerr << verdict.RefusalText() << '\n';
    switch (verdict.refusals.front().kind) {
    case RefusalKind::BlankName: return kExitUsage;
    case RefusalKind::Writer: return writerStatus;
    case RefusalKind::Field: return kExitFailure;
    }
    // Reached only for a kind outside the enumerators handled above.
    return kExitFailure;
}

}  // namespace quiltmark::cli
