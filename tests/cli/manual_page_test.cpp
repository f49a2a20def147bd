// The manual page keeps up with the tool: every command, every option the
// tool's help lists and every exit status is described in cli/quiltmark-cli.1.

#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "cli_runner.h"

namespace quiltmark {
namespace {

using testing::ReadWholeFile;
using testing::RunCli;

// The page as a reader sees the names: roff's "\-" is a plain dash.
std::string ManualPage() {
    std::string page = ReadWholeFile(QUILTMARK_MANUAL_PAGE);
    std::string plain;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\\' && i + 1 < page.size() && page[i + 1] == '-') {
            plain += '-';
            ++i;
        } else {
            plain += page[i];
        }
    }
    return plain;
}

// "-o", "--output", "--length-joint", ... as the help text lists them.
std::set<std::string> OptionsIn(const std::string& help) {
    static const std::regex option(R"((?:^|[\s,\[|])(--?[a-z][a-z-]*))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

// The part of the page from the heading `heading` (".SH OPTIONS", ".SS brick")
// to the next heading.
std::string Section(const std::string& page, const std::string& heading) {
    const std::size_t start = page.find("\n" + heading + "\n");
    if (start == std::string::npos)
        return {};
    const std::size_t end = page.find("\n.S", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The options a section describes: those in the tag line after each ".TP",
// not those merely named in the synopsis or in running text.
std::set<std::string> DescribedOptions(const std::string& section) {
    std::set<std::string> described;
    std::size_t at = 0;
    while ((at = section.find("\n.TP\n", at)) != std::string::npos) {
        at += 5;
        const std::string tag = " " + section.substr(at, section.find('\n', at) - at);
        for (const std::string& option : OptionsIn(tag))
            described.insert(option);
    }
    return described;
}

TEST(ManualPage, DescribesEveryCommandAndEveryOptionOfItsHelp) {
    const std::string page = ManualPage();
    ASSERT_FALSE(page.empty()) << QUILTMARK_MANUAL_PAGE;
    const std::set<std::string> common = DescribedOptions(Section(page, ".SH OPTIONS"));

    auto top = RunCli({"--help"});
    ASSERT_EQ(top.status, 0);
    for (const std::string& option : OptionsIn(top.out))
        EXPECT_TRUE(common.count(option)) << "quiltmark-cli " << option;

    // The commands are the indented first words of the help's command list.
    const std::regex commandLine(R"(\n  ([a-z]+)   )");
    std::set<std::string> commands;
    for (auto it = std::sregex_iterator(top.out.begin(), top.out.end(), commandLine);
         it != std::sregex_iterator(); ++it)
        commands.insert((*it)[1].str());
    EXPECT_TRUE(commands.count("brick") && commands.count("render")) << top.out;

    for (const std::string& command : commands) {
        const std::string section = Section(page, ".SS " + command);
        EXPECT_FALSE(section.empty()) << command;
        const std::set<std::string> described = DescribedOptions(section);
        auto help = RunCli({command, "--help"});
        ASSERT_EQ(help.status, 0) << command;
        const std::set<std::string> options = OptionsIn(help.out);
        EXPECT_TRUE(options.count("--help")) << command;
        for (const std::string& option : options) {
            const bool isHelp = option == "-h" || option == "--help";
            EXPECT_TRUE((isHelp ? common : described).count(option))
                << "quiltmark-cli " << command << " " << option;
        }
    }
}

TEST(ManualPage, ListsEveryExitStatusOfTheHelp) {
    const std::string page = ManualPage();
    const std::size_t section = page.find("\n.SH EXIT STATUS\n");
    ASSERT_NE(section, std::string::npos);
    const std::string statuses = page.substr(section, page.find("\n.SH ", section + 1) - section);

    auto top = RunCli({"--help"});
    const std::size_t from = top.out.find("Exit status:");
    ASSERT_NE(from, std::string::npos);
    const std::string listed = top.out.substr(from);
    const std::regex status(R"(\b([0-9]) (on|when))");
    int count = 0;
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), status); it != std::sregex_iterator();
         ++it, ++count)
        EXPECT_NE(statuses.find("\n.B " + (*it)[1].str() + "\n"), std::string::npos) << (*it)[1].str();
    EXPECT_GE(count, 4) << listed;
}

}  // namespace
}  // namespace quiltmark
