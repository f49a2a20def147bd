#include "core/pattern_check.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/pat/dash_period.h"
#include "core/pat_layout.h"
#include "core/pat/family_fields.h"
#include "core/pat/name_header_lines.h"
#include "core/pat_file_lines.h"
#include "core/numbers.h"
#include "core/pat_library.h"
#include "core/render/default_view.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// AutoCAD takes pattern names of up to 34 characters without blanks (the
// HPNAME system variable, which holds the name of the pattern in use); the
// same guide allows letters, digits, "_", "-" and "$" in a name, beginning
// with a letter or a digit.
constexpr std::size_t kAutoCadNameLength = 34;

// AutoCAD stops a hatch at 1000000 lines (the HPMAXLINES system variable,
// default and usual setting). Over a hatch 10000 drawing units wide (10 m in
// millimetres) a family reaches that with lines closer than 0.01 apart.
constexpr double kReferenceWidth = 10000;
constexpr double kMaxHatchLines = 1000000;

// ezdxf (0.18, ezdxf/render/hatching.py) groups the points where a hatch
// line meets the boundary by their distance from the family's first line
// rounded to 4 decimals (KEY_NDIGITS = 4), and places the line's dashes from
// that rounded distance: the line's start moves along it by delta-x /
// delta-y times up to half a unit of the 4th decimal.
constexpr double kEzdxfDistanceRounding = 0.00005;
// The dashes are out of place when they move by more than a thousandth of
// the family's own repeat, the square root of its dash period times delta-y
// (for a figure family the square root of its tile's area): as far as the
// figure tab lets a dash end stray before it names the row. That is when
// |delta-x / delta-y| passes 0.001 / 0.00005 = 20 repeats.
constexpr double kEzdxfWarnedRatio = 20;
// Below that, --target ezdxf still notes a move of more than a millionth of
// the repeat: a ratio above 0.02.
constexpr double kEzdxfNotedRatio = 0.02;
// ezdxf refuses a family whose lines lie closer than this (hatching.py,
// MIN_HATCH_LINE_DISTANCE, DenseHatchingLinesError).
constexpr double kEzdxfMinLineDistance = 0.0001;

// FreeCAD draws a dot (dash length 0) as a dash of this length (measured
// with TechDraw.makeGeomHatch).
constexpr double kFreeCadDotLength = 0.5;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A number as it appears in the text: short values exactly, others with
// enough digits to tell them apart.
std::string Shown(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Ten digits after the point: the figure tab's own form of a number.
bool HasTenDecimals(std::string_view field) {
    std::size_t point = field.find('.');
    return point != std::string_view::npos && field.size() - point - 1 == 10;
}

class Checker {
public:
    explicit Checker(CheckTarget target) : target_(target) {}

    std::vector<CheckFinding> Run(std::string_view bytes) {
        // The last line family, and whether a line end follows it.
        std::size_t lastFamily = 0;
        bool lastFamilyEnded = true;
        WalkPatFileLines(bytes, [&](const PatFileLine& line) {
            const std::string_view text = line.text;
            CheckUnitsAndType(line.number, text);
            switch (line.kind) {
            case PatFileLine::Kind::Empty:
                if (inPattern_)
                    emptyLines_.push_back(line.number);
                return;
            case PatFileLine::Kind::Comment:
                return;
            case PatFileLine::Kind::Name:
                EndPattern();
                StartPattern(line, text);
                return;
            case PatFileLine::Kind::Family:
                break;
            }
            if (!inPattern_) {
                Add(CheckLevel::Error, line.number, 0,
                    "A line family before the first pattern name: a pattern starts with a line "
                    "\"*NAME\".");
                return;
            }
            ++families_;
            WarnEmptyLines();
            CheckFamily(line, text);
            lastFamily = line.number;
            lastFamilyEnded = line.ended;
        });
        EndPattern();
        if (!seenPattern_)
            Add(CheckLevel::Error, 1, 0,
                "No pattern in this file: a pattern starts with a line \"*NAME\" followed by its "
                "line families.");
        // AutoCAD does not read a last line that has no line end after it;
        // hence the common advice to end a pattern file with an empty line.
        if (target_ == CheckTarget::AutoCad && lastFamily != 0 && !lastFamilyEnded)
            Add(CheckLevel::TargetNote, lastFamily, families_,
                "AutoCAD: the file ends without a line end after this line family, and AutoCAD "
                "skips a last line that is not ended: end the file with an empty line.");
        // In line order; within one line errors, then warnings, then notes.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const CheckFinding& a, const CheckFinding& b) {
                             return a.line != b.line ? a.line < b.line : a.level < b.level;
                         });
        return std::move(findings_);
    }

private:
    void Add(CheckLevel level, std::size_t line, std::size_t family, std::string text) {
        findings_.push_back(CheckFinding{level, line, family, std::move(text)});
    }

    // Empty lines between the name line and a line family: FreeCAD (0.20,
    // TechDraw's PAT reader) takes every line after the name that is not a
    // comment as a line family, and an empty line of a CR LF file (a lone CR
    // to it) as a family of zeros: lines 1 unit apart at angle 0, covering
    // the face.
    void WarnEmptyLines() {
        for (std::size_t number : emptyLines_)
            Add(CheckLevel::Warning, number, 0,
                "An empty line inside pattern " + Quoted(name_) +
                    ": FreeCAD reads it as one more line family (angle 0, lines 1 unit apart) "
                    "that covers the hatch. Leave it out, or make it a comment line (\";\").");
        emptyLines_.clear();
    }

    // The units and type lines are comments to most readers, but AutoCAD
    // and Revit read them and know only these values; for every target.
    void CheckUnitsAndType(std::size_t lineNumber, std::string_view text) {
        const std::optional<PatHeaderLine> header = ReadPatHeaderLine(text);
        if (!header || header->kind == PatHeaderKind::Version)
            return;
        const bool units = header->kind == PatHeaderKind::Units;
        const std::string value = units ? UnitsText(text) : TypeText(text);
        if (units ? IsKnownUnits(value) : IsKnownType(value))
            return;
        Add(CheckLevel::TargetNote, lineNumber, 0,
            std::string("AutoCAD and Revit do not know the ") + (units ? "units " : "type ") +
                Quoted(value) + (units ? "; they take INCH or MM." : "; they take MODEL or DRAFTING."));
    }

    void StartPattern(const PatFileLine& line, std::string_view text) {
        inPattern_ = true;
        seenPattern_ = true;
        families_ = 0;
        patternLine_ = line.number;
        patternFamilies_.clear();
        emptyLines_.clear();
        const NameLineParts parts = SplitNameText(text.substr(1));
        name_ = std::string(parts.name);
        // ezdxf (0.18, ezdxf/tools/pattern.py, PatternFileCompiler) splits the
        // name line at its first comma and refuses the file when there is
        // none; FreeCAD (0.20, TechDraw's PAT reader) takes the name up to the
        // comma, and without one keeps the CR of a CR LF line end in it.
        if (!parts.hasComma)
            Add(CheckLevel::Warning, line.number, 0,
                "The name line of pattern " + Quoted(name_) +
                    " has no description after a comma: ezdxf refuses the file, and FreeCAD "
                    "does not find the pattern by its name. Write \"*NAME, DESCRIPTION\".");
        if (target_ == CheckTarget::AutoCad) {
            CheckLineLength(line, false);
            CheckAutoCadName(line.number);
        }
    }

    void EndPattern() {
        if (inPattern_ && families_ == 0)
            Add(CheckLevel::Error, patternLine_, 0,
                "Pattern " + Quoted(name_) +
                    " has no line family: it draws nothing, and readers refuse or skip it.");
        if (inPattern_ && target_ == CheckTarget::FreeCad)
            for (std::size_t number : emptyLines_)
                Add(CheckLevel::TargetNote, number, 0,
                    "FreeCAD: an empty line after pattern " + Quoted(name_) +
                        " (the end of the file included, until the next pattern) reads as one "
                        "more line family of zeros, which covers the hatch.");
        emptyLines_.clear();
        if (inPattern_)
            CheckSegmentCount();
        inPattern_ = false;
    }

    // The segments FreeCAD draws over a square face of 3 by 3 of the
    // pattern's repeats (or, when it has none, its default view), counted
    // from the families' numbers: FreeCAD draws every line that crosses the
    // face, at least one segment each even where no dash falls on it, and a
    // dashed family (area / (offset x dash period)) dash lists of its pen-down
    // and dot entries. A family of dense lines with long gaps (the exact
    // level's families of arcs read as chords) reaches the limit by its lines.
    void CheckSegmentCount() {
        if (patternFamilies_.empty())
            return;
        double area = 0;
        if (const std::optional<PatternRepeat> repeat = FindPatternRepeat(patternFamilies_)) {
            area = 9 * std::fabs(repeat->ax * repeat->by - repeat->ay * repeat->bx);
        } else {
            const Rect view = DefaultView(patternFamilies_);
            area = (view.x1 - view.x0) * (view.y1 - view.y0);
        }
        double segments = 0;
        for (const LineFamily& family : patternFamilies_)
            segments += FreeCadSegmentsOverFace(family, area);
        if (segments > kFreeCadMaxSegments)
            Add(CheckLevel::Warning, patternLine_, 0,
                "Pattern " + Quoted(name_) + " draws about " + std::to_string(static_cast<long long>(segments)) +
                    " segments over a face of 3 by 3 repeats; FreeCAD stops at " +
                    std::to_string(static_cast<long long>(kFreeCadMaxSegments)) +
                    " (\"PAT segment count exceeded\") and leaves the rest of the hatch empty.");
    }

    void CheckAutoCadName(std::size_t lineNumber) {
        if (name_.empty()) {
            Add(CheckLevel::TargetNote, lineNumber, 0,
                "AutoCAD: the pattern has no name, so it cannot be chosen by name.");
            return;
        }
        bool blank = false;
        std::string others;
        for (char c : name_) {
            const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                 (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '$';
            if (c == ' ')
                blank = true;
            else if (!allowed && others.find(c) == std::string::npos)
                others += c;
        }
        const char first = name_.front();
        const bool goodStart = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') ||
                               (first >= '0' && first <= '9');
        if (blank || !others.empty() || !goodStart) {
            std::string text = "AutoCAD: a pattern name holds only letters, digits, \"_\", \"-\" and "
                               "\"$\" and begins with a letter or a digit; " +
                               Quoted(name_) + " holds ";
            std::string what;
            if (blank)
                what = "blanks";
            if (!others.empty())
                what += (what.empty() ? "" : " and ") + Quoted(others);
            if (what.empty())
                what = "a first character " + Quoted(std::string(1, first));
            text += what + ". Rename it (and its file) before loading it into AutoCAD.";
            if (blank)
                text += " The brick tab names its patterns after the bonds, with blanks: this "
                        "layout is the program's own.";
            Add(CheckLevel::TargetNote, lineNumber, 0, std::move(text));
        }
        if (name_.size() > kAutoCadNameLength)
            Add(CheckLevel::TargetNote, lineNumber, 0,
                "AutoCAD: pattern names have at most " + std::to_string(kAutoCadNameLength) +
                    " characters; this one has " + std::to_string(name_.size()) + ".");
    }

    void CheckLineLength(const PatFileLine& line, bool programLayout) {
        if (line.raw.size() <= kAutoCadLineLength)
            return;
        std::string text = "AutoCAD: a line of a pattern file holds at most " +
                           std::to_string(kAutoCadLineLength) + " characters; this one has " +
                           std::to_string(line.raw.size()) + ", and AutoCAD may cut it.";
        if (programLayout)
            text += " The figure tab writes its line families with ten decimals: this layout is "
                    "the program's own.";
        Add(CheckLevel::TargetNote, line.number, families_, std::move(text));
    }

    void CheckFamily(const PatFileLine& line, std::string_view text) {
        const std::size_t n = line.number;
        const std::string family = "Line family " + std::to_string(families_);
        // Every reader takes the numbers ScanReaderNumber takes. Anything
        // else ("--10.000", "1,5" cut in two by the field comma, "12mm")
        // some reader refuses or misreads.
        const FamilyFields fields = ReadFamilyFields(text);
        const std::size_t count = fields.count;
        std::vector<double> values(count, 0.0);
        bool allNumbers = true;
        bool tenDecimals = true;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view field = fields[i].value;
            tenDecimals = tenDecimals && HasTenDecimals(field);
            values[i] = fields[i].number.value;
            switch (fields[i].number.kind) {
            case FieldNumber::Number: break;
            case FieldNumber::Empty:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_, family + ": " + FamilyFieldName(i) + " is empty.");
                findings_.back().field = i + 1;
                break;
            case FieldNumber::NotFinite:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_,
                    family + ": " + FamilyFieldName(i) + " is not a finite number: " + Quoted(field) + ".");
                findings_.back().field = i + 1;
                break;
            case FieldNumber::NotANumber:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_,
                    family + ": " + FamilyFieldName(i) + " is no number a reader takes: " +
                        Quoted(field) + ".");
                findings_.back().field = i + 1;
                break;
            }
        }
        if (count < 5)
            Add(CheckLevel::Error, n, families_,
                family + " has " + std::to_string(count) +
                    (count == 1 ? " field" : " fields") +
                    "; a line family needs at least 5: angle, origin x, origin y, shift and offset.");
        if (target_ == CheckTarget::AutoCad)
            CheckLineLength(line, tenDecimals && count >= 5);
        if (!allNumbers || count < 5)
            return;

        const double offset = values[4];
        const std::vector<double> dashes(values.begin() + 5, values.end());
        bool drawn = false, dot = false;
        double total = 0;
        for (double d : dashes) {
            drawn = drawn || d >= 0;
            dot = dot || d == 0;
            total += std::fabs(d);
        }
        if (offset == 0)
            Add(CheckLevel::Warning, n, families_,
                family + " has offset 0: all its lines lie on top of each other, so it draws a "
                         "single line.");
        else if (std::fabs(offset) * kMaxHatchLines < kReferenceWidth)
            Add(CheckLevel::Warning, n, families_,
                family + " is so dense that readers refuse it or crawl: its lines lie " +
                    Shown(std::fabs(offset)) + " apart, so a hatch 10000 units wide (10 m in "
                    "millimetres) holds more than 1000000 of them, the most AutoCAD draws in one "
                    "hatch (HPMAXLINES).");
        if (!dashes.empty() && !drawn)
            Add(CheckLevel::Warning, n, families_,
                family + " draws nothing: its dash list holds only gaps (negative lengths).");
        else if (!dashes.empty() && total == 0)
            Add(CheckLevel::Warning, n, families_,
                family + ": the lengths of its dash list add up to 0, so the dashes do not "
                         "repeat along the line, and readers disagree on what it draws (a solid "
                         "line, dots or nothing).");

        LineFamily read;
        read.angle = values[0];
        read.x = values[1];
        read.y = values[2];
        read.shift = values[3];
        read.offset = values[4];
        read.dashes = dashes;
        patternFamilies_.push_back(read);
        CheckReaders(n, family, read);

        if (target_ == CheckTarget::Revit) {
            // Revit's import of fill pattern files refuses a family whose
            // lines are 0 apart and leaves out dots (pen-down length 0):
            // Revit Help, "Fill Pattern Files".
            if (offset == 0)
                Add(CheckLevel::TargetNote, n, families_,
                    "Revit: a line family with offset 0 is refused; Revit will not load this "
                    "pattern.");
            if (dot)
                Add(CheckLevel::TargetNote, n, families_,
                    "Revit: dots (dash length 0) are left out; the dots of line family " +
                        std::to_string(families_) + " will not show.");
        }
    }

    // What breaks ezdxf and FreeCAD in one family, and their notes.
    void CheckReaders(std::size_t n, const std::string& family, const LineFamily& f) {
        const double period = DashPeriod(f.dashes);
        bool dot = false, drawn = false;
        for (double d : f.dashes) {
            dot = dot || d == 0;
            drawn = drawn || d >= 0;
        }
        const double offset = std::fabs(f.offset);
        const bool dashed = !f.dashes.empty() && period > 0 && drawn;
        if (dashed && offset > 0) {
            const double move = kEzdxfDistanceRounding * std::fabs(f.shift) / offset;
            const double repeat = std::sqrt(period * offset);
            const std::string where = family + ": ezdxf places each line at its distance rounded "
                                               "to 4 decimals, which moves the dashes by up to " +
                                      Shown(move) + " along the lines (delta-x / delta-y x 0.00005), ";
            const double ratio = std::fabs(f.shift) / offset;
            if (EzdxfMovesDashes(f))
                Add(CheckLevel::Warning, n, families_,
                    where + "more than a thousandth of the family's repeat (" + Shown(repeat) + "). " +
                        (std::fabs(f.shift) > period / 2 * (1 + 1e-9)
                             ? "Write delta-x reduced by whole dash periods (" + Shown(period) +
                                   ") into the half period either side of 0."
                             : std::string("Its delta-x is already within half a dash period (") +
                                   Shown(period) +
                                   "): only a family that repeats after fewer lines moves less."));
            else if (target_ == CheckTarget::Ezdxf && ratio > kEzdxfNotedRatio * repeat)
                Add(CheckLevel::TargetNote, n, families_,
                    where + "more than a millionth of the family's repeat (" + Shown(repeat) + ").");
        }
        if (target_ == CheckTarget::Ezdxf && f.offset != 0 && offset < kEzdxfMinLineDistance)
            Add(CheckLevel::TargetNote, n, families_,
                "ezdxf: lines less than 0.0001 apart are refused (\"hatching lines are too "
                "narrow\"); " + family + " is not drawn.");
        if (target_ == CheckTarget::FreeCad)
            CheckFreeCad(n, family, f);
    }

    // What FreeCAD 0.20 (TechDraw's geometric hatch) misplaces, measured
    // with its own reader on faces near and far from the view's centre.
    void CheckFreeCad(std::size_t n, const std::string& family, const LineFamily& f) {
        const FreeCadFaults faults = FreeCadFaultsOf(f);
        std::string what;
        const auto add = [&what](const std::string& text) {
            what += (what.empty() ? "" : "; ") + text;
        };
        if (faults.negativeOffset)
            add("its delta-y is negative, and FreeCAD draws stray strokes");
        if (faults.reversedDashes)
            add("its angle (" + Shown(f.angle) +
                ") lies outside 0 to 180, and FreeCAD lays its dashes the other way along the lines");
        if (faults.flippedShift)
            add("FreeCAD applies its delta-x (" + Shown(f.shift) +
                ") with the opposite sign at any angle but 0, so its dashes are out of place");
        if (!what.empty()) {
            std::string text = "FreeCAD: " + family + " is drawn wrong: " + what + ". ";
            if (FreeCadLayoutMends(faults))
                text += "Written for FreeCAD (Write for: FreeCAD, --target freecad), the same "
                        "lines are laid out in a form FreeCAD draws right.";
            else
                text += "The FreeCAD layout cannot mend it: its dashes repeat only after more "
                        "than " + std::to_string(kFreeCadMaxSplit) + " lines.";
            Add(CheckLevel::Warning, n, families_, std::move(text));
        }
        if (faults.dots)
            Add(CheckLevel::TargetNote, n, families_,
                "FreeCAD: a dot (dash length 0) is drawn as a dash " + Shown(kFreeCadDotLength) +
                    " units long, and each one lengthens the dash list by as much; " + family +
                    " has dots." +
                    (faults.dotsMended
                         ? " Written for FreeCAD (Write for: FreeCAD, --target freecad), each dot is a "
                           "dash " + FormatShortNumber(kFreeCadDotDash, 10) +
                               " long, which FreeCAD draws in place."
                         : ""));
    }

    CheckTarget target_;
    std::vector<CheckFinding> findings_;
    std::vector<LineFamily> patternFamilies_;
    std::vector<std::size_t> emptyLines_;
    bool inPattern_ = false;
    bool seenPattern_ = false;
    std::size_t families_ = 0;
    std::size_t patternLine_ = 0;
    std::string name_;
};

}  // namespace

bool EzdxfMovesDashes(const LineFamily& family) {
    const double period = DashPeriod(family.dashes);
    bool drawn = false;
    for (double d : family.dashes)
        drawn = drawn || d >= 0;
    const double offset = std::fabs(family.offset);
    if (family.dashes.empty() || !(period > 0) || !drawn || !(offset > 0))
        return false;
    const double repeat = std::sqrt(period * offset);
    return std::fabs(family.shift) / offset > kEzdxfWarnedRatio * repeat;
}

double FreeCadSegmentsOverFace(const LineFamily& family, double area) {
    const double offset = std::fabs(family.offset);
    if (!(offset > 0))
        return 0;
    const double period = DashPeriod(family.dashes);
    double drawn = 0;
    for (double d : family.dashes)
        drawn += d >= 0 ? 1 : 0;
    const double radians = family.angle * std::numbers::pi / 180;
    const double lines =
        std::sqrt(area) * (std::fabs(std::cos(radians)) + std::fabs(std::sin(radians))) / offset;
    if (family.dashes.empty() || !(period > 0))
        return lines;
    return std::max(lines, area / (offset * period) * drawn);
}

std::vector<CheckFinding> CheckPatternText(std::string_view bytes, CheckTarget target) {
    return Checker(target).Run(bytes);
}

std::vector<CheckFinding> CheckPatternLines(const std::vector<std::string>& lines, CheckTarget target) {
    return CheckPatternText(PatFileBytes(lines), target);
}

bool HasCheckError(const std::vector<CheckFinding>& findings) {
    for (const CheckFinding& finding : findings)
        if (finding.level == CheckLevel::Error)
            return true;
    return false;
}

const char* CheckLevelName(CheckLevel level) {
    switch (level) {
    case CheckLevel::Error: return "error";
    case CheckLevel::Warning: return "warning";
    case CheckLevel::TargetNote: return "note";
    }
    return "note";
}

}  // namespace quiltmark
