/*
 * Writes a figure model as the lines of a coordinate list, reads such a list's bytes back into a
 * model, and builds the message boxes the window shows around saving and opening. Reading
 * classifies each line. Header lines set the tile and texts only until the first data line. Each
 * data line fills the grid's last row and appends a fresh one. At the end that trailing empty row
 * is dropped and the rows are clipped to the tile.
 */
#include "core/figure/coordinate_list.h"

#include "core/figure/tile_clip.h"
#include "core/figure/tile_size.h"
#include "core/numbers.h"
#include "core/pat/name_header_lines.h"
#include "core/pat_layout.h"
#include "core/text/text_lines.h"
#include "core/text/translatable.h"

namespace quiltmark {
namespace {

enum class LineKind { Size, Units, Name, Type, Comment, Data, Other };

// The order of tests matters: the size and units tests come before the ";;" comment test, and the
// name test comes before the type test. An empty line, or one starting with ";" that matches no
// header, is Other.
LineKind Classify(std::string_view line) {
    // At least 8 characters: the 7 of ";%SIZE=" and one more.
    if (line.size() >= 8 && StartsWithUpper(line, ";%SIZE="))
        return LineKind::Size;
    if (IsUnitsLine(line))
        return LineKind::Units;
    if (line.size() >= 2 && line[0] == '*')
        return LineKind::Name;
    if (IsTypeLine(line))
        return LineKind::Type;
    if (line.size() >= 2 && line[0] == ';' && line[1] == ';')
        return LineKind::Comment;
    if (!line.empty() && line[0] != ';' && line[0] != '*')
        return LineKind::Data;
    return LineKind::Other;
}

// The item of a comma list at `index` (0-based); empty when there are fewer.
std::string_view CommaItem(std::string_view text, std::size_t index) {
    // Skips `index` commas: in "1,2,3" index 1 gives "2", and index 3 gives empty because a third
    // comma is missing; the last item runs to the end.
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return {};
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

FigureMessage Warning(std::string text) {
    return FigureMessage{FigureMessage::Box::Warning, "", std::move(text)};
}

}  // namespace

std::vector<std::string> CoordinateListLines(const FigureModel& figure) {
    std::vector<std::string> lines;
    // Four header lines come before the rows.
    lines.reserve(figure.rows.size() + 4);
    lines.push_back(";%SIZE=" + TileSideText(figure.tileWidth) + "," + TileSideText(figure.tileHeight));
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
    return FigureMessage{FigureMessage::Box::Question, QT_TRANSLATE_NOOP("Core", "Question"),
                         std::string(QT_TRANSLATE_NOOP("Core", "File already exists Overwrite?")) + "\r" +
                             std::string(fullPath)};
}

FigureMessage ListNotErasedWarning() { return Warning(QT_TRANSLATE_NOOP("Core", "File can not be erased")); }

FigureMessage ListSaveFailedWarning(std::string_view reason) { return Warning(std::string(reason)); }

FigureMessage NotACoordinateList(std::string_view path) {
    return {FigureMessage::Box::Error, QT_TRANSLATE_NOOP("Core", "Open"),
            "\"" + std::string(path) +
                "\" is not a coordinate list: it has no ;%SIZE= line with the tile's width and height. "
                "The figure stays as it was."};
}

FigureMessage OpenListQuestion() {
    return FigureMessage{FigureMessage::Box::Question, QT_TRANSLATE_NOOP("Core", "Open"),
                         QT_TRANSLATE_NOOP("Core", "Open list and drop current figure?")};
}

CoordinateListRead ReadCoordinateList(std::string_view bytes, FigureModel& figure) {
    CoordinateListRead result;
    // The data branch writes into rows.back(), so an empty grid is reset first.
    if (figure.rows.empty())
        ResetFigureRows(figure);

    bool dataStarted = false;
    LineReader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        const LineKind kind = Classify(line);
        if (!dataStarted) {
            if (kind == LineKind::Size) {
                // substr(7) skips ";%SIZE="; the rest is upper-cased before the two items are
                // read.
                const std::string sizes = UpperAscii(line.substr(7));
                const auto width = ReadTileSide(CommaItem(sizes, 0));
                // A bad width or height returns at once: completed stays false, and whatever the
                // model already took from earlier lines stays, unclipped and with its trailing
                // row.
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
                // Each size line before the data resets the grid again, so only the last one
                // counts.
                ResetFigureRows(figure);
                result.newFigure = true;
                continue;
            }
            if (kind == LineKind::Units) {
                figure.units = UnitsText(line);
                continue;
            }
            if (kind == LineKind::Name) {
                // The whole text after the "*": a description stays in the name.
                figure.name = std::string(ReadNameLine(line)->text);
                continue;
            }
            if (kind == LineKind::Type) {
                figure.type = TypeText(line);
                continue;
            }
        }
        if (kind == LineKind::Data) {
            // The last row is always the empty row appended after the previous data line. Items
            // past the fourth are ignored, and missing ones leave the cell empty.
            FigureRow& row = figure.rows.back();
            for (std::size_t i = 0; i < 4; ++i)
                row[i] = std::string(Trim(CommaItem(line, i), TrimSet::Spaces));
            figure.rows.emplace_back();
            dataStarted = true;
            ++result.dataLines;
            continue;
        }
        // A name line after the data stops reading. The rows read so far are still completed
        // below.
        if (kind == LineKind::Name) {
            result.outcome = CoordinateListRead::Outcome::SecondPattern;
            result.message = FigureMessage{FigureMessage::Box::Error, kSecondPatternCaption,
                                           kSecondPatternText};
            break;
        }
        // Comments, other lines and header lines after the data are ignored.
    }

    // Removes the empty row appended after the last data line.
    RemoveLastFigureRow(figure);
    // Without a tile (no figure yet, and no size line) there is nothing to
    // clip to: the rows are kept as read instead of being lost.
    if (figure.tileWidth > 0 && figure.tileHeight > 0)
        ClipFigureRows(figure);
    result.completed = true;
    return result;
}

}  // namespace quiltmark
