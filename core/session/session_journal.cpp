/*
 * Saves a Session as text and reads it back: a header line, then one "key value" line per field,
 * then an end line. Values are escaped so that each stays on one line, and grid rows are escaped
 * cells joined by tabs. WriteSessionText writes the keys in a fixed order through Writer.
 * ReadSessionText takes them in any order, sends each to the session field it names, refuses a
 * value that does not read by naming its line, and requires the end line.
 */
#include "core/session/session_journal.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>

#include "core/figure/tile_size.h"
#include "core/text/text_lines.h"

namespace quiltmark {
namespace {

constexpr std::string_view kHeader = "quiltmark journal 1";
constexpr std::string_view kEnd = "end";
// Indexed by SessionTab's value: these give the tab key's value and the prefix of each per-tab
// document, modified and pattern-file key.
constexpr std::array<const char*, kSessionTabs> kTabKeys = {"figure", "lines", "brick"};

// Backslash, tab, newline and carriage return become two-character escapes, so a value fits on one
// line and a tab inside a cell cannot be taken for the cell separator; a tab between a and b is
// written as a, backslash, t, b.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes Escape; false for a backslash at the very end or one followed by anything but the four
// letters Escape writes. out is cleared first, so after a failure it holds a partial value.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// Cells joined by tabs, each escaped.
template <typename Cells>
std::string Row(const Cells& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? "\t" : "") + Escape(cells[i]);
    return out;
}

// Needs exactly cells.size() cells: every cell but the last must end at a tab, and the last must
// hold none. With 3 cells, a<TAB>b fails at the second cell (no tab), and a<TAB>b<TAB>c<TAB>d
// fails at the third (a tab is left).
template <typename Cells>
bool ReadRow(std::string_view text, Cells& cells) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t tab = text.find('\t', start);
        const bool last = i + 1 == cells.size();
        if (last != (tab == std::string_view::npos))
            return false;  // too few or too many cells
        if (!Unescape(text.substr(start, last ? std::string_view::npos : tab - start), cells[i]))
            return false;
        start = tab + 1;
    }
    return true;
}

// The whole text must be the number: from_chars stops at the first character it cannot take, so a
// trailing space or letter leaves end short and fails, and so does an empty text.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The header line comes with construction, each Put adds one "key value" line, and Finish adds the
// end line and moves the text out, so Finish is called once and last.
class Writer {
public:
    void Put(std::string_view key, std::string_view value) {
        text_ += key;
        text_ += ' ';
        text_ += value;
        text_ += '\n';
    }
    void Text(std::string_view key, std::string_view value) { Put(key, Escape(value)); }
    std::string Finish() {
        text_ += kEnd;
        text_ += '\n';
        return std::move(text_);
    }

private:
    std::string text_ = std::string(kHeader) + "\n";
};

}  // namespace

// Compares every FigureModel field the journal writes exactly, tile sides included, with no
// tolerance.
bool SameFigureDocument(const FigureModel& a, const FigureModel& b) {
    return a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight && a.units == b.units &&
           a.name == b.name && a.type == b.type && a.rows == b.rows;
}

std::string WriteSessionText(const Session& session) {
    Writer out;
    // shown is used as an index into kTabKeys, so it must be one of the kSessionTabs values.
    out.Put("tab", kTabKeys[static_cast<std::size_t>(session.shown)]);

    const FigureModel& figure = session.figure.figure;
    // Both sides go on one line with a space between them; the reader splits them at the first
    // space.
    out.Put("figure.tile", TileSideText(figure.tileWidth) + " " + TileSideText(figure.tileHeight));
    out.Text("figure.units", figure.units);
    out.Text("figure.name", figure.name);
    out.Text("figure.type", figure.type);
    out.Put("figure.accuracy", std::to_string(session.figure.accuracy));
    out.Text("figure.picture", session.figure.picture);
    // One line per row, in order; the reader appends the rows in the order it reads them.
    for (const FigureRow& row : figure.rows)
        out.Put("figure.row", Row(row));

    out.Text("lines.units", session.lines.units);
    out.Text("lines.name", session.lines.name);
    out.Text("lines.type", session.lines.type);
    for (const FreeLineRow& row : session.lines.rows)
        out.Put("lines.row", Row(row));

    const BrickSession& brick = session.brick;
    out.Text("brick.bond", brick.bond);
    out.Text("brick.length", brick.length);
    out.Text("brick.length-joint", brick.lengthPlusJoint);
    out.Text("brick.height", brick.height);
    out.Text("brick.height-joint", brick.heightPlusJoint);
    out.Text("brick.angle", brick.angle);
    out.Text("brick.name", brick.name);

    for (std::size_t tab = 0; tab < kSessionTabs; ++tab) {
        const std::string key = kTabKeys[tab];
        out.Text(key + ".document", session.documents[tab].path);
        out.Put(key + ".modified", session.documents[tab].modified ? "1" : "0");
        out.Text(key + ".pattern-file", session.patternFiles[tab]);
    }
    out.Text("figure.list-file", session.listFile);
    return out.Finish();
}

std::optional<Session> ReadSessionText(std::string_view text, std::string& error) {
    LineReader lines(text);
    std::string_view line;
    // The header must be the very first line, exactly.
    if (!lines.Next(line) || line != kHeader) {
        error = "it does not start with \"" + std::string(kHeader) + "\"";
        return std::nullopt;
    }
    Session session;
    // Only the journal's rows count: each row line appends to these grids, and a grid left empty
    // gets one row back at the end.
    session.figure.figure.rows.clear();
    session.lines.rows.clear();

    // The plain text values, by key.
    std::map<std::string_view, std::string*> texts = {
        {"figure.units", &session.figure.figure.units},
        {"figure.name", &session.figure.figure.name},
        {"figure.type", &session.figure.figure.type},
        {"figure.picture", &session.figure.picture},
        {"figure.list-file", &session.listFile},
        {"lines.units", &session.lines.units},
        {"lines.name", &session.lines.name},
        {"lines.type", &session.lines.type},
        {"brick.bond", &session.brick.bond},
        {"brick.length", &session.brick.length},
        {"brick.length-joint", &session.brick.lengthPlusJoint},
        {"brick.height", &session.brick.height},
        {"brick.height-joint", &session.brick.heightPlusJoint},
        {"brick.angle", &session.brick.angle},
        {"brick.name", &session.brick.name},
    };
    // Per-tab keys map to their tab index. These maps have std::string keys, so the lookups below
    // build a string from the key.
    std::map<std::string, std::size_t> documents, modified, patternFiles;
    for (std::size_t tab = 0; tab < kSessionTabs; ++tab) {
        documents[std::string(kTabKeys[tab]) + ".document"] = tab;
        modified[std::string(kTabKeys[tab]) + ".modified"] = tab;
        patternFiles[std::string(kTabKeys[tab]) + ".pattern-file"] = tab;
    }

    std::size_t number = 1;
    bool ended = false;
    while (lines.Next(line)) {
        ++number;
        // After the end line, only empty lines are allowed.
        if (ended) {
            if (!line.empty()) {
                error = "line " + std::to_string(number) + " follows the end";
                return std::nullopt;
            }
            continue;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        // The key ends at the first space; the value is the rest, and it may hold spaces
        // (figure.tile) or be empty.
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            error = "line " + std::to_string(number) + " holds no value";
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = line.substr(blank + 1);
        bool good = true;
        // A text key met twice keeps its last value. A key that no branch names leaves good true
        // and is skipped.
        if (auto it = texts.find(key); it != texts.end()) {
            good = Unescape(value, *it->second);
        } else if (key == "tab") {
            good = false;
            for (std::size_t tab = 0; tab < kSessionTabs; ++tab)
                if (value == kTabKeys[tab]) {
                    session.shown = static_cast<SessionTab>(tab);
                    good = true;
                }
        } else if (key == "figure.tile") {
            const std::size_t space = value.find(' ');
            // Two numbers split at the first space, each read whole and neither below 0; 0 itself
            // is accepted.
            good = space != std::string_view::npos &&
                   ReadNumber(value.substr(0, space), session.figure.figure.tileWidth) &&
                   ReadNumber(value.substr(space + 1), session.figure.figure.tileHeight) &&
                   session.figure.figure.tileWidth >= 0 && session.figure.figure.tileHeight >= 0;
        } else if (key == "figure.accuracy") {
            good = ReadNumber(value, session.figure.accuracy) && session.figure.accuracy >= -1;
        } else if (key == "figure.row") {
            // Each row line appends one row; a row that does not read fails the whole read.
            good = ReadRow(value, session.figure.figure.rows.emplace_back());
        } else if (key == "lines.row") {
            good = ReadRow(value, session.lines.rows.emplace_back());
        } else if (auto d = documents.find(std::string(key)); d != documents.end()) {
            good = Unescape(value, session.documents[d->second].path);
        } else if (auto m = modified.find(std::string(key)); m != modified.end()) {
            good = value == "0" || value == "1";
            // It is assigned even for a bad value; the failure below then discards the whole
            // session.
            session.documents[m->second].modified = value == "1";
        } else if (auto p = patternFiles.find(std::string(key)); p != patternFiles.end()) {
            good = Unescape(value, session.patternFiles[p->second]);
        }
        if (!good) {
            error = "line " + std::to_string(number) + " (" + std::string(key) + ") does not read";
            return std::nullopt;
        }
    }
    // A text without the end line is taken as cut short.
    if (!ended) {
        error = "it ends before its last line";
        return std::nullopt;
    }
    // Each grid keeps at least one row.
    if (session.figure.figure.rows.empty())
        session.figure.figure.rows.emplace_back();
    if (session.lines.rows.empty())
        session.lines.rows.emplace_back();
    return session;
}

}  // namespace quiltmark
