/*
 * Converts between each tab's live state and the journal's session records, and between the whole
 * window and a Session. The capture functions read each tab's document state or figure. The
 * restore functions build a state and hand it to the tab's RestoreState or RestoreFigure.
 * RestoreSession first puts back the tab contents and the dialog file names, then selects the
 * shown tab, and restores the documents last, so that each unmodified document snapshots the
 * content just restored.
 */
#include "app/window/tab_sessions.h"

#include <QComboBox>
#include <QTabWidget>

#include "app/bricks/brick_tab.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "app/window/main_window.h"
#include "app/window/tab_documents.h"
#include "core/bricks/bonds.h"

namespace quiltmark {
namespace {

std::string Text(const QString& text) { return text.toStdString(); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The return after the switch is reached only for a value outside the enumerators, and it yields
// the figure page.
QWidget* PageOf(MainWindow& form, SessionTab tab) {
    switch (tab) {
    case SessionTab::Figure: return form.FigureTab;
    case SessionTab::Lines: return form.LinesTab;
    case SessionTab::Brick: return form.BrickPatternTab;
    }
    return form.FigureTab;
}

}  // namespace

BrickSession CaptureBrick(const BrickTab& tab) {
    const BrickState& state = tab.Document().State();
    BrickSession brick;
    // A bond chosen from the list is kept by its English name, the same in
    // every language of the window; typed text as it stands.
    brick.bond = state.bond >= 0 ? kBonds[static_cast<std::size_t>(state.bond)].englishName : state.typedBond;
    brick.length = state.stones.length;
    brick.lengthPlusJoint = state.stones.lengthPlusJoint;
    brick.height = state.stones.height;
    brick.heightPlusJoint = state.stones.heightPlusJoint;
    brick.angle = state.angle;
    brick.name = state.name;
    return brick;
}

LinesSession CaptureLines(const FreeLinesTab& tab) {
    const LinesState& state = tab.Document().State();
    LinesSession lines;
    lines.units = state.header.units;
    lines.name = state.header.name;
    lines.type = state.header.type;
    lines.rows = state.rows;
    return lines;
}

FigureSession CaptureFigure(const FreeFigureTab& tab) {
    FigureSession figure;
    figure.figure = tab.Figure();
    figure.accuracy = tab.Accuracy();
    figure.picture = Text(tab.BackgroundPicturePath());
    return figure;
}

void RestoreBrick(BrickTab& tab, const BrickSession& brick) {
    BrickState state;
    // The English name is tried first, then the exact, case-sensitive text of a list entry. Only
    // when both fail is the text kept as typed, and the bond stays negative.
    state.bond = BondIndexFromName(brick.bond);
    if (state.bond < 0) {
        // Typed text, or a bond's name in the list's language.
        state.bond = tab.BondList->findText(Text(brick.bond),
                                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (state.bond < 0)
            state.typedBond = brick.bond;
    }
    state.stones = {brick.length, brick.lengthPlusJoint, brick.height, brick.heightPlusJoint};
    state.angle = brick.angle;
    state.name = brick.name;
    tab.RestoreState(state);
}

void RestoreLines(FreeLinesTab& tab, const LinesSession& lines) {
    // Starts from the tab's current state, so header fields the journal left empty keep the values
    // now shown.
    LinesState state = tab.Document().State();
    state.rows = lines.rows;
    state.header.name = lines.name;
    // A value the journal left empty selects nothing: the one shown stays.
    if (!lines.units.empty())
        state.header.units = lines.units;
    if (!lines.type.empty())
        state.header.type = lines.type;
    tab.RestoreState(state);
}

void RestoreFigure(FreeFigureTab& tab, const FigureSession& figure) {
    tab.RestoreFigure(figure.figure, figure.accuracy);
    if (!figure.picture.empty())
        tab.OpenPictureFile(Text(figure.picture));
}

Session CaptureSession(MainWindow& form) {
    Session session;
    QWidget* shown = form.Tabs->currentWidget();
    // Each page is compared with the current widget; when none matches, session.shown keeps the
    // value a new Session starts with.
    for (SessionTab tab : {SessionTab::Figure, SessionTab::Lines, SessionTab::Brick}) {
        if (PageOf(form, tab) == shown)
            session.shown = tab;
        session.documents[static_cast<std::size_t>(tab)] = form.Documents().Document(tab);
    }
    session.figure = CaptureFigure(*form.FigureTab);
    session.lines = CaptureLines(*form.LinesTab);
    session.brick = CaptureBrick(*form.BrickPatternTab);
    // The order is figure, lines, brick, and RestoreSession reads patternFiles[0], [1] and [2] in
    // that same order.
    session.patternFiles = {Text(form.FigureSaveDialog.FileName()),
                            Text(form.LinesSaveDialog.FileName()), Text(form.BrickSaveDialog.FileName())};
    session.listFile = Text(form.SaveListDialog.FileName());
    return session;
}

void RestoreSession(MainWindow& form, const Session& session) {
    RestoreFigure(*form.FigureTab, session.figure);
    RestoreLines(*form.LinesTab, session.lines);
    RestoreBrick(*form.BrickPatternTab, session.brick);
    form.FigureSaveDialog.SetFileName(Text(session.patternFiles[0]));
    form.LinesSaveDialog.SetFileName(Text(session.patternFiles[1]));
    form.BrickSaveDialog.SetFileName(Text(session.patternFiles[2]));
    form.SaveListDialog.SetFileName(Text(session.listFile));
    // The page is selected before the documents are restored, so the ShowTitle of each Restore
    // titles the window for the tab now shown.
    form.Tabs->setCurrentWidget(PageOf(form, session.shown));
    // Documents come last, so each unmodified one snapshots the tab as just restored and starts
    // out unmodified.
    for (SessionTab tab : {SessionTab::Figure, SessionTab::Lines, SessionTab::Brick})
        form.Documents().Restore(tab, session.documents[static_cast<std::size_t>(tab)]);
}

}  // namespace quiltmark
