#include "core/figure/coordinate_list.h"

#include <cstdint>
#include <limits>

#include "core/figure/tile_clip.h"
#include "core/numbers.h"
#include "core/pat_layout.h"

namespace quiltmark {
namespace {

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

bool StartsWithUpper(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() && UpperCase(line.substr(0, prefix.size())) == prefix;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Lines end at CR, LF or CR LF; a last line without an end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

enum class LineKind { Size, Units, Name, Type, Comment, Data, Other };

LineKind Classify(std::string_view line) {
    if (line.size() >= 8 && StartsWithUpper(line, ";%SIZE="))
        return LineKind::Size;
    if (line.size() >= 9 && StartsWithUpper(line, ";%UNITS="))
        return LineKind::Units;
    if (line.size() >= 2 && line[0] == '*')
        return LineKind::Name;
    if (line.size() >= 8 && StartsWithUpper(line, ";%TYPE="))
        return LineKind::Type;
    if (line.size() >= 2 && line[0] == ';' && line[1] == ';')
        return LineKind::Comment;
    if (!line.empty() && line[0] != ';' && line[0] != '*')
        return LineKind::Data;
    return LineKind::Other;
}

// The item of a comma list at `index` (0-based); empty when there are fewer.
std::string_view CommaItem(std::string_view text, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return {};
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

// One size of a size line as a tile side: a number that rounds to 1 or more
// and fits the tile's 32-bit sides.
std::optional<std::int32_t> ReadTileSide(std::string_view item) {
    ParsedNumber number = ParseNumber(TrimBlanks(item));
    if (!number.ok)
        return std::nullopt;
    std::int64_t side = RoundHalfUp(number.value);
    if (side < 1 || side > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(side);
}

FigureMessage Warning(std::string text) {
    return FigureMessage{FigureMessage::Box::Warning, "", std::move(text)};
}

}  // namespace

std::vector<std::string> CoordinateListLines(const FigureModel& figure) {
    std::vector<std::string> lines;
    lines.reserve(figure.rows.size() + 4);
    lines.push_back(";%SIZE=" + std::to_string(figure.tileWidth) + "," +
                    std::to_string(figure.tileHeight));
    lines.push_back(";%UNITS=" + figure.units);
    lines.push_back("*" + figure.name);
    lines.push_back(";%TYPE=" + figure.type);
    for (const FigureRow& row : figure.rows)
        lines.push_back(row[0] + "," + row[1] + "," + row[2] + "," + row[3]);
    return lines;
}

std::string CoordinateListBytes(const FigureModel& figure) {
    return PatFileBytes(CoordinateListLines(figure));
}

FigureMessage OverwriteListQuestion(std::string_view fullPath) {
    return FigureMessage{FigureMessage::Box::Question, "Question",
                         "File already exists Overwrite?\r" + std::string(fullPath)};
}

FigureMessage ListNotErasedWarning() { return Warning("File can not be erased"); }

FigureMessage ListSaveFailedWarning(std::string_view reason) { return Warning(std::string(reason)); }

FigureMessage OpenListQuestion() {
    return FigureMessage{FigureMessage::Box::Question, "Open", "Open list and drop current figure?"};
}

CoordinateListRead ReadCoordinateList(std::string_view bytes, FigureModel& figure) {
    CoordinateListRead result;
    if (figure.rows.empty())
        ResetFigureRows(figure);

    bool dataStarted = false;
    for (std::string_view line : SplitLines(bytes)) {
        const LineKind kind = Classify(line);
        if (!dataStarted) {
            if (kind == LineKind::Size) {
                const std::string sizes = UpperCase(line.substr(7));
                const auto width = ReadTileSide(CommaItem(sizes, 0));
                if (!width) {
                    result.outcome = CoordinateListRead::Outcome::Failed;
                    result.message = Warning(kIncorrectXSize);
                    return result;
                }
                const auto height = ReadTileSide(CommaItem(sizes, 1));
                if (!height) {
                    result.outcome = CoordinateListRead::Outcome::Failed;
                    result.message = Warning(kIncorrectYSize);
                    return result;
                }
                figure.tileWidth = *width;
                figure.tileHeight = *height;
                ResetFigureRows(figure);
                result.newFigure = true;
                continue;
            }
            if (kind == LineKind::Units) {
                const std::string units = UpperCase(line.substr(8));
                if (units == "MM" || units == "INCH")
                    figure.units = units;
                continue;
            }
            if (kind == LineKind::Name) {
                figure.name = std::string(line.substr(1));
                continue;
            }
            if (kind == LineKind::Type) {
                const std::string type = UpperCase(line.substr(7));
                if (type == "MODEL" || type == "DRAFTING")
                    figure.type = type;
                continue;
            }
        }
        if (kind == LineKind::Data) {
            FigureRow& row = figure.rows.back();
            for (std::size_t i = 0; i < 4; ++i)
                row[i] = std::string(TrimBlanks(CommaItem(line, i)));
            figure.rows.emplace_back();
            dataStarted = true;
            ++result.dataLines;
            continue;
        }
        if (kind == LineKind::Name) {
            result.outcome = CoordinateListRead::Outcome::SecondPattern;
            result.message = FigureMessage{FigureMessage::Box::Error, kSecondPatternCaption,
                                           kSecondPatternText};
            break;
        }
        // Comments, other lines and header lines after the data are ignored.
    }

    RemoveLastFigureRow(figure);
    ClipFigureRows(figure);
    result.completed = true;
    return result;
}

}  // namespace quiltmark
