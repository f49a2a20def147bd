// The window's keyboard: every key command of the three tabs and the window
// in one table, the help pages' keyboard rows made from it, and the keys
// shown in the buttons' tooltips taken from the same commands.

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "app/bricks/brick_tab.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "app/window/main_window.h"
#include "app/window/string_grid.h"
#include "app/window/web_pages.h"

namespace quiltmark {
namespace {

// Widgets that edit text themselves: undo, redo and the delete keys act on
// their text, as in every editor.
bool EditsText(const QWidget* widget) {
    // A spin box counts as a text editor too, since it edits its value as text. qobject_cast of a
    // null widget gives null, so a null receiver is not an editor.
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// A key does nothing while its action is disabled, the same as the action's other controls.
void Trigger(QAction* action) {
    if (action->isEnabled())
        action->trigger();
}

}  // namespace

// Fills keyCommands_ with every command: owner, a name shared by the same command on other tabs,
// keys, help text, a condition on the receiving widget, and the action. Entries that share a name
// and keys differ in their condition, so on any one tab at most one of them holds.
void MainWindow::MakeKeyCommands() {
    // Copied into locals so that the lambdas below capture the tab pointers by value.
    FreeFigureTab* figure = FigureTab;
    FreeLinesTab* lines = LinesTab;
    BrickTab* brick = BrickPatternTab;
    // shown(tab) ignores the widget it is given and holds only while that tab is the current page.
    // For example, Ctrl+E with the lines tab shown runs only lines->CreateHatch.
    const auto shown = [this](QWidget* tab) { return [this, tab](QWidget*) { return Tabs->currentWidget() == tab; }; };
    // Undo, redo, the row keys and paste leave text fields and cell editors
    // to act on their own text, as in every editor.
    const auto shownOutsideText = [this](QWidget* tab) {
        // When the receiver edits text, Ctrl+Z in a line edit or spin box is left to that widget's
        // own undo.
        return [this, tab](QWidget* receiver) { return Tabs->currentWidget() == tab && !EditsText(receiver); };
    };
    // Holds only for that exact widget, not its children, so the lines tab's row keys need its
    // grid itself to be the receiver.
    const auto in = [](QWidget* target) { return [target](QWidget* receiver) { return receiver == target; }; };
    // The figure tab decides which widgets count as its coordinate grid and which as its canvas.
    const auto inFigureGrid = [figure](QWidget* receiver) { return figure->IsCoordinateGrid(receiver); };
    const auto onFigureCanvas = [figure](QWidget* receiver) { return figure->IsCanvas(receiver); };
    const QString createHatch = tr("Create Hatch on the tab that is shown");
    KeyCommands& k = keyCommands_;

    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    k.Add(figure, QStringLiteral("CreateHatchKey"), {ctrlE}, createHatch, shown(figure),
          [figure] { figure->CreateHatch(); });
    // Only the figure entry carries the help text; the lines and brick entries under the same name
    // pass an empty one.
    k.Add(lines, QStringLiteral("CreateHatchKey"), {ctrlE}, QString(), shown(lines),
          [lines] { lines->CreateHatch(); });
    k.Add(brick, QStringLiteral("CreateHatchKey"), {ctrlE}, QString(), shown(brick),
          [brick] { brick->CreateHatch(); });

    const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
    // On the figure tab Ctrl+S saves the coordinate list through SaveListAction; on the lines and
    // brick tabs it runs CreateHatch, as the help text says.
    k.Add(figure, QStringLiteral("SaveKey"), {ctrlS},
          tr("Save the tab's own document: on the figure tab its list with coordinates, on the other "
                         "tabs the pattern (as Create Hatch)"),
          shown(figure), [this] { Trigger(SaveListAction); });
    k.Add(lines, QStringLiteral("SaveKey"), {ctrlS}, QString(), shown(lines),
          [lines] { lines->CreateHatch(); });
    k.Add(brick, QStringLiteral("SaveKey"), {ctrlS}, QString(), shown(brick),
          [brick] { brick->CreateHatch(); });

    const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O);
    k.Add(figure, QStringLiteral("OpenKey"), {ctrlO},
          tr("Open: a list with coordinates on the figure tab, a pattern file on the lines tab"),
          shown(figure), [this] { Trigger(OpenListAction); });
    // The brick tab has no Open entry, so Ctrl+O does nothing while it is shown.
    k.Add(lines, QStringLiteral("OpenKey"), {ctrlO}, QString(), shown(lines),
          [this] { Trigger(OpenPatternAction); });

    // A null condition lets Ctrl+N work from any tab. The figure tab is made current first, so the
    // new figure is the one in view.
    k.Add(figure, QStringLiteral("NewFigureKey"), {QKeySequence(Qt::CTRL | Qt::Key_N)},
          tr("A new figure"), nullptr, [this, figure] {
              Tabs->setCurrentWidget(figure);
              figure->NewFigure();
          });

    const QKeySequence ctrlZ(Qt::CTRL | Qt::Key_Z);
    // Either Ctrl+Shift+Z or Ctrl+Y redoes.
    const QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
    k.SetRepeats(k.Add(figure, QStringLiteral("UndoKey"), {ctrlZ},
                       tr("Undo the last edit of the grid (typing a cell, adding, deleting or pasting rows, "
                                      "a drawn or cut segment, a new figure, an opened file)"),
                       shownOutsideText(figure), [figure] { figure->Undo(); }));
    k.SetRepeats(k.Add(lines, QStringLiteral("UndoKey"), {ctrlZ}, QString(), shownOutsideText(lines),
                       [lines] { lines->Undo(); }));
    // The brick tab's fields are its document: undo acts on the document in
    // them too, one step per field typed in.
    k.SetRepeats(k.Add(brick, QStringLiteral("UndoKey"), {ctrlZ}, QString(), shown(brick),
                       [brick] { brick->Undo(); }));
    // Like the brick tab's undo, its redo uses shown, not shownOutsideText, so it also acts while
    // a field has the focus.
    k.SetRepeats(k.Add(brick, QStringLiteral("RedoKey"), redoKeys, QString(), shown(brick),
                       [brick] { brick->Redo(); }));
    k.SetRepeats(k.Add(figure, QStringLiteral("RedoKey"), redoKeys,
                       tr("Redo"), shownOutsideText(figure), [figure] { figure->Redo(); }));
    k.SetRepeats(k.Add(lines, QStringLiteral("RedoKey"), redoKeys, QString(), shownOutsideText(lines),
                       [lines] { lines->Redo(); }));

    const QKeySequence insert(Qt::Key_Insert);
    // On the figure tab, Insert goes through AddRowAction and so obeys its enabled state; the
    // lines tab calls AddRow directly.
    k.Add(figure, QStringLiteral("AddRowKey"), {insert},
          tr("Add a row to the grid that has the focus"), inFigureGrid,
          [this] { Trigger(AddRowAction); });
    k.Add(lines, QStringLiteral("AddRowKey"), {insert}, QString(), in(lines->Grid()),
          [lines] { lines->AddRow(); });
    const QKeySequence ctrlDelete(Qt::CTRL | Qt::Key_Delete);
    k.Add(figure, QStringLiteral("DeleteRowKey"), {ctrlDelete},
          tr("Delete the selected row of the grid that has the focus"), inFigureGrid,
          [this] { Trigger(DeleteRowAction); });
    k.Add(lines, QStringLiteral("DeleteRowKey"), {ctrlDelete}, QString(), in(lines->Grid()),
          [lines] { lines->RemoveRow(); });
    // Plain Delete holds only on the canvas, so in a grid it stays with the cell's own editing,
    // and rows are deleted with Ctrl+Delete.
    k.Add(figure, QStringLiteral("DeleteSegmentKey"), {QKeySequence(Qt::Key_Delete)},
          tr("On the canvas: delete the segment selected there (a click on the canvas gives it the keys)"),
          onFigureCanvas, [this] { Trigger(DeleteRowAction); });
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    // The clipboard is read when the key is pressed, not when the command is made.
    k.Add(figure, QStringLiteral("PasteKey"), {ctrlV},
          tr("Paste a block of cells copied from a spreadsheet into the grid, from the selected cell on; "
                         "rows are added as needed"),
          inFigureGrid, [figure] { figure->PasteBlock(QGuiApplication::clipboard()->text()); });
    k.Add(lines, QStringLiteral("PasteKey"), {ctrlV}, QString(), in(lines->Grid()),
          [lines] { lines->Paste(QGuiApplication::clipboard()->text()); });

    k.Add(figure, QStringLiteral("FitCanvasKey"), {QKeySequence(Qt::Key_Home)},
          tr("On the canvas: show the whole tile with a margin (the wheel zooms about the mouse, a "
                         "middle drag or Space and drag moves the view)"),
          onFigureCanvas, [figure] { figure->FitCanvas(); });
    // Describe gets keys and a text but no action, so these rows only add to the help page.
    k.Describe({QKeySequence(held_keys::kCancelSegment)}, tr("Cancel a segment you have started"));
    k.Describe({QKeySequence(held_keys::kAxisLock)}, tr("While drawing: lock the line to horizontal or vertical"));
    // Digits are described by a text instead of key sequences.
    k.Describe(tr("0 to 9"), tr("While drawing: type the segment's length"));
    QList<QKeySequence> endCell;
    // Every key in kEndCell becomes its own sequence, and all of them share one help row.
    for (Qt::Key key : held_keys::kEndCell)
        endCell.push_back(QKeySequence(key));
    k.Describe(endCell, tr("In a grid: end typing a cell; a row of the figure is then cut back to its tile"));

    const QKeySequence f1(Qt::Key_F1);
    // The figure tab's F1 goes through FigureHelpAction, the lines tab calls ShowHelp, and the
    // brick tab has no help key.
    k.Add(figure, QStringLiteral("HelpKey"), {f1}, tr("This help"), shown(figure),
          [this] { Trigger(FigureHelpAction); });
    k.Add(lines, QStringLiteral("HelpKey"), {f1}, QString(), shown(lines),
          [lines] { lines->ShowHelp(); });
    // Owned by the window with a null condition, so F5 and Ctrl+Q work on every tab.
    k.Add(this, QStringLiteral("PreviewKey"), {QKeySequence(Qt::Key_F5)},
          tr("Preview: a picture of the pattern the tab would write now, and what a drawing program "
                         "will make of it; it follows your edits"),
          nullptr, [this] { ShowPreview(); });
    k.Add(this, QStringLiteral("CloseKey"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
          tr("Close Quiltmark"), nullptr, [this] { close(); });

    // Must follow every Add and Describe: the help rows and the tooltips are read from the
    // finished table.
    SetShippedPageKeyboard(keyCommands_.HelpRows());
    ShowKeysInToolTips();
}

// Tooltips show the keys of the commands in the table, so they change only where those keys
// change.
void MainWindow::ShowKeysInToolTips() {
    const QAction* createHatch = keyCommands_.Find(QStringLiteral("CreateHatchKey"));
    const QAction* preview = keyCommands_.Find(QStringLiteral("PreviewKey"));
    const QAction* close = keyCommands_.Find(QStringLiteral("CloseKey"));
    // If any of the three commands is missing from the table, no tooltip is touched.
    if (!createHatch || !preview || !close)
        return;  // the texts are set once before the commands are made
    // By object name: each tab's buttons, whatever the tab calls them.
    for (const char* name : {"ButtonCreateHatch", "VrijeLijnMaakHatch", "CreateHatchButton"})
        for (QPushButton* button : findChildren<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(KeysText(createHatch->shortcuts()));
    // findChildren searches the whole window, so a name that no tab uses just finds no button. The
    // preview buttons wrap their keys in "Preview (…)", while the Create Hatch buttons show the
    // keys alone.
    for (const char* name : {"PreviewFiguurButton", "PreviewVrijeLijnButton", "PreviewMetselverbandButton"})
        for (QPushButton* button : findChildren<QPushButton*>(QString::fromLatin1(name)))
            button->setToolTip(tr("Preview (%1)").arg(KeysText(preview->shortcuts())));
    // The close button is a member of the window, so no lookup by name is needed.
    CloseButton->setToolTip(KeysText(close->shortcuts()));
}

}  // namespace quiltmark
