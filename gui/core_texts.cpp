/*
 * Translates the messages the core builds into the window's language, one line at a time.
 * Templates() turns each core template into an anchored regular expression once, and records which
 * "%N" place each capture group fills. TranslatedLine tries three things in turn: a translation of
 * the whole line, then each template in order, then the part of a question line before its
 * carriage return. A template match is filled again from the translated template by Fill, with
 * each captured value passed through TranslatedValue. CoreMessage splits the message on newlines
 * and joins the translated lines back together.
 */
#include "gui/core_texts.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "core/bricks/brick_generator.h"
#include "core/figure/draw_tool.h"
#include "core/figure/figure_writer.h"
#include "core/figure/written_family.h"
#include "core/freelines/free_line_file.h"
#include "core/grid/unreadable_cells.h"

namespace quiltmark {
namespace {

// Every template the core fills for a message the window shows.
constexpr const char* kCoreTemplates[] = {
    kFigureTileRefusalText, kNoSolutionLineText,     kNoLengthLineText,        kDeviationLineText,
    kWrittenMissLineText,   kNegativeHeadJointText,  kNegativeBedJointText,    kUnreadableCellLineText,
    kDroppedDashesText,     kDroppedDashesRowText,   DrawTool::kLengthReadoutText, DrawTool::kAngleReadoutText,
};

struct Template {
    const char* text;
    QRegularExpression pattern;  // the filled template, one group per place
    std::vector<int> places;     // the place ("%N", N - 1) of each group
};

// Built once, on the first call. The literal text between places is escaped, so characters such as
// "." or "(" match only themselves, and each place becomes a lazy group. For example, a template
// "%2 of %1" gives two groups with places {1, 0}, so the first captured text fills values[1].
const std::vector<Template>& Templates() {
    static const std::vector<Template> templates = [] {
        std::vector<Template> made;
        // A place is "%" followed by one digit from 1 to 9; it maps to index 0 to 8.
        const QRegularExpression place(QStringLiteral("%([1-9])"));
        for (const char* text : kCoreTemplates) {
            const QString source = QString::fromUtf8(text);
            QString pattern = QStringLiteral("^");
            std::vector<int> places;
            qsizetype from = 0;
            for (auto match = place.globalMatch(source); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                pattern += QRegularExpression::escape(source.mid(from, found.capturedStart() - from)) +
                           QStringLiteral("(.*?)");
                places.push_back(found.captured(1).toInt() - 1);
                from = found.capturedEnd();
            }
            pattern += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
            made.push_back({text, QRegularExpression(pattern), std::move(places)});
        }
        return made;
    }();
    return templates;
}

// `text` with every "%N" replaced by values[N - 1], in one pass, so that a
// value holding "%2" stays as it is.
QString Fill(const QString& text, const QStringList& values) {
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            // "%3" gives place 2. When the list has fewer values than that, the "%" and its digit
            // are copied as they stand.
            const qsizetype place = text[i + 1].unicode() - '1';
            if (place < values.size()) {
                filled += values[place];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

// TranslatedValue and TranslatedLine call each other, so TranslatedLine is declared first.
QString TranslatedLine(const QString& line);

// A value filled into a template: a marked text (a column's name), a list of
// them separated by ", " (rows named by a template), or as it stands.
QString TranslatedValue(const QString& value) {
    const QByteArray bytes = value.toUtf8();
    const QString whole = CoreText(bytes.constData());
    // The whole value is kept when it has a translation of its own or holds no ", ". Otherwise
    // each comma-separated part is translated as a line of its own, so that the rows in a list are
    // each translated.
    if (whole != value || !value.contains(QStringLiteral(", ")))
        return whole;
    QStringList parts = value.split(QStringLiteral(", "));
    for (QString& part : parts)
        part = TranslatedLine(part);
    return parts.join(QStringLiteral(", "));
}

QString TranslatedLine(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    const QString whole = CoreText(bytes.constData());
    if (whole != line)
        return whole;
    // The first template that matches wins, so the order of kCoreTemplates decides between two
    // templates that could match the same line.
    for (const Template& made : Templates()) {
        const QRegularExpressionMatch match = made.pattern.match(line);
        if (!match.hasMatch())
            continue;
        // Nine slots, so every place from %1 to %9 is a valid index; a slot whose place has no
        // group stays empty.
        QStringList values(9);
        for (std::size_t g = 0; g < made.places.size(); ++g)
            values[made.places[g]] = TranslatedValue(match.captured(static_cast<int>(g) + 1));
        return Fill(CoreText(made.text), values);
    }
    // For a marked text, a carriage return and a file name, only the text before the return goes
    // through CoreText; the return and the name are kept unchanged.
    const qsizetype returnAt = line.indexOf(QLatin1Char('\r'));
    if (returnAt >= 0)
        return CoreText(line.left(returnAt).toUtf8().constData()) + line.mid(returnAt);
    return line;
}

}  // namespace

QString CoreMessage(const std::string& message) {
    QStringList lines = QString::fromStdString(message).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = TranslatedLine(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quiltmark
