/*
 * Tests for splitting bytes into lines, trimming by character set, and reading the units and type
 * header lines. LineReader yields views, and Lines copies each into a string.
 */
#include "core/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quiltmark;

namespace {

std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    LineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line))
        lines.emplace_back(line);
    return lines;
}

}  // namespace

TEST(LineReader, EndsLinesAtCrLfAndCrLf) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // A CR LF pair ends one line, while a lone CR or lone LF each end their own, so "a\r\r\nb"
    // yields an empty middle line. A final line end adds no empty line after it.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},      // LF CR is two ends
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(Trim, EachSetRemovesItsOwnCharacters) {
    // Spaces strips only blanks, so the tabs stay.
    EXPECT_EQ(Trim(" \t1 \t", TrimSet::Spaces), "\t1 \t");
    EXPECT_EQ(Trim(" \t1 \t", TrimSet::SpacesAndTabs), "1");
    EXPECT_EQ(Trim("\x01 1\x1f", TrimSet::SpacesAndTabs), "\x01 1\x1f");
    EXPECT_EQ(Trim("\x01 1\x1f", TrimSet::SpacesAndControl), "1");
    EXPECT_EQ(Trim("   ", TrimSet::Spaces), "");
}

// The Value functions upper-case known values and give nullopt otherwise. The Text functions
// upper-case known values but return unknown ones as written. IsKnownUnits accepts upper case
// only.
TEST(HeaderLines, UnitsAndTypeValues) {
    EXPECT_TRUE(IsUnitsLine(";%units=mm"));
    EXPECT_FALSE(IsUnitsLine(";%UNITS="));  // nothing after the prefix: a comment
    EXPECT_TRUE(IsTypeLine(";%Type=x"));
    EXPECT_FALSE(IsTypeLine(";%TYPE="));
    EXPECT_EQ(UnitsValue(";%UNITS=inch"), "INCH");
    EXPECT_EQ(UnitsValue(";%UNITS=FEET"), std::nullopt);
    EXPECT_EQ(TypeValue(";%TYPE=drafting"), "DRAFTING");
    EXPECT_EQ(TypeValue(";%TYPE=MODEL "), std::nullopt);
    EXPECT_EQ(UnitsText(";%UNITS=inch"), "INCH");
    EXPECT_EQ(UnitsText(";%UNITS=cm"), "cm");
    EXPECT_EQ(TypeText(";%type=model"), "MODEL");
    EXPECT_EQ(TypeText(";%TYPE=MODEL "), "MODEL ");
    EXPECT_TRUE(IsKnownUnits("MM"));
    EXPECT_FALSE(IsKnownUnits("mm"));
    EXPECT_FALSE(IsKnownUnits("CM"));
    EXPECT_TRUE(IsKnownType("DRAFTING"));
    EXPECT_FALSE(IsKnownType("WHATEVER"));
}
