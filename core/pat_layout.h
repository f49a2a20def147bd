#pragma once

// The text layout of a pattern file as the three writers produce it: a list
// of text lines, each written with CR LF after it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pat_library.h"

namespace quiltmark {

// One pattern as a writer holds it before writing.
struct HatchPattern {
    std::string units;               // "MM", "INCH" or whatever the user typed
    std::string name;                // as typed, possibly empty
    std::string type;                // "MODEL", "DRAFTING" or whatever the user typed
    std::vector<std::string> lines;  // one line family (or comment line) per entry
    // Written after the name as "*NAME, DESCRIPTION"; empty: the name line is
    // "*NAME" alone (a name that already holds a comma carries its own).
    std::string description = {};
};

enum class HeaderStyle {
    Plain,   // brick and free-line files
    Figure,  // figure files carry one more ";" line after the type line
};

// Which reader a file is laid out for. Any: the layout every reader takes.
// AutoCad: AutoCAD's own rules on top of it (see LayoutPattern). FreeCad:
// every line family in the form FreeCAD's TechDraw places right
// (FreeCadFamilies), drawing the same points as the Any layout.
enum class PatTarget { Any, AutoCad, FreeCad };

// Readers find a pattern by the name before the comma of "*NAME, DESCRIPTION":
// ezdxf refuses a name line without the comma, and FreeCAD keeps the CR of a
// CR LF line end in a name without one. A description holds no comma and at
// most this many characters.
inline constexpr std::size_t kMaxDescriptionLength = 60;

// AutoCAD reads at most 80 characters of a line in a pattern file (AutoCAD
// Customization Guide, "Overview of Hatch Pattern Definitions").
inline constexpr std::size_t kAutoCadLineLength = 80;

// A description from a text: commas become blanks, runs of blanks one blank,
// and a text longer than kMaxDescriptionLength is cut at its last blank
// within that length (or at the length when there is none).
std::string PatternDescription(std::string_view text);

// The name line: "*" + name, then ", " + description when there is one and
// the name holds no comma of its own.
std::string NameLine(std::string_view name, std::string_view description);

// The header lines, the families and the closing ";". For AutoCad also:
// blanks and tabs of the name become "_" (AutoCAD finds a pattern of its own
// file by a name without blanks that matches the file name), a name line
// longer than kAutoCadLineLength loses the end of its description, every
// longer line family is written with the most decimals that fit
// (FitFamilyLine), and an empty line ends the file (AutoCAD skips a last
// line that is not ended). For FreeCad: every line family as
// FreeCadFamilyLines writes it, and no empty line at the end (FreeCAD reads
// it as one more family), nor anywhere else (an empty row's).
std::vector<std::string> LayoutPattern(const HatchPattern& pattern, HeaderStyle style,
                                       PatTarget target = PatTarget::Any);

// LayoutPattern's lines with, for each, the index of the entry of
// `pattern.lines` it writes: the FreeCAD layout may write one entry as
// several lines, or none. The header and closing lines write no entry.
struct PatternLayout {
    std::vector<std::string> lines;
    std::vector<std::optional<std::size_t>> entries;  // parallel to `lines`
};
PatternLayout LayOutPatternEntries(const HatchPattern& pattern, HeaderStyle style,
                                   PatTarget target = PatTarget::Any);

// For each line of a layout whose entries are a grid's rows in order (entry
// 0 is row 1), the row it writes: one row, or none for a header line.
std::vector<std::vector<std::size_t>> RowsOfEntries(const PatternLayout& layout);

// What FreeCAD 0.20 (TechDraw's geometric hatch) draws wrong in one line
// family, as measured with its own reader on faces near and far from the
// view's centre. A family with none of these FreeCAD draws right.
struct FreeCadFaults {
    // Dashed, at an angle outside [0, 180): FreeCAD lays the dash list the
    // other way along the lines.
    bool reversedDashes = false;
    // Dashed, at an angle other than 0 (and 180), with a delta-x that is
    // neither a whole number of dash periods nor half one: FreeCAD applies
    // delta-x with the opposite sign.
    bool flippedShift = false;
    bool negativeOffset = false;  // FreeCAD draws stray strokes
    bool dots = false;            // drawn as dashes 0.5 long, which lengthen the period
    // For dots: the FreeCAD layout writes each as a dash kFreeCadDotDash
    // long (DotsAsShortDashes), which FreeCAD draws in place.
    bool dotsMended = false;
    // For flippedShift: after how many lines the dashes repeat, when that
    // is at most kFreeCadMaxSplit (the FreeCAD layout then writes that many
    // families with delta-x 0); 0 when they do not repeat that soon.
    int repeatLines = 0;
};

// The length of the dash the FreeCAD layout writes for a dot. FreeCAD 0.20
// still reads a dash of 0.0000001 as a dot (drawn 0.5 long), and draws
// dashes of 0.0000002 to 0.0001 in place, near the view's centre and 1000
// tiles away. The dash ends within a millionth of any tile of half a unit
// or more.
inline constexpr double kFreeCadDotDash = 0.0000005;

// A dash list with each dot (0) written as a dash kFreeCadDotDash long, its
// length taken from the gap after it (the list read round), so that the
// dashes repeat after the same length; a dot at the end of a dash draws
// nothing of its own and goes. A dot with neither stays.
std::vector<double> DotsAsShortDashes(std::vector<double> dashes);

// The most families the FreeCAD layout writes for one family whose delta-x
// FreeCAD would flip. FreeCAD 0.20 draws such splits of 10, 100, 842 and
// 1000 families right, near the view's centre and 1000 tiles away.
inline constexpr int kFreeCadMaxSplit = 1000;

FreeCadFaults FreeCadFaultsOf(const LineFamily& family);

// True when the FreeCAD layout draws the family as the Any layout does in
// FreeCAD: every fault but dots mended (dotsMended tells of those).
bool FreeCadLayoutMends(const FreeCadFaults& faults);

// The families of the FreeCAD layout that draw the points `family` draws:
// delta-y made positive (delta-x negated with it), the angle brought into
// [0, 180) (the dash list reversed with it), delta-x reduced into the half
// dash period either side of 0 and, where FreeCAD would flip it, the family
// written as repeatLines families with delta-x 0; each family's origin moved
// along its line to the foot of the perpendicular from (0, 0), the dash
// phase carried by the dash list (a leading gap or dash piece); dots as
// DotsAsShortDashes writes them. A family it cannot mend keeps its delta-x.
std::vector<LineFamily> FreeCadFamilies(const LineFamily& family);

// The FreeCAD layout of one line of a pattern: a line family that reads as
// numbers becomes the lines of FreeCadFamilies (the line itself when that
// changes nothing), numbers with at most ten decimals; any other line is kept.
std::vector<std::string> FreeCadFamilyLines(std::string_view line);

// The name as the AutoCAD layout writes it, and so the name its file must
// have: the name before a comma (a loaded name carries its description after
// one), blanks and tabs turned into "_".
std::string AutoCadPatternName(std::string_view name);

// A line family of comma-separated fields within `maxLength` characters:
// the line itself when it fits; otherwise each field that is a number is
// written again with the most decimals (the same number for every field, at
// most as many as the line had) that let the line fit, without trailing
// zeros, the fields joined by ", " or, where that is what makes more decimals
// fit, by ",". Fields that are no number are kept. When nothing fits, the
// shortest form (no decimals, ",") is returned.
std::string FitFamilyLine(std::string_view line, std::size_t maxLength);

// The bytes of a pattern file: every line, the last one included, followed by
// CR LF. No conversion of any character.
std::string PatFileBytes(const std::vector<std::string>& lines);

}  // namespace quiltmark
