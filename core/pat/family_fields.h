#pragma once

// The fields of a line family in a pattern file, as every part of the
// program reads them: split at the commas, blanks and tabs trimmed from
// each, one comma after the last field allowed (the readers take it), and
// each field's value read once by the one number grammar every reader takes
// (ScanReaderNumber). And how a field is named in the messages.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat/number_syntax.h"

namespace quiltmark {

// One field of a family line as it stands between its commas: the blanks and
// tabs before and after its value kept apart, so that a line can be written
// back with only a value changed.
struct RawFamilyField {
    std::string_view raw;  // the whole piece: before, value and after
    std::string_view before, value, after;
};

// Every piece between commas, in order; a final comma gives an empty last
// field, and an empty line one empty field.
std::vector<RawFamilyField> SplitAtCommas(std::string_view line);

// The fields' values (SplitAtCommas trimmed), with the one empty field
// after a final comma left out.
std::vector<std::string_view> SplitFamilyFields(std::string_view line);

// What a field's text is to the readers.
enum class FieldNumber {
    Number,      // a number ScanReaderNumber takes, within the double range
    Empty,       // nothing but blanks between its commas
    NotFinite,   // "NAN", "INF" or "INFINITY" (any case, with a sign or not),
                 // or a number beyond the double range
    NotANumber,  // anything else
};

// A field's text read as a number, once for every user.
struct FieldValue {
    FieldNumber kind = FieldNumber::Empty;
    // Correctly rounded, whatever the locale; 0 unless kind is Number. A
    // number too small for a double is 0 with its sign.
    double value = 0;
    // The parts of the text when ScanReaderNumber takes it (also for a
    // number beyond the double range).
    std::optional<NumberSyntax> syntax;
};

// The one conversion of a field's text (trimmed, no comma in it).
FieldValue ReadFieldValue(std::string_view text);

// The longest field the library reader reads: ParseNumber looks at no more
// than 255 characters, so a longer field would silently lose its tail.
inline constexpr std::size_t kMaxReadFieldLength = 255;

struct FamilyField : RawFamilyField {
    FieldValue number;

    bool IsNumber() const { return number.kind == FieldNumber::Number; }
    // A number without an exponent: its text shows every digit it has.
    bool IsPlainDecimal() const { return number.syntax && number.syntax->IsPlainDecimal(); }
};

// A family line in its fields.
struct FamilyFields {
    // Every piece between commas, as SplitAtCommas gives them, each read.
    std::vector<FamilyField> pieces;
    // The fields a reader takes: the pieces less one empty piece after a
    // final comma (as SplitFamilyFields).
    std::size_t count = 0;

    const FamilyField& operator[](std::size_t i) const { return pieces[i]; }
};

// The one reading of a family line into its fields and their values.
FamilyFields ReadFamilyFields(std::string_view line);

// "the angle (field 1)" ... "the offset (field 5)", then
// "dash length 1 (field 6)" and on.
std::string FamilyFieldName(std::size_t index);

}  // namespace quiltmark
