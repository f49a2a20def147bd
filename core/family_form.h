#pragma once

// The form in which a generated line family is written so that every reader
// draws it as we do. A family's lines are the translates of its first line
// by whole multiples of (delta-x along the lines, delta-y across them), and
// its dashes repeat along each line every P, the sum of the dash list's
// lengths. So the same lines and dashes are drawn with both deltas negated,
// and with delta-x changed by a whole multiple of P (or set to 0 when the
// lines have no dashes). Readers differ on the rest: FreeCAD draws stray
// strokes for a negative delta-y, and ezdxf places each line at its distance
// rounded to 4 decimals, which moves the dashes by delta-x / delta-y times
// that rounding, so a small delta-x keeps them in place.

#include <string>
#include <string_view>

#include "core/pat_library.h"

namespace quiltmark {

// The family line with delta-y >= 0 (both deltas negated where delta-y was
// negative) and delta-x in (-P/2, P/2], or 0 for a family without dashes.
// The arithmetic is exact on the decimal texts: a changed field keeps the
// number of decimals of the line's fields, every other field (and the
// blanks around each field) stays as written. A line whose shift, offset or
// dash fields are not plain decimals (an exponent, too many digits, a field
// missing) is returned as it is, and so is a comment or empty line.
std::string ReaderFriendlyFamily(std::string_view line);

// The same form for a family's values: offset >= 0, shift in (-P/2, P/2]
// (0 without dashes). What it changes, for a summary of the work done.
struct FriendlyChanges {
    bool offsetTurned = false;  // both deltas were negated
    bool shiftReduced = false;  // the shift moved by whole dash periods
};
LineFamily ReaderFriendlyFamily(const LineFamily& family, FriendlyChanges* changes = nullptr);

}  // namespace quiltmark
