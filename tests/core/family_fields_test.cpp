/*
 * Tests how a family line is cut at commas and how each piece is read. SplitAtCommas gives every
 * piece with its surrounding blanks, and SplitFamilyFields and ReadFamilyFields decide how many
 * pieces count as fields. ReadFieldValue classifies one trimmed text and gives its number, and
 * ReadFamilyLine builds a LineFamily from the fields. The table-driven tests check each layer
 * alone, then check that the higher layers agree piece by piece with the lower ones.
 */
#include "core/pat/family_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {
namespace {

// Owned copies of one piece's three parts, so a piece outlives the line it came from and compares
// with the defaulted ==.
struct Piece {
    std::string before, value, after;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// Prints a piece as [before|value|after], so a failing comparison shows exactly where blanks and
// tabs fell.
void PrintTo(const Piece& p, std::ostream* os) { *os << '[' << p.before << '|' << p.value << '|' << p.after << ']'; }

// Builds the comparable pieces of a line and checks on the way that before, value and after join
// back into raw. The check is an EXPECT, so the list is still returned and compared when it fails.
std::vector<Piece> Pieces(std::string_view line) {
    std::vector<Piece> pieces;
    for (const RawFamilyField& f : SplitAtCommas(line)) {
        // The parts lie side by side and make up the piece between commas.
        EXPECT_EQ(std::string(f.before) + std::string(f.value) + std::string(f.after), std::string(f.raw));
        pieces.push_back({std::string(f.before), std::string(f.value), std::string(f.after)});
    }
    return pieces;
}

TEST(SplitAtCommas, KeepsTheBlanksAroundEachValue) {
    // Three commas give four pieces, and the last piece, after the final comma, is empty but still
    // present.
    EXPECT_EQ(Pieces("45, 0 ,\t1,"),
              (std::vector<Piece>{{"", "45", ""}, {" ", "0", " "}, {"\t", "1", ""}, {"", "", ""}}));
    // An empty line is one empty piece, never none.
    EXPECT_EQ(Pieces(""), (std::vector<Piece>{{"", "", ""}}));
    // A piece of blanks alone keeps them in before with an empty value, and the blank inside "x y"
    // stays part of the value.
    EXPECT_EQ(Pieces(" , x y "), (std::vector<Piece>{{" ", "", ""}, {" ", "x y", " "}}));
}

TEST(SplitFamilyFields, LeavesOutOnlyOneEmptyFieldAfterAFinalComma) {
    using Fields = std::vector<std::string_view>;
    // Only the one empty piece after the final comma is dropped: "0,1,," splits into "0", "1", "",
    // "" and keeps three fields.
    EXPECT_EQ(SplitFamilyFields("0, 0,0, 0,1,"), (Fields{"0", "0", "0", "0", "1"}));
    EXPECT_EQ(SplitFamilyFields("0,1,,"), (Fields{"0", "1", ""}));
    // "," and "" both leave one empty field.
    EXPECT_EQ(SplitFamilyFields(","), (Fields{""}));
    EXPECT_EQ(SplitFamilyFields(""), (Fields{""}));
}

// ReadFieldValue: what each kind of text is, and the value the readers take.
struct FieldCase {
    std::string text;
    FieldNumber kind;
    // Compared with ==, so the reader must give exactly the nearest double. Cases that are not
    // numbers leave it at 0, and the read value must be 0 then too.
    double value = 0;
    bool negativeZero = false;  // the value is 0 with its "-"
    bool syntax = false;        // ScanReaderNumber takes the text
    bool plain = false;         // ... with no exponent
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadFieldValueTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFieldValueTable, ReadsTheNumberEveryReaderTakes) {
    const FieldCase& c = GetParam();
    const FieldValue field = ReadFieldValue(c.text);
    // The expected kind must match for every text, including ones that are not numbers.
    EXPECT_EQ(field.kind, c.kind);
    EXPECT_EQ(field.value, c.value);
    // == cannot tell 0 from -0: "-0" reads as 0, and only signbit shows its "-".
    EXPECT_EQ(std::signbit(field.value), c.negativeZero || c.value < 0);
    // ASSERT, because the next lines dereference syntax.
    ASSERT_EQ(field.syntax.has_value(), c.syntax);
    if (field.syntax) {
        EXPECT_EQ(field.syntax->IsPlainDecimal(), c.plain);
    }
}

// "1e400" is taken by ScanReaderNumber yet is NotFinite. "0.000e99999" is Number 0, since a zero
// mantissa stays 0 at any exponent. "nan" and "-INF" have no syntax at all, and "infinite" is
// NotANumber.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadFieldValueTable,
    ::testing::Values(
        FieldCase{"12.5", FieldNumber::Number, 12.5, false, true, true},
        FieldCase{"-0.25", FieldNumber::Number, -0.25, false, true, true},
        FieldCase{"+3", FieldNumber::Number, 3, false, true, true},
        FieldCase{".5", FieldNumber::Number, 0.5, false, true, true},
        FieldCase{"7.", FieldNumber::Number, 7, false, true, true},
        FieldCase{"1.5E-2", FieldNumber::Number, 0.015, false, true, false},
        FieldCase{"-2e+3", FieldNumber::Number, -2000, false, true, false},
        // The nearest double, not a sum of digits: 0.1 + 0.2 is not 0.3.
        FieldCase{"0.3", FieldNumber::Number, 0.3, false, true, true},
        FieldCase{"4.9e-324", FieldNumber::Number, std::numeric_limits<double>::denorm_min(), false, true, false},
        // Below the smallest double: 0, keeping its sign as strtod does.
        FieldCase{"1e-400", FieldNumber::Number, 0, false, true, false},
        FieldCase{"-1e-400", FieldNumber::Number, 0, true, true, false},
        FieldCase{"-0", FieldNumber::Number, 0, true, true, true},
        FieldCase{"1e400", FieldNumber::NotFinite, 0, false, true, false},
        FieldCase{"-0.001e99999999999999999999", FieldNumber::NotFinite, 0, false, true, false},
        FieldCase{"0.000e99999", FieldNumber::Number, 0, false, true, false},
        FieldCase{"nan", FieldNumber::NotFinite}, FieldCase{"-INF", FieldNumber::NotFinite},
        FieldCase{"+Infinity", FieldNumber::NotFinite}, FieldCase{"", FieldNumber::Empty},
        FieldCase{".", FieldNumber::NotANumber}, FieldCase{"--1", FieldNumber::NotANumber},
        FieldCase{"1e", FieldNumber::NotANumber}, FieldCase{"12mm", FieldNumber::NotANumber},
        FieldCase{"1.2.3", FieldNumber::NotANumber}, FieldCase{"1\x01", FieldNumber::NotANumber},
        FieldCase{"infinite", FieldNumber::NotANumber}));

// ReadFamilyFields: the pieces of a line, what each reads as, and how many
// of them are fields.
struct LineCase {
    std::string what;
    std::string line;
    // Fields, not pieces: one less than the pieces when only a final comma adds an empty last
    // piece.
    std::size_t count;
    std::vector<std::string> values;       // every piece's trimmed text
    // nullopt where the piece is not a number, so the value of a word or an empty piece is never
    // compared.
    std::vector<std::optional<double>> numbers;  // every piece's value, when it is a number
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class ReadFamilyFieldsTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadFamilyFieldsTable, SplitsAndReadsEachFieldOnce) {
    const LineCase& c = GetParam();
    const FamilyFields fields = ReadFamilyFields(c.line);
    EXPECT_EQ(fields.count, c.count);
    std::vector<std::string> values;
    std::vector<std::optional<double>> numbers;
    for (const FamilyField& field : fields.pieces) {
        // The pieces are SplitAtCommas's, each read as ReadFieldValue reads it.
        EXPECT_EQ(std::string(field.before) + std::string(field.value) + std::string(field.after),
                  std::string(field.raw));
        // Each piece must read as its trimmed value alone would, so ReadFamilyFields adds no
        // reading of its own.
        EXPECT_EQ(field.number.kind, ReadFieldValue(field.value).kind);
        values.emplace_back(field.value);
        numbers.push_back(field.IsNumber() ? std::optional<double>(field.number.value) : std::nullopt);
    }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(numbers, c.numbers);
}

// "0,1,2,3,4," has six pieces and five fields. "0,1,2,3,4, ," has seven pieces and six fields,
// because only the last empty piece is dropped. "," has two pieces and one field.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadFamilyFieldsTable,
    ::testing::Values(
        LineCase{"blanks and tabs around values", " 45 ,\t0.5, -2\t, +3 ,6.35 ", 5,
                 {"45", "0.5", "-2", "+3", "6.35"}, {45, 0.5, -2, 3, 6.35}},
        LineCase{"a final comma is no field", "0,1,2,3,4,", 5, {"0", "1", "2", "3", "4", ""},
                 {0, 1, 2, 3, 4, std::nullopt}},
        LineCase{"a final comma after an empty field", "0,1,2,3,4, ,", 6,
                 {"0", "1", "2", "3", "4", "", ""}, {0, 1, 2, 3, 4, std::nullopt, std::nullopt}},
        LineCase{"an exponent and a word", "90,1e2,-2.5E-1,x,4", 5, {"90", "1e2", "-2.5E-1", "x", "4"},
                 {90, 100, -0.25, std::nullopt, 4}},
        LineCase{"an empty line", "", 1, {""}, {std::nullopt}},
        LineCase{"a comma alone", ",", 1, {"", ""}, {std::nullopt, std::nullopt}}));

// The library reader takes its values from the fields, and keeps taking
// what it always took beyond the one grammar.
struct ReaderCase {
    std::string what;
    std::string line;
    std::optional<std::vector<double>> values;  // angle, x, y, shift, offset, dashes; nothing: no family
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.what; }

class ReadFamilyLineFields : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReadFamilyLineFields, TakesTheFieldsValues) {
    const ReaderCase& c = GetParam();
    // nullopt means the line gives no family, as the table's nullopt entries require.
    const std::optional<LineFamily> family = ReadFamilyLine(c.line);
    // ASSERT, because the values are read from *family below.
    ASSERT_EQ(family.has_value(), c.values.has_value());
    if (!family)
        return;
    // The same order as the table: the five fixed values first, then every dash length.
    std::vector<double> values{family->angle, family->x, family->y, family->shift, family->offset};
    values.insert(values.end(), family->dashes.begin(), family->dashes.end());
    EXPECT_EQ(values, *c.values);
}

// The reader takes more than ReadFieldValue does. A lone "." reads as 0, and a control character
// after a number is ignored. The last field "1." with 253 zeros is 255 characters and reads as 1,
// while one zero more is rejected. "0,0,0,1," is only four fields, and an empty field in the
// middle rejects the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadFamilyLineFields,
    ::testing::Values(
        ReaderCase{"blanks, tabs and a final comma", "\t45, 0 ,1.5,\t-2 , 3e1, 4,-2,",
                   std::vector<double>{45, 0, 1.5, -2, 30, 4, -2}},
        ReaderCase{"a sign before each kind of number", "+0,-.5,+1.,-1E+1,+2e-1",
                   std::vector<double>{0, -0.5, 1, -10, 0.2}},
        ReaderCase{"a lone point reads as 0", "0,.,0,0,1", std::vector<double>{0, 0, 0, 0, 1}},
        ReaderCase{"a control character after a number", "0,0,0,0,1\x0b", std::vector<double>{0, 0, 0, 0, 1}},
        ReaderCase{"255 characters", "0,0,0,0,1." + std::string(253, '0'), std::vector<double>{0, 0, 0, 0, 1}},
        ReaderCase{"256 characters", "0,0,0,0,1." + std::string(254, '0'), std::nullopt},
        ReaderCase{"nan", "0,0,0,0,nan", std::nullopt},
        ReaderCase{"beyond the double range", "0,0,0,0,1e999", std::nullopt},
        ReaderCase{"four fields", "0,0,0,1,", std::nullopt},
        ReaderCase{"an empty field", "0,0,,0,1", std::nullopt}));

}  // namespace
}  // namespace quiltmark
