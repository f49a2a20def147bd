#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat_layout.h"
#include "core/write/write_gate.h"
#include "core/pat_library.h"

namespace quiltmark::cli {

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;    // bad arguments or bad values
inline constexpr int kExitCheckError = 4;  // check: a file has an error

int RunBrick(const std::vector<std::string>& arguments);
int RunRender(const std::vector<std::string>& arguments);
int RunLines(const std::vector<std::string>& arguments);
int RunFigure(const std::vector<std::string>& arguments);
int RunCheck(const std::vector<std::string>& arguments);
int RunList(const std::vector<std::string>& arguments);
int RunAdd(const std::vector<std::string>& arguments);
int RunTransform(const std::vector<std::string>& arguments);
int RunTidy(const std::vector<std::string>& arguments);

// Prints "quiltmark-cli: MESSAGE" and the pointer to --help; returns kExitUsage.
int UsageError(const std::string& message);

// Prints "quiltmark-cli: MESSAGE" on standard error.
void PrintError(const std::string& message);

// Writes `bytes` to `path` atomically, or to standard output when there is no
// path. Prints the reason and returns false on failure.
bool WriteOutput(const std::optional<std::string>& path, std::string_view bytes);

// The layout a writing command was asked for with --target: "any" (the
// default) or "autocad". False for any other text.
bool WriteTargetFromText(const std::string& text, PatTarget& target);

// Reads a whole file; "-" is standard input. Returns false with the reason
// in `error` on failure (a file or input larger than kMaxInputBytes too).
bool ReadInputBytes(const std::string& path, std::string& bytes, std::string& error);

// The same, printing the reason on failure.
bool ReadInput(const std::string& path, std::string& bytes);

// The pattern `--pattern NAME` chooses in a library: the one of that name
// (letter case ignored), or the first when no name is given. Prints
// "INPUT: no pattern named "NAME"" and returns false when there is none.
bool ChoosePattern(const std::string& input, const PatLibrary& library,
                   const std::optional<std::string>& name, std::size_t& index);

// What the one gate before writing said, on standard error: the refusals,
// or the notes. The exit status when the pattern is refused (kExitUsage for
// a blank name, `writerStatus` for the writer's own refusal, kExitFailure
// for a field no reader takes); nothing when it may be written.
std::optional<int> ReportVerdict(const WriteVerdict& verdict, int writerStatus);

}  // namespace quiltmark::cli
