#include "core/pattern_check.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/pat_layout.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

// AutoCAD reads at most 80 characters of a line in a pattern file (AutoCAD
// Customization Guide, "Overview of Hatch Pattern Definitions").
constexpr std::size_t kAutoCadLineLength = 80;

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

struct TextLine {
    std::string_view text;  // without its line end
    std::size_t number = 0;
    bool ended = false;     // a line end follows
};

// The lines of the bytes, with whether a line end follows: only the last
// line can lack one.
std::vector<TextLine> SplitLines(std::string_view bytes) {
    std::vector<TextLine> lines;
    LineReader reader(bytes);
    for (std::string_view text; reader.Next(text);)
        lines.push_back(TextLine{text, lines.size() + 1, true});
    if (!lines.empty() && bytes.back() != '\r' && bytes.back() != '\n')
        lines.back().ended = false;
    return lines;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A number as it appears in the text: short values exactly, others with
// enough digits to tell them apart.
std::string Shown(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

enum class FieldState { Number, Empty, NotFinite, NotANumber };

// The power of ten of a number written without sign as digits, an optional
// point and an optional exponent: positive for 1 and above, 0 or less below.
long DecimalMagnitude(std::string_view body) {
    std::size_t i = 0;
    long whole = 0;          // digits before the point, leading zeros left out
    long zerosAfterPoint = 0;
    bool significant = false;
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
        significant = significant || body[i] != '0';
        whole += significant ? 1 : 0;
    }
    if (i < body.size() && body[i] == '.')
        for (++i; i < body.size() && body[i] == '0' && whole == 0; ++i)
            ++zerosAfterPoint;
    long exponent = 0;
    std::size_t e = body.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view text = body.substr(e + 1);
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        // Beyond any double either way: only the sign matters then.
        if (std::from_chars(text.data(), text.data() + text.size(), exponent).ec != std::errc())
            exponent = text.front() == '-' ? -100000 : 100000;
    }
    return whole > 0 ? whole + exponent : exponent - zerosAfterPoint;
}

// Every reader takes a plain decimal number: an optional sign, digits with at
// most one point, an optional exponent. Anything else ("--10.000", "1,5" cut
// in two by the field comma, "12mm") some reader refuses or misreads.
FieldState ReadField(std::string_view field, double& value) {
    if (field.empty())
        return FieldState::Empty;
    std::string_view body = field;
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);
    const std::string word = UpperAscii(body);
    if (word == "NAN" || word == "INF" || word == "INFINITY")
        return FieldState::NotFinite;
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9')
        ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return FieldState::NotANumber;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-'))
            ++j;
        std::size_t exponentDigits = 0;
        while (j < body.size() && body[j] >= '0' && body[j] <= '9')
            ++j, ++exponentDigits;
        if (exponentDigits == 0)
            return FieldState::NotANumber;
        i = j;
    }
    if (i != body.size())
        return FieldState::NotANumber;
    // from_chars reads with a point whatever the locale; it takes no "+".
    std::string_view digitsText = field.front() == '+' ? field.substr(1) : field;
    auto [end, ec] = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as 0 everywhere; too large is no finite number.
        if (DecimalMagnitude(body) > 0)
            return FieldState::NotFinite;
        value = 0;
        return FieldState::Number;
    }
    if (ec != std::errc() || end != digitsText.data() + digitsText.size())
        return FieldState::NotANumber;
    return std::isfinite(value) ? FieldState::Number : FieldState::NotFinite;
}

// Ten digits after the point: the figure tab's own form of a number.
bool HasTenDecimals(std::string_view field) {
    std::size_t point = field.find('.');
    return point != std::string_view::npos && field.size() - point - 1 == 10;
}

std::string FieldName(std::size_t index) {
    static const char* const kNames[] = {"angle", "origin x", "origin y", "shift", "offset"};
    if (index < 5)
        return "the " + std::string(kNames[index]) + " (field " + std::to_string(index + 1) + ")";
    return "dash length " + std::to_string(index - 4) + " (field " + std::to_string(index + 1) + ")";
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(Trim(line.substr(start), TrimSet::SpacesAndTabs));
            break;
        }
        fields.push_back(Trim(line.substr(start, comma - start), TrimSet::SpacesAndTabs));
        start = comma + 1;
    }
    // Readers allow one comma after the last field.
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

class Checker {
public:
    explicit Checker(CheckTarget target) : target_(target) {}

    std::vector<CheckFinding> Run(std::string_view bytes) {
        // A UTF-8 byte-order mark before the first line is no part of it.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        const std::vector<TextLine> lines = SplitLines(bytes);
        const TextLine* lastFamily = nullptr;
        for (const TextLine& line : lines) {
            std::string_view text = Trim(line.text, TrimSet::SpacesAndTabs);
            if (text.empty() || text.front() == ';' || StartsWithUpper(text, "%VERSION="))
                continue;
            if (text.front() == '*') {
                EndPattern();
                StartPattern(line, text);
                continue;
            }
            if (!inPattern_) {
                Add(CheckLevel::Error, line.number, 0,
                    "A line family before the first pattern name: a pattern starts with a line "
                    "\"*NAME\".");
                continue;
            }
            ++families_;
            CheckFamily(line, text);
            lastFamily = &line;
        }
        EndPattern();
        if (!seenPattern_)
            Add(CheckLevel::Error, 1, 0,
                "No pattern in this file: a pattern starts with a line \"*NAME\" followed by its "
                "line families.");
        // AutoCAD does not read a last line that has no line end after it;
        // hence the common advice to end a pattern file with an empty line.
        if (target_ == CheckTarget::AutoCad && lastFamily != nullptr && !lastFamily->ended)
            Add(CheckLevel::TargetNote, lastFamily->number, families_,
                "AutoCAD: the file ends without a line end after this line family, and AutoCAD "
                "skips a last line that is not ended: end the file with an empty line.");
        return std::move(findings_);
    }

private:
    void Add(CheckLevel level, std::size_t line, std::size_t family, std::string text) {
        findings_.push_back(CheckFinding{level, line, family, std::move(text)});
    }

    void StartPattern(const TextLine& line, std::string_view text) {
        inPattern_ = true;
        seenPattern_ = true;
        families_ = 0;
        patternLine_ = line.number;
        std::string_view rest = text.substr(1);
        std::size_t comma = rest.find(',');
        name_ = std::string(
            Trim(comma == std::string_view::npos ? rest : rest.substr(0, comma), TrimSet::SpacesAndTabs));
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
        inPattern_ = false;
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

    void CheckLineLength(const TextLine& line, bool programLayout) {
        if (line.text.size() <= kAutoCadLineLength)
            return;
        std::string text = "AutoCAD: a line of a pattern file holds at most " +
                           std::to_string(kAutoCadLineLength) + " characters; this one has " +
                           std::to_string(line.text.size()) + ", and AutoCAD may cut it.";
        if (programLayout)
            text += " The figure tab writes its line families with ten decimals: this layout is "
                    "the program's own.";
        Add(CheckLevel::TargetNote, line.number, families_, std::move(text));
    }

    void CheckFamily(const TextLine& line, std::string_view text) {
        const std::size_t n = line.number;
        const std::string family = "Line family " + std::to_string(families_);
        const std::vector<std::string_view> fields = SplitFields(text);
        std::vector<double> values(fields.size(), 0.0);
        bool allNumbers = true;
        bool tenDecimals = true;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            tenDecimals = tenDecimals && HasTenDecimals(fields[i]);
            switch (ReadField(fields[i], values[i])) {
            case FieldState::Number: break;
            case FieldState::Empty:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_, family + ": " + FieldName(i) + " is empty.");
                break;
            case FieldState::NotFinite:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_,
                    family + ": " + FieldName(i) + " is not a finite number: " + Quoted(fields[i]) + ".");
                break;
            case FieldState::NotANumber:
                allNumbers = false;
                Add(CheckLevel::Error, n, families_,
                    family + ": " + FieldName(i) + " is no number a reader takes: " +
                        Quoted(fields[i]) + ".");
                break;
            }
        }
        if (fields.size() < 5)
            Add(CheckLevel::Error, n, families_,
                family + " has " + std::to_string(fields.size()) +
                    (fields.size() == 1 ? " field" : " fields") +
                    "; a line family needs at least 5: angle, origin x, origin y, shift and offset.");
        if (target_ == CheckTarget::AutoCad)
            CheckLineLength(line, tenDecimals && fields.size() >= 5);
        if (!allNumbers || fields.size() < 5)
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

    CheckTarget target_;
    std::vector<CheckFinding> findings_;
    bool inPattern_ = false;
    bool seenPattern_ = false;
    std::size_t families_ = 0;
    std::size_t patternLine_ = 0;
    std::string name_;
};

}  // namespace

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
