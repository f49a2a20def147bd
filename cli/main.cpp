/*
 * Serves as the entry point of quiltmark-cli. It takes the first argument as the command and
 * answers --help and --version itself. It hands the remaining arguments to the matching Run
 * function and turns any exception that escapes into a message and status 1. An unknown first word
 * is called an option when it starts with a dash, else a command.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

const char* const kUsage =
    "Usage: quiltmark-cli COMMAND [OPTION]...\n"
    "Write and draw hatch pattern files (.pat) without a window.\n"
    "\n"
    "Commands:\n"
    "  brick    write a brick bond pattern\n"
    "  render   draw a pattern of a .pat file to a PNG or SVG image\n"
    "  lines    take a pattern out of a .pat file, as free lines\n"
    "  figure   turn a coordinate list or a DXF drawing into a pattern\n"
    "  check    tell what a drawing program will make of .pat files\n"
    "  list     list the patterns of a library file\n"
    "  add      put a pattern into a library file\n"
    "  transform   scale, turn, mirror or convert the units of patterns\n"
    "  tidy     write patterns with the fewest families that draw the same points\n"
    "\n"
    "Run 'quiltmark-cli COMMAND --help' for the options of a command.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written,\n"
    "2 on bad arguments or bad values, 3 when some segments of a figure found\n"
    "no line family, 4 when a checked file has an error.\n";

int Run(int argc, char* argv[]) {
    // The program's own name in argv[0] is skipped.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return quiltmark::cli::UsageError("missing command");
    // A copy, not a reference, because the erase below would invalidate a reference to the first
    // element.
    const std::string command = arguments.front();
    // Each command sees only its own arguments, so "quiltmark-cli list -h" shows the list help,
    // not this one.
    arguments.erase(arguments.begin());

    // Help is only recognised as the first word; after a command, -h goes to that command.
    if (command == "-h" || command == "--help") {
        std::cout << kUsage;
        return quiltmark::cli::kExitOk;
    }
    if (command == "--version") {
        // QUILTMARK_VERSION is a string literal, joined at compile time with the text around it.
        std::cout << "quiltmark-cli " QUILTMARK_VERSION "\n";
        return quiltmark::cli::kExitOk;
    }
    if (command == "brick")
        return quiltmark::cli::RunBrick(arguments);
    if (command == "render")
        return quiltmark::cli::RunRender(arguments);
    if (command == "lines")
        return quiltmark::cli::RunLines(arguments);
    if (command == "figure")
        return quiltmark::cli::RunFigure(arguments);
    if (command == "check")
        return quiltmark::cli::RunCheck(arguments);
    if (command == "list")
        return quiltmark::cli::RunList(arguments);
    if (command == "add")
        return quiltmark::cli::RunAdd(arguments);
    if (command == "transform")
        return quiltmark::cli::RunTransform(arguments);
    if (command == "tidy")
        return quiltmark::cli::RunTidy(arguments);
    // An empty first argument falls through to the unknown command message.
    if (!command.empty() && command[0] == '-')
        return quiltmark::cli::UsageError("unknown option '" + command + "'");
    return quiltmark::cli::UsageError("unknown command '" + command + "'");
}

}  // namespace

// A failure nobody foresaw (memory running out, a stream error) ends the
// command with a message and status 1, never with an abort.
int main(int argc, char* argv[]) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // bad_alloc is caught before std::exception, of which it is a kind, so running out of
        // memory gets its own message.
        quiltmark::cli::PrintError("out of memory");
    } catch (const std::exception& failure) {
        quiltmark::cli::PrintError(failure.what());
    } catch (...) {
        quiltmark::cli::PrintError("unknown error");
    }
    return quiltmark::cli::kExitFailure;
}
