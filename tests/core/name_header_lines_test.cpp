/*
 * Checks the readers of pattern header lines. ReadNameLine takes apart a line that starts with
 * '*'. SplitNameText splits the same kind of text without the star. ReadPatHeaderLine recognises
 * units, type and version lines. Each reader is run against a table in which a row gives a line
 * and the parts expected from it, or says the reader must give nothing.
 */
#include "core/pat/name_header_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quiltmark {
namespace {

// Only the line is required in a row. A line that is no name line needs just the line and false,
// and every expected part then keeps its empty default.
struct NameCase {
    std::string line;
    bool nameLine = true;
    std::string text{}, beforeComma{}, name{};
    bool hasComma = false;
    std::string description{};
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ReadNameLineTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReadNameLineTable, GivesEveryReaderItsPart) {
    const NameCase& c = GetParam();
    const std::optional<NameLineParts> parts = ReadNameLine(c.line);
    // ASSERT stops the case when the presence of a result differs from the row, so the
    // dereferences below never meet an empty optional.
    ASSERT_EQ(parts.has_value(), c.nameLine);
    if (!parts)
        return;
    EXPECT_EQ(parts->text, c.text);
    EXPECT_EQ(parts->beforeComma, c.beforeComma);
    EXPECT_EQ(parts->name, c.name);
    EXPECT_EQ(parts->hasComma, c.hasComma);
    EXPECT_EQ(parts->description, c.description);
}

// "*NAME," gives hasComma true with an empty description, so a trailing comma is told apart by
// hasComma and not by the description. The star must be the very first character: " *NAME" and a
// line without a star are no name lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadNameLineTable,
    ::testing::Values(
        NameCase{"*BRICK, Running bond", true, "BRICK, Running bond", "BRICK", "BRICK", true, "Running bond"},
        NameCase{"*BRICK", true, "BRICK", "BRICK", "BRICK", false, ""},
        // Blanks and tabs around the name and the description are not theirs;
        // the name keeps the blanks inside it.
        NameCase{"* Old brick\t,\tRed, 4 x 2 \t", true, " Old brick\t,\tRed, 4 x 2 \t", " Old brick\t",
                 "Old brick", true, "Red, 4 x 2"},
        NameCase{"*NAME,", true, "NAME,", "NAME", "NAME", true, ""},
        NameCase{"*, only a description", true, ", only a description", "", "", true, "only a description"},
        NameCase{"*", true, "", "", "", false, ""},
        // A CR is no blank: the line walk takes the line end away.
        NameCase{"*NAME\r", true, "NAME\r", "NAME\r", "NAME\r", false, ""},
        NameCase{"*NAME, D\r", true, "NAME, D\r", "NAME", "NAME", true, "D\r"},
        NameCase{"NAME, description", false}, NameCase{" *NAME", false}, NameCase{"", false}));

// Only name and description are trimmed. The text keeps the blanks on both sides of the comma, and
// beforeComma keeps the blank in front of it.
TEST(SplitNameText, SplitsANameAsAWriterHoldsIt) {
    const NameLineParts parts = SplitNameText("Herringbone 2 , 3 line families");
    EXPECT_EQ(parts.text, "Herringbone 2 , 3 line families");
    EXPECT_EQ(parts.beforeComma, "Herringbone 2 ");
    EXPECT_EQ(parts.name, "Herringbone 2");
    EXPECT_EQ(parts.description, "3 line families");
}

struct HeaderCase {
    std::string line;
    // An empty kind means the line must not be read as a header at all.
    std::optional<PatHeaderKind> kind;
    std::string value{};
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ReadPatHeaderLineTable : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ReadPatHeaderLineTable, RecognisesTheHeaderLines) {
    const HeaderCase& c = GetParam();
    const std::optional<PatHeaderLine> header = ReadPatHeaderLine(c.line);
    ASSERT_EQ(header.has_value(), c.kind.has_value());
    if (!header)
        return;
    EXPECT_EQ(header->kind, *c.kind);
    EXPECT_EQ(header->value, c.value);
}

// Keys match in any letter case, and blanks around the whole line and around the value are
// dropped. Units and type lines need ";%" at the start and a value that is not empty. A version
// line reads with or without the ';', may have an empty value, and keeps any commas in it. A blank
// between ';' and '%' or a misspelt key makes the line no header.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadPatHeaderLineTable,
    ::testing::Values(HeaderCase{";%UNITS=MM", PatHeaderKind::Units, "MM"},
                      HeaderCase{" \t;%units= inch \t", PatHeaderKind::Units, "inch"},
                      // The line loses its blanks first: nothing follows the "=".
                      HeaderCase{";%UNITS= \t", std::nullopt},
                      HeaderCase{";%UNITS= ;", PatHeaderKind::Units, ";"},
                      HeaderCase{";%UNITS=", std::nullopt},
                      HeaderCase{";%TYPE=Model", PatHeaderKind::Type, "Model"},
                      HeaderCase{";%TYPE=", std::nullopt},
                      HeaderCase{";%Version=3.0", PatHeaderKind::Version, "3.0"},
                      HeaderCase{"%VERSION=", PatHeaderKind::Version, ""},
                      HeaderCase{"%version=2, 1", PatHeaderKind::Version, "2, 1"},
                      HeaderCase{"; %UNITS=MM", std::nullopt}, HeaderCase{"%UNITS=MM", std::nullopt},
                      HeaderCase{";%UNIT=MM", std::nullopt}, HeaderCase{"*UNITS=MM", std::nullopt},
                      HeaderCase{";", std::nullopt}));

}  // namespace
}  // namespace quiltmark
