// The main window as it starts, its key preview comma rule, the About box,
// minimising and closing, the cursors and the font rule.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/window/about_dialog.h"
#include "app/bricks/brick_tab.h"
#include "gui/cursors.h"
#include "app/window/file_dialog.h"
#include "app/window/key_commands.h"
#include "app/figure/free_figure_tab.h"
#include "app/lines/free_lines_tab.h"
#include "lines_controls.h"
#include "app/figure/length_entry_dialog.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/program_settings.h"
#include "app/window/qt_platform.h"
#include "app/window/string_grid.h"
#include "app/window/window_appearance.h"
#include "figure_controls.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"

using namespace quiltmark;
using quiltmark::testing::BoxKind;
using quiltmark::testing::ScriptedPlatform;
using quiltmark::testing::WindowFixture;
using quiltmark::testing::FreshHome;

namespace {

// Checks the main window as a scripted platform sees it: its fixed start geometry, control texts,
// tooltips, selectors, grids, commands and file dialogs, and how it grows. It also covers the
// comma-to-point key rule, the About box, closing, the window settings kept between runs, the
// canvas cursors and the font rule. Most tests find controls by object name and read what they
// show through ShownText and Items, so a renamed widget fails the look-up before any value is
// compared. init opens a window per test, and cleanup closes it and clears the kept window
// settings. Some tests build their own MainWindow, one of them on the real platform.
QString ShownText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QStringLiteral("<no text>");
}

// Lists every entry of a combo box in order, independent of which entry is current.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Turns a cursor's bitmap into a one-bit image, so two cursors compare pixel by pixel whatever
// depth their pixmaps have.
QImage CursorPicture(const QCursor& cursor) {
    return cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
}

}  // namespace

// Keeps no state of its own; form_ and platform_ come from WindowFixture.
class TestMainWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrameAndTitle();
    void aLargerWindowGivesItsRoomToTheCanvasAndTheGrids();
    void controlTexts_data();
    void controlTexts();
    void controlsLieInsideTheirParents();
    void tooltipsShowTheKeysOfTheCommands();
    void selectorItems();
    void gridsStartWithOneNumberedRow_data();
    void gridsStartWithOneNumberedRow();
    void commandsCarryHintsAndStartStates_data();
    void commandsCarryHintsAndStartStates();
    void fileDialogs_data();
    void fileDialogs();
    void figureEditorStartState();
    void showingRunsTheBondChoiceAndOpensTheFigureTab();
    void bottomStripHasTheWindowColour();
    void fontRuleGivesTheStandInFamily();

    void commaBecomesPointInStoneFields_data();
    void commaBecomesPointInStoneFields();
    void commaBecomesPointInGridCells_data();
    void commaBecomesPointInGridCells();
    void commaStaysInOtherWindows();

    void aboutBoxIsFreshEachTime();
    void aboutBoxLinkOpensTheProjectPage();
    void aboutBoxOpensAgainAfterClosingForReal();

    void minimiseAndRestoreActOnTheMainWindow();
    void closingEndsAtOnceWithoutQuestion();
    void closeButtonClosesTheWindow();
    void theWindowComesBackAsItWasClosed();
    void failureEscapingACommandGoesToTheStandardReport();
    void destroyingTheWindowReachesNoHandler();

    void cursorPictures_data();
    void cursorPictures();
    void cursorsHaveTheirHotSpotAtTheCentre();
    void canvasShowsTheDrawingCursor();

    void fontRule_data();
    void fontRule();

private:
};

void TestMainWindow::init() {
    OpenWindow();
}

void TestMainWindow::cleanup() {
    // The window is closed first, so the settings it writes while closing are among those removed
    // below.
    CloseWindow();
    // Each test starts as the program does on a new machine.
    ProgramSettings().remove(QStringLiteral("window"));
}

void TestMainWindow::aLargerWindowGivesItsRoomToTheCanvasAndTheGrids() {
    FreeFigureTab* figure = form_->FigureTab;
    // Lists a tab's direct children that are visible when the tab is; hidden controls are left
    // out, so they cannot count as overlapping.
    const auto controls = [](QWidget* tab) {
        QList<QWidget*> shown;
        for (QWidget* child : tab->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(tab))
                shown << child;
        return shown;
    };
    // Names every pair of those controls whose rectangles intersect, as "a / b", so a failure says
    // which two collide; an empty list means no overlap.
    const auto overlaps = [](const QList<QWidget*>& shown) {
        QStringList pairs;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    pairs << shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
        return pairs;
    };
    const QSize canvas = FigureControls(figure).canvas->size();
    const QSize grid = FigureControls(figure).grid->size();
    const QSize lines = LinesControls(form_->LinesTab).grid->size();
    QCOMPARE(overlaps(controls(figure)), QStringList());
    // processEvents lets the page just made current lay out before its children are measured.
    for (QWidget* tab : {static_cast<QWidget*>(form_->LinesTab), static_cast<QWidget*>(form_->BrickPatternTab)}) {
        form_->Tabs->setCurrentWidget(tab);
        QCoreApplication::processEvents();
        QCOMPARE(overlaps(controls(tab)).join(QLatin1Char(',')), QString());
    }
    form_->Tabs->setCurrentWidget(figure);
    // 1100 x 800 is 448 x 248 larger than the start size of 652 x 552, and the close button moves
    // by exactly that from (572, 522).
    form_->resize(1100, 800);
    QCoreApplication::processEvents();
    QCOMPARE(form_->CloseButton->geometry(), QRect(572 + 448, 522 + 248, 75, 25));
    // The extra room goes to the canvas, more than 200 pixels each way, and to the figure grid,
    // more than 100 wide.
    QVERIFY(FigureControls(figure).canvas->width() > canvas.width() + 200);
    QVERIFY(FigureControls(figure).canvas->height() > canvas.height() + 200);
    QVERIFY(FigureControls(figure).grid->width() > grid.width() + 100);
    QCOMPARE(overlaps(controls(figure)), QStringList());
    form_->Tabs->setCurrentWidget(form_->LinesTab);
    QCoreApplication::processEvents();
    // The lines grid takes the whole extra width and height.
    QCOMPARE(LinesControls(form_->LinesTab).grid->size(), lines + QSize(448, 248));
    QCOMPARE(overlaps(controls(form_->LinesTab)).join(QLatin1Char(',')), QString());
    // Back to the start size: the written places again, and no smaller.
    form_->resize(500, 400);
    form_->Tabs->setCurrentWidget(figure);
    QCoreApplication::processEvents();
    // 500 x 400 is below the minimum, so the window stays at 652 x 552, and the canvas and the
    // Create Hatch button return to their start places.
    QCOMPARE(form_->size(), QSize(652, 552));
    QCOMPARE(FigureControls(figure).canvas->size(), canvas);
    QCOMPARE(FigureControls(figure).createHatchButton->geometry(), QRect(541, 406, 85, 25));
}

// The start layout in fixed pixel rectangles. The minimum size equals the start size, so the
// window never gets smaller than this layout.
void TestMainWindow::windowFrameAndTitle() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(form_->size(), QSize(652, 552));
    QCOMPARE(form_->minimumSize(), QSize(652, 552));
    QCOMPARE(form_->TitleLabel->geometry(), QRect(6, 6, 317, 33));
    QCOMPARE(form_->TitleLabel->font().pixelSize(), 27);
    QVERIFY(form_->TitleLabel->font().bold());
    QVERIFY(form_->TitleLabel->font().italic());
    QCOMPARE(form_->AboutButton->geometry(), QRect(568, 10, 75, 25));
    QCOMPARE(form_->Tabs->geometry(), QRect(4, 46, 641, 469));
    QCOMPARE(form_->CloseButton->geometry(), QRect(572, 522, 75, 25));
    QVERIFY(!form_->AboutButton->icon().isNull());
    QVERIFY(!form_->CloseButton->icon().isNull());

    QTabWidget* tabs = form_->Tabs;
    QCOMPARE(tabs->count(), 3);
    const QStringList captions = {QStringLiteral("Free figurepattern"),
                                  QStringLiteral("Free linespattern"), QStringLiteral("Brick pattern")};
    // Besides the captions, each page's object name is fixed, since look-ups by name depend on it.
    const QStringList names = {QStringLiteral("VrijFiguurTabSheet"),
                               QStringLiteral("TabSheetVrijeLijn"),
                               QStringLiteral("MetselverbandenTab")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
    }
    // The figure tab is the current page at start.
    QCOMPARE(tabs->currentIndex(), 0);
}

// Each row gives an object name, the text the control shows and its tooltip. An empty hint means
// no tooltip, and an empty text means the control shows none.
void TestMainWindow::controlTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    // The row's tag is the object name, so a failing row names its control.
    auto row = [](const char* name, const char* text, const char* hint) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(text)
                            << QString::fromUtf8(hint);
    };
    row("Label2", "Quiltmark Beta", "");
    row("AboutButton", "About", "");
    // A keyed button's tooltip is its key text; tooltipsShowTheKeysOfTheCommands shows that it
    // follows the keys.
    row("CloseButton", "Close", "Ctrl+Q");
    // Free figure tab.
    row("NieuwFiguur", "New", "Create new figurepattern");
    row("SpeedbuttonLoadImage", "", "Open background image");
    row("SpeedButton1DeleteBackgroundImage", "", "Clear background image");
    row("XYPos", "", "");
    row("AddFiguurLijnSpeedButton", "", "Add line");
    row("DeleteFiguurLijnSpeedButton", "", "Delete line");
    row("SpeedButtonSaveCoordinaten", "", "Save list with coordinations");
    row("SpeedButtonOpenCoordinaten", "", "Open list with coordinations");
    row("HelpVrijeFiguurSpeedButton", "", "explanation how to use free figurepattern");
    row("CheckBoxSnap", "Snap on", "");
    row("DikkePen", "Thick lines", "Thick lines on screen");
    row("SpeedButtonSelectieMode", "", "Selectionmode");
    row("SpeedButtonTekenmode", "", "Drawmode");
    row("RefreschButton", "Refresch", "");
    row("VrijeFiguurType", "MODEL", "Type arcering");
    row("VrijeFiguurUnits", "INCH", "Type Units");
    row("LabelHatchName", "Hatch name:", "");
    row("NaamEditVrij", "Name Hatch", "");
    row("LabelNauwkeurigheid", "accuracy:", "");
    row("ComboBoxNaukeurigheid", "accurate", "");
    row("ButtonCreateHatch", "Create Hatch", "Ctrl+E");
    row("PreviewFiguurButton", "Preview", "Preview (F5)");
    // Free lines tab.
    row("VrijLijnPlus", "", "Add line");
    row("VrijLijnMin", "", "Delete line");
    row("VrijeLijnHelp", "", "How is a PAT-file built");
    row("VrijeLijnOpenHatch", "", "Open an hatchfile");
    row("VrijeLijnType", "MODEL", "Type arcering");
    row("VrijeLijnUnits", "INCH", "Type Units");
    row("LabelNameHatchLine", "Name Hatch:", "");
    row("NaamVrijeLijnArcering", "Name hatch", "Naam van de arcering");
    row("VrijeLijnMaakHatch", "Create Hatch", "Ctrl+E");
    row("PreviewVrijeLijnButton", "Preview", "Preview (F5)");
    // Brick tab.
    row("MainGroupBox", "Parameters", "");
    row("LabelMetselverband", "Brickpatterns", "");
    row("ComboBoxMetselverbanden", "Halfstone pattern", "");
    row("LabelSteenlengte", "Stone length:", "");
    row("SteenlengteEdit", "210", "");
    row("LabelSteenlengteplusvoeg", "Stone length + joint:", "");
    row("SteenLengteVoegEdit", "220", "");
    row("LabelSteenhoogte", "Stone thickness:", "");
    row("SteenhoogteEdit", "50", "");
    row("LabelSteenhoogtePlusVoeg", "Stone thickness + joint:", "");
    row("SteenhoogteVoegEdit", "62.5", "");
    row("LabelNameHatch", "Name Hatch:", "");
    row("NaamEdit", "Halfstone pattern", "");
    row("LabelHoekverdraaiing", "Angular distortion:", "");
    row("HoekverdraaiingEdit", "0", "-360 tot 360");
    row("CreateHatchButton", "Create Hatch", "Ctrl+E");
    row("PreviewMetselverbandButton", "Preview", "Preview (F5)");
}

// Exactly one widget per name, so a duplicate object name fails here before its text is compared.
void TestMainWindow::controlTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    const QList<QWidget*> found = form_->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(ShownText(found.front()), text);
    QCOMPARE(found.front()->toolTip(), hint);
}

void TestMainWindow::controlsLieInsideTheirParents() {
    int checked = 0;
    auto checkInside = [&checked](QWidget* root) {
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            // Skips unnamed widgets, Qt's own internal ones with the qt_ prefix, separate windows,
            // parentless widgets and controls hidden on the page; only the program's placed
            // controls are measured.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")) ||
                widget->isWindow() || !widget->parentWidget() || !widget->isVisibleTo(root->window()))
                continue;
            QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                     qPrintable(widget->objectName() + QStringLiteral(" sticks out of its parent")));
            ++checked;
        }
    };
    // Each page is made current in turn, so its controls are laid out and count as visible to the
    // window.
    for (int tab = 0; tab < form_->Tabs->count(); ++tab) {
        form_->Tabs->setCurrentIndex(tab);
        QWidget* page = form_->Tabs->currentWidget();
        QVERIFY(page->parentWidget()->rect().contains(page->geometry()));
        checkInside(page);
    }
    for (QWidget* widget : {static_cast<QWidget*>(form_->TitleLabel), static_cast<QWidget*>(form_->AboutButton),
                            static_cast<QWidget*>(form_->Tabs), static_cast<QWidget*>(form_->CloseButton),
                            static_cast<QWidget*>(form_->BottomPanel)})
        QVERIFY(form_->rect().contains(widget->geometry()));
    // More than 40 controls checked shows that the walk reached the pages' controls and did not
    // skip everything.
    QVERIFY(checked > 40);
}

void TestMainWindow::selectorItems() {
    const BrickTab* brick = form_->BrickPatternTab;
    QCOMPARE(Items(brick->BondList),
             QStringList({"Halfstone pattern", "Tile pattern", "Cross pattern", "Englisch pattern",
                          "Chain pattern", "Heads pattern", "Three kwartstone pattern",
                          "Standing pattern", "Flemish pattern", "Wild pattern"}));
    QCOMPARE(brick->BondList->currentIndex(), 0);
    // Fifteen visible items let all ten bonds show without scrolling.
    QCOMPARE(brick->BondList->maxVisibleItems(), 15);
    // The bond box is editable, unlike the units, type and accuracy boxes below.
    QVERIFY(brick->BondList->isEditable());

    const FreeFigureTab* figure = form_->FigureTab;
    const FreeLinesTab* lines = form_->LinesTab;
    for (const QComboBox* units : {FigureControls(figure).unitsBox, LinesControls(lines).unitsBox}) {
        QCOMPARE(Items(units), QStringList({"MM", "INCH"}));
        // Units start at INCH (index 1) and type at MODEL (index 0) on both tabs.
        QCOMPARE(units->currentIndex(), 1);
        QVERIFY(!units->isEditable());  // they take nothing else
    }
    for (const QComboBox* type : {FigureControls(figure).typeBox, LinesControls(lines).typeBox}) {
        QCOMPARE(Items(type), QStringList({"MODEL", "DRAFTING"}));
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!type->isEditable());
    }
    QCOMPARE(Items(FigureControls(figure).accuracyBox),
             QStringList({"accurate", "middel", "low", "exact"}));
    QCOMPARE(FigureControls(figure).accuracyBox->currentIndex(), 0);
    QVERIFY(!FigureControls(figure).accuracyBox->isEditable());
}

// width -1 marks the figure grid, which is given no fixed size here; its data columns are checked
// for width instead.
void TestMainWindow::gridsStartWithOneNumberedRow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<int>("width");
    QTest::newRow("LijnGrid") << QStringLiteral("LijnGrid")
                              << QStringList({"Nr.", "Angle", "X start", "Y start", "X shift",
                                              "Y shift", "Pen Down", "Pen Up"})
                              << 620;
    QTest::newRow("FiguurGrid") << QStringLiteral("FiguurGrid")
                                << QStringList({"Nr.", "X start", "Y start", "X end", "Y end"}) << -1;
}

void TestMainWindow::gridsStartWithOneNumberedRow() {
    QFETCH(QString, name);
    QFETCH(QStringList, headers);
    QFETCH(int, width);
    auto* grid = form_->findChild<StringGrid*>(name);
    QVERIFY(grid);
    QCOMPARE(grid->ColCount(), headers.size());
    // Two rows: the header and the first numbered row.
    QCOMPARE(grid->RowCount(), 2);
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(grid->Cell(c, 0), headers[c]);
    QCOMPARE(grid->Cell(0, 1), QStringLiteral("1"));
    for (int c = 1; c < headers.size(); ++c)
        QCOMPARE(grid->Cell(c, 1), QString());
    // The row numbers: 30 pixels, or wider so that "10000" shows whole.
    QCOMPARE(grid->ColWidth(0),
             std::max(30, grid->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8));
    QVERIFY(grid->ColWidth(0) > grid->fontMetrics().horizontalAdvance(QStringLiteral("10000")));
    QCOMPARE(grid->rowHeight(0), 20);
    if (width > 0) {
        QCOMPARE(grid->width(), width);
        QCOMPARE(grid->height(), 363);
    } else {
        // Wide enough for "-10000.000" in the grid's font.
        const int needed = grid->fontMetrics().horizontalAdvance(QStringLiteral("-10000.000"));
        for (int c = 1; c < headers.size(); ++c)
            QVERIFY(grid->ColWidth(c) >= std::max(50, needed));
    }
    // The number column is fixed: it can be neither selected nor edited;
    // the data cells can be edited.
    QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsSelectable));
    // Any key press starts editing a cell, which commaBecomesPointInGridCells relies on when its
    // first key goes to the grid.
    QVERIFY(grid->editTriggers() & QAbstractItemView::AnyKeyPressed);
}

// Each action's tooltip and whether it starts enabled. Of these, only opening a hatch file,
// opening a coordinate list and the help start enabled.
void TestMainWindow::commandsCarryHintsAndStartStates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("OpenHatchAction") << "OpenHatchAction" << "Open Hatchfile" << true;
    QTest::newRow("AddfiguurLijn") << "AddfiguurLijn" << "Add line" << false;
    QTest::newRow("DeleteFiguurLijnAction") << "DeleteFiguurLijnAction" << "Delete line" << false;
    QTest::newRow("SafeVrijFiguurlist") << "SafeVrijFiguurlist" << "Save list with coordinations" << false;
    QTest::newRow("OpenVrijfiguurList") << "OpenVrijfiguurList" << "Open list with coordinations" << true;
    QTest::newRow("OpenPictureAction") << "OpenPictureAction" << "Open background image" << false;
    QTest::newRow("DeleteBackGroundImageAction")
        << "DeleteBackGroundImageAction" << "Clear background image" << false;
    QTest::newRow("HelpVrijeFiguurAction")
        << "HelpVrijeFiguurAction" << "explanation how to use free figurepattern" << true;
}

void TestMainWindow::commandsCarryHintsAndStartStates() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    auto* action = form_->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->toolTip(), hint);
    QCOMPARE(action->isEnabled(), enabled);
}

// Each FileDialog's settings. The filter is description and pattern pairs joined by "|", and
// fileMustExist is true for the three open dialogs only.
void TestMainWindow::fileDialogs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("fileMustExist");
    QTest::newRow("OpenDialogHatchfile") << "OpenDialogHatchfile" << "Open" << "hatchfiles|*.pat" << "pat" << true;
    QTest::newRow("SaveDialog") << "SaveDialog" << "Save" << "hatchfiles|*.pat" << "pat" << false;
    QTest::newRow("SaveDialogVrijFiguur") << "SaveDialogVrijFiguur" << "Save" << "Textfile|*.txt" << "txt" << false;
    QTest::newRow("OpenDialogVrijFiguur") << "OpenDialogVrijFiguur" << "Open" << "Textfile|*.txt" << "txt" << true;
    // The picture dialog has no title and no default extension; its filter lists each image kind
    // as a description and pattern pair.
    QTest::newRow("OpenPictureDialog")
        << "OpenPictureDialog" << ""
        << "All (*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.pcx;*.ani;*.jpg;*.jpeg;*.bmp;"
           "*.ico;*.emf;*.wmf|PCX Image (*.pcx)|*.pcx|ANI Image (*.ani)|*.ani|JPEG Image File "
           "(*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
           "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"
           "|All pictures|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.svg"
           "|PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg"
        << "" << true;
}

void TestMainWindow::fileDialogs() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QFETCH(bool, fileMustExist);
    // Candidates are matched by Name(), so the data rows name dialogs by their object name, not by
    // member.
    const FileDialog* dialogs[] = {&form_->OpenPatternDialog, &form_->BrickSaveDialog,
                                   &form_->SaveListDialog, &form_->OpenListDialog,
                                   &form_->OpenPictureDialog};
    const FileDialog* dialog = nullptr;
    for (const FileDialog* candidate : dialogs)
        if (candidate->Name() == name)
            dialog = candidate;
    QVERIFY(dialog);
    QCOMPARE(dialog->Title(), title);
    QCOMPARE(dialog->Filter(), filter);
    QCOMPARE(dialog->DefaultExtension(), extension);
    QCOMPARE(dialog->FileMustExist(), fileMustExist);
    // No file has been chosen at start.
    QCOMPARE(dialog->FileName(), QString());
}

// The figure tab starts in draw mode with snap and thick lines on but with no drawing, so the
// canvas and Redraw are disabled.
void TestMainWindow::figureEditorStartState() {
    const FreeFigureTab* figure = form_->FigureTab;
    QVERIFY(figure->Tool().SnapOn());
    QVERIFY(!figure->Tool().SelectionMode());
    QVERIFY(!figure->Drawing());
    QVERIFY(FigureControls(figure).snapBox->isChecked());
    QVERIFY(FigureControls(figure).thickLinesBox->isChecked());
    QVERIFY(FigureControls(figure).drawModeButton->isChecked());
    QVERIFY(!FigureControls(figure).selectModeButton->isChecked());
    QVERIFY(!FigureControls(figure).canvas->isEnabled());
    QVERIFY(!FigureControls(figure).redrawButton->isEnabled());
    QVERIFY(FigureControls(figure).newButton->isEnabled());
    QVERIFY(FigureControls(figure).createHatchButton->isEnabled());
    // The panel is two pixels larger than the 300 x 300 canvas, and the picture label lies exactly
    // under the canvas.
    QCOMPARE(FigureControls(figure).drawingPanel->size(), QSize(302, 302));
    QCOMPARE(FigureControls(figure).canvas->size(), QSize(300, 300));
    QCOMPARE(FigureControls(figure).pictureLabel->geometry(), FigureControls(figure).canvas->geometry());
    QCOMPARE(FigureControls(figure).positionReadout->font().pixelSize(), 12);
    QVERIFY(FigureControls(figure).positionReadout->alignment() & Qt::AlignRight);
    // The disabled commands show as disabled tool buttons.
    QVERIFY(!FigureControls(figure).addRowButton->isEnabled());
    QVERIFY(FigureControls(figure).openListButton->isEnabled());
}

// Builds its own window that is not shown yet, so it can observe the first show: before it, the
// bond name is empty and every bond picture is hidden.
void TestMainWindow::showingRunsTheBondChoiceAndOpensTheFigureTab() {
    ScriptedPlatform platform;
    MainWindow form(platform);
    const BrickTab* brick = form.BrickPatternTab;
    QCOMPARE(brick->NameEdit->text(), QString());
    for (const QLabel* picture : brick->BondPictures)
        QVERIFY(picture->isHidden());
    // The brick tab is made current before showing, yet the figure tab is current afterwards, so
    // the first show selects it.
    form.Tabs->setCurrentIndex(2);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(brick->NameEdit->text(), QStringLiteral("Halfstone pattern"));
    QVERIFY(!brick->BondPictures[0]->isHidden());
    QCOMPARE(form.Tabs->currentWidget(), form.FigureTab);
    // Showing again later does not run the bond choice again.
    brick->NameEdit->setText(QStringLiteral("Mine"));
    form.hide();
    form.show();
    QCOMPARE(brick->NameEdit->text(), QStringLiteral("Mine"));
    QVERIFY(platform.boxes.empty());
}

// With desktop composition off, the two-pixel strip at the bottom, rows 550 and 551, takes the
// button colour. The grab shows that colour is really painted inside it.
void TestMainWindow::bottomStripHasTheWindowColour() {
    QVERIFY(!DesktopCompositionOn());
    QFrame* strip = form_->BottomPanel;
    QCOMPARE(strip->geometry(), QRect(0, 550, 652, 2));
    QVERIFY(strip->autoFillBackground());
    QCOMPARE(strip->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));
    const QImage shot = form_->grab().toImage();
    QCOMPARE(shot.pixelColor(300, 551), form_->palette().color(QPalette::Button));
}

// The window's font is whatever FontRule gives for the requested family at 8 points with the
// installed-family check, and the family it picks must be installed.
void TestMainWindow::fontRuleGivesTheStandInFamily() {
    const FontChoice expected = FontRule(QStringLiteral("Tahoma"), 8, FamilyInstalled);
    QCOMPARE(form_->font().family(), expected.family);
    QCOMPARE(form_->font().pixelSize(), PixelsForPoints(expected.points));
    QVERIFY(FamilyInstalled(form_->font().family()));
    // Controls follow the window's font; the title keeps its own size.
    QCOMPARE(form_->BrickPatternTab->StoneLengthEdit->font().family(), expected.family);
    QCOMPARE(form_->TitleLabel->font().pixelSize(), 27);
}

// Only the four stone size fields turn a typed comma into a point; the angle field and the three
// name fields keep it.
void TestMainWindow::commaBecomesPointInStoneFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("SteenlengteEdit") << "SteenlengteEdit" << "2.5";
    QTest::newRow("SteenLengteVoegEdit") << "SteenLengteVoegEdit" << "2.5";
    QTest::newRow("SteenhoogteEdit") << "SteenhoogteEdit" << "2.5";
    QTest::newRow("SteenhoogteVoegEdit") << "SteenhoogteVoegEdit" << "2.5";
    QTest::newRow("HoekverdraaiingEdit keeps it") << "HoekverdraaiingEdit" << "2,5";
    QTest::newRow("NaamEdit keeps it") << "NaamEdit" << "2,5";
    QTest::newRow("NaamVrijeLijnArcering keeps it") << "NaamVrijeLijnArcering" << "2,5";
    QTest::newRow("NaamEditVrij keeps it") << "NaamEditVrij" << "2,5";
}

void TestMainWindow::commaBecomesPointInStoneFields() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    auto* field = form_->findChild<QLineEdit*>(name);
    QVERIFY(field);
    // A field inside the brick tab's group box has MainGroupBox as its parent, so the brick tab is
    // chosen explicitly; for any other field the parent is taken to be its tab page.
    form_->Tabs->setCurrentWidget(field->parentWidget()->objectName() == "MainGroupBox"
                                              ? static_cast<QWidget*>(form_->BrickPatternTab)
                                              : field->parentWidget());
    field->clear();
    field->setFocus();
    // Typed key by key, so the rule acts on key events rather than on setText.
    QTest::keyClicks(field, QStringLiteral("2,5"));
    QCOMPARE(field->text(), expected);
}

// Lines grid cells keep the text as typed, with a point. Figure cells show a committed number with
// three decimals, so ",75" becomes "0.750" and "12,25" becomes "12.250".
void TestMainWindow::commaBecomesPointInGridCells_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LijnGrid, comma after a digit") << 1 << "LijnGrid" << "2,5" << "2.5";
    QTest::newRow("LijnGrid, comma first") << 1 << "LijnGrid" << ",5" << ".5";
    // The figure's cells show a committed number in the program's form.
    QTest::newRow("FiguurGrid, comma after a digit") << 0 << "FiguurGrid" << "12,25" << "12.250";
    QTest::newRow("FiguurGrid, comma first") << 0 << "FiguurGrid" << ",75" << "0.750";
}

void TestMainWindow::commaBecomesPointInGridCells() {
    QFETCH(int, tab);
    QFETCH(QString, grid);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    form_->Tabs->setCurrentIndex(tab);
    auto* table = form_->findChild<StringGrid*>(grid);
    QVERIFY(table);
    // Column 2 of row 1, a data cell of the first row, is selected before the grid takes focus.
    table->SetSelectedCell(2, 1);
    table->setFocus();
    // The first key goes to the grid and opens the cell editor; the rest is
    // typed into the editor.
    QTest::keyClick(table, typed.at(0).toLatin1());
    QLineEdit* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, typed.mid(1));
    // Return commits the edit, and QTRY_COMPARE waits until the committed text appears in the
    // cell.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(table->Cell(2, 1), expected);
}

void TestMainWindow::commaStaysInOtherWindows() {
    // The rule belongs to the main window: the small dialogs keep a comma.
    LengthEntryDialog* box = form_->LengthEntry;
    box->LengthEdit->clear();
    QTest::keyClicks(box->LengthEdit, QStringLiteral("2,5"));
    QCOMPARE(box->LengthEdit->text(), QStringLiteral("2,5"));
    FigureSizeDialog* size = form_->NewFigureDialog;
    size->WidthEdit->clear();
    QTest::keyClicks(size->WidthEdit, QStringLiteral("2,5"));
    QCOMPARE(size->WidthEdit->text(), QStringLiteral("2,5"));
}

// Three runs of About, each answered by a scripted run that shows the box, checks its title, size
// and parent, and clicks Close. A run returns 1 only when all of these held and the box is hidden
// after the click.
void TestMainWindow::aboutBoxIsFreshEachTime() {
    QList<QPointer<QDialog>> seen;
    for (int run = 0; run < 3; ++run) {
        platform_->modalRuns.push_back([&seen, this](QDialog& dialog) {
            auto* about = qobject_cast<AboutDialog*>(&dialog);
            if (!about)
                return -1;
            seen << about;
            about->show();
            const bool ok = about->windowTitle() == QStringLiteral("About") &&
                            about->size() == QSize(260, 227) && about->parentWidget() == form_.get();
            QTest::mouseClick(about->CloseButton, Qt::LeftButton);
            return ok && about->isHidden() ? 1 : 0;
        });
        form_->AboutButton->click();
    }
    QCOMPARE(platform_->modals.size(), std::size_t(3));
    QCOMPARE(seen.size(), 3);
    for (const auto& about : seen)
        QVERIFY(about.isNull());  // discarded once closed
    for (const auto& modal : platform_->modals)
        QCOMPARE(modal.objectName, QStringLiteral("AboutForm"));
    // No box appeared and the main window stayed visible through the three runs.
    QVERIFY(platform_->boxes.empty());
    QVERIFY(form_->isVisible());
}

void TestMainWindow::aboutBoxLinkOpensTheProjectPage() {
    AboutDialog about(*platform_, form_.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.TitleLabel->text(), QStringLiteral("Quiltmark Beta"));
    QCOMPARE(about.TitleLabel->geometry(), QRect(8, 8, 241, 33));
    QCOMPARE(about.TitleLabel->font().family(), about.font().family());
    QCOMPARE(about.TitleLabel->font().pixelSize(), 19);
    QVERIFY(about.TitleLabel->font().bold() && about.TitleLabel->font().italic());
    QCOMPARE(about.VersionLabel->text(), QStringLiteral("Version 1.1.0.1  (5 April 2011)"));
    QCOMPARE(about.VersionLabel->pos(), QPoint(8, 56));
    QCOMPARE(about.HomePageLink->pos(), QPoint(8, 72));
    QCOMPARE(about.RightsLabel->pos(), QPoint(8, 88));
    QVERIFY(!about.RightsLabel->text().isEmpty());
    QCOMPARE(about.CloseButton->text(), QStringLiteral("Close"));
    QCOMPARE(about.CloseButton->geometry(), QRect(88, 182, 75, 25));

    // The link shows a pointing hand. An enter event turns it blue and underlined, and a leave
    // event restores the colour it had before and removes the underline.
    LinkLabel* link = about.HomePageLink;
    const QColor normal = link->palette().color(QPalette::WindowText);
    QVERIFY(!link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(link->font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), normal);
    QVERIFY(!link->font().underline());

    // A click opens one URL through the platform: a local file under the test's fresh home that
    // contains the program's name.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(platform_->openedUrls.size(), std::size_t(1));
    const QUrl page = platform_->openedUrls.front();
    QVERIFY(page.isLocalFile());
    QVERIFY(page.toLocalFile().startsWith(quiltmark::testing::FreshHome::Home() + QLatin1Char('/')));
    QFile shipped(page.toLocalFile());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(shipped.readAll().contains("Quiltmark"));
}

void TestMainWindow::aboutBoxOpensAgainAfterClosingForReal() {
    // The real platform runs the box modally; a timer closes it each time.
    QtPlatform real;
    MainWindow form(real);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int run = 0; run < 2; ++run) {
        bool closedByButton = false;
        // The zero timer fires inside the modal loop that trigger starts; it finds the About box
        // as the active modal widget and clicks its Close.
        QTimer::singleShot(0, &form, [&closedByButton] {
            auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            if (about) {
                QTest::mouseClick(about->CloseButton, Qt::LeftButton);
                closedByButton = true;
            }
        });
        // Safety net: never wait on a box that did not close.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        // After five seconds any modal still open is closed, so trigger returns even when the
        // click never happened.
        safety.start(5000);
        form.AboutAction->trigger();
        // After each run no modal remains and no AboutDialog child is left on the window, so the
        // second run opens a new box from nothing.
        QVERIFY(closedByButton);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(form.findChildren<AboutDialog*>().isEmpty());
    }
}

void TestMainWindow::minimiseAndRestoreActOnTheMainWindow() {
    form_->showMinimized();
    QVERIFY(form_->isMinimized());
    form_->showNormal();
    QVERIFY(!form_->isMinimized());
    QVERIFY(form_->isVisible());
}

// Although a grid edit is pending, closing asks nothing, shows no modal and emits closed exactly
// once.
void TestMainWindow::closingEndsAtOnceWithoutQuestion() {
    QSignalSpy closed(form_.get(), &MainWindow::closed);
    LinesControls(form_->LinesTab).grid->SetCell(1, 1, QStringLiteral("45"));
    QVERIFY(form_->close());
    QVERIFY(!form_->isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(platform_->boxes.empty());
    QVERIFY(platform_->modals.empty());
}

void TestMainWindow::closeButtonClosesTheWindow() {
    QSignalSpy closed(form_.get(), &MainWindow::closed);
    QTest::mouseClick(form_->CloseButton, Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QCOMPARE(closed.count(), 1);
}

// The window's place, size and maximised state are kept at closing and
// restored at the next start (in the settings file of the test's own home).
void TestMainWindow::theWindowComesBackAsItWasClosed() {
    // The place 40,30 and size 900 x 700 are written at closing into the settings file under the
    // fresh home, whose path is checked.
    form_->setGeometry(QRect(QPoint(40, 30), QSize(900, 700)));
    QCoreApplication::processEvents();
    QVERIFY(form_->close());
    QVERIFY(QFileInfo::exists(FreshHome::Home() + QStringLiteral("/.config/quiltmark/quiltmark.conf")));
    // A new window on the same platform reads that size back when it is shown.
    form_ = std::make_unique<MainWindow>(*platform_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->size(), QSize(900, 700));
    QVERIFY(!form_->isMaximized());
    // The room goes to the canvas, as when the user made it larger.
    QVERIFY(FigureControls(form_->FigureTab).canvas->width() > 300 + 100);

    // QTRY waits, since maximising can take effect after the call returns; the maximised state
    // must also come back on the next start.
    form_->showMaximized();
    QTRY_VERIFY(form_->isMaximized());
    QVERIFY(form_->close());
    form_ = std::make_unique<MainWindow>(*platform_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_VERIFY(form_->isMaximized());

    // Without kept settings the window starts at its written size.
    ProgramSettings().remove(QStringLiteral("window"));
    form_ = std::make_unique<MainWindow>(*platform_);
    // Checked before show: with no kept window group the start size applies from construction.
    QCOMPARE(form_->size(), QSize(652, 552));
}

// An exception escaping the function given to RunGuarded becomes one standard error box with the
// exception's text, owned by the window, and the window stays open.
void TestMainWindow::failureEscapingACommandGoesToTheStandardReport() {
    form_->RunGuarded([] { throw std::runtime_error("Disk on fire"); });
    QCOMPARE(platform_->boxes.size(), std::size_t(1));
    QCOMPARE(platform_->boxes.front().kind, BoxKind::StandardError);
    QCOMPARE(platform_->boxes.front().text, QStringLiteral("Disk on fire"));
    QCOMPARE(platform_->boxes.front().owner, form_.get());
    QVERIFY(form_->isVisible());
}

void TestMainWindow::destroyingTheWindowReachesNoHandler() {
    // The bond selector holds the focus and a typed text: destroying the
    // window takes the focus away, and the selector reports its text.
    BrickTab* brick = form_->BrickPatternTab;
    form_->Tabs->setCurrentWidget(brick);
    // The window must be active before the selector's edit can take focus, which QTRY_VERIFY waits
    // for.
    QApplication::setActiveWindow(form_.get());
    QComboBox* bonds = brick->BondList;
    bonds->lineEdit()->setFocus();
    QTRY_VERIFY(bonds->lineEdit()->hasFocus());
    QTest::keyClicks(bonds->lineEdit(), QStringLiteral("Tegel"));

    // Probes connected as the handlers are, with the window or a tab as
    // their context, and one without, that only counts what is said.
    int reached = 0;
    int said = 0;
    const QList<QObject*> contexts = {form_.get(), form_->FigureTab, form_->LinesTab,
                                      brick};
    // Each signal is connected with each of the four contexts. A connection with a context is cut
    // when that object is destroyed, so reached must stay 0.
    for (QObject* context : contexts) {
        connect(bonds, &QComboBox::currentIndexChanged, context, [&reached] { ++reached; });
        connect(bonds, &QComboBox::editTextChanged, context, [&reached] { ++reached; });
        connect(bonds, &QComboBox::currentTextChanged, context, [&reached] { ++reached; });
        connect(bonds->lineEdit(), &QLineEdit::editingFinished, context, [&reached] { ++reached; });
    }
    // The same signals with no context stay connected and count what the selector emits while the
    // window is torn down.
    connect(bonds, &QComboBox::currentIndexChanged, [&said] { ++said; });
    connect(bonds, &QComboBox::editTextChanged, [&said] { ++said; });
    connect(bonds, &QComboBox::currentTextChanged, [&said] { ++said; });
    connect(bonds->lineEdit(), &QLineEdit::editingFinished, [&said] { ++said; });

    // Destroying the window: said > 0 shows that signals were emitted, and reached == 0 shows that
    // none reached a context-bound slot.
    form_.reset();
    QVERIFY(said > 0);  // the selector did speak while the window went
    QCOMPARE(reached, 0);
}

// Pixel lists per cursor, as (x, y) in a 32 x 32 picture with its centre at 16,16. The black
// points must be opaque black and the clear points fully transparent.
void TestMainWindow::cursorPictures_data() {
    QTest::addColumn<CanvasCursor>("cursor");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("clear");
    // Draw: arms up to the square, the 13 x 13 square from 10 to 22, a plus of
    // five pixels in its middle, nothing else inside the square.
    QTest::newRow("drawing cursor")
        << CanvasCursor::Draw
        << QList<QPoint>{{0, 16}, {9, 16}, {23, 16}, {31, 16}, {16, 0}, {16, 9}, {16, 31},
                         {10, 10}, {22, 10}, {10, 22}, {22, 22}, {16, 10}, {10, 13},
                         {16, 16}, {14, 16}, {18, 16}, {16, 14}, {16, 18}}
        << QList<QPoint>{{11, 16}, {13, 16}, {19, 16}, {21, 16}, {16, 11}, {16, 20}, {12, 12},
                         {0, 0}, {31, 31}, {9, 15}, {17, 17}};
    // Cross: arms stop two pixels short of the single centre dot.
    QTest::newRow("cross cursor")
        << CanvasCursor::Cross
        << QList<QPoint>{{0, 16}, {13, 16}, {19, 16}, {31, 16}, {16, 0}, {16, 13}, {16, 19},
                         {16, 31}, {16, 16}}
        << QList<QPoint>{{14, 16}, {15, 16}, {17, 16}, {18, 16}, {16, 14}, {16, 15}, {16, 17},
                         {16, 18}, {15, 15}, {17, 17}, {0, 0}, {10, 10}};
}

void TestMainWindow::cursorPictures() {
    QFETCH(CanvasCursor, cursor);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, clear);
    // CursorImage is the cursor's picture. The symmetry check runs x from 1, since 32 - x maps 1
    // to 31 and 16 to itself; column 0 has no mirror inside the picture.
    const QImage picture = CursorImage(cursor);
    QCOMPARE(picture.size(), QSize(32, 32));
    for (const QPoint& p : black)
        QVERIFY2(picture.pixelColor(p) == QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : clear)
        QVERIFY2(picture.pixelColor(p).alpha() == 0, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Symmetric about the hot spot on both axes.
    for (int y = 0; y < 32; ++y)
        for (int x = 1; x < 32; ++x)
            QCOMPARE(picture.pixelColor(x, y).alpha(), picture.pixelColor(32 - x, y).alpha());
}

// The bitmap cursor's mask must mark exactly the picture's non-transparent pixels, at least 21 of
// them, with the hot spot at the centre 16,16.
void TestMainWindow::cursorsHaveTheirHotSpotAtTheCentre() {
    for (CanvasCursor kind : {CanvasCursor::Draw, CanvasCursor::Cross}) {
        const QCursor cursor = MakeCursor(kind);
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        const QImage bits = CursorPicture(cursor);
        QCOMPARE(bits.size(), QSize(32, 32));
        const QImage picture = CursorImage(kind);
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool inPicture = picture.pixelColor(x, y).alpha() != 0;
                const bool inCursor = cursor.mask().toImage().pixelIndex(x, y) != 0;
                QCOMPARE(inCursor, inPicture);
                drawn += inPicture;
            }
        QVERIFY(drawn > 20);
    }
}

// The canvas shows the Draw cursor, compared with a freshly made one as one-bit bitmaps.
void TestMainWindow::canvasShowsTheDrawingCursor() {
    const QCursor cursor = FigureControls(form_->FigureTab).canvas->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    QCOMPARE(CursorPicture(cursor), CursorPicture(MakeCursor(CanvasCursor::Draw)));
}

// Rows give the requested family and size, the installed families, and what the rule picks. The
// preferred family is kept as asked, in any case, even when it is missing. The second family
// becomes the preferred one a point larger when that is installed, or stays as it is otherwise.
// Any other family becomes the second one at its own size.
void TestMainWindow::fontRule_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<int>("expectedPoints");
    QTest::newRow("already MS Sans Serif") << "MS Sans Serif" << 8 << QStringList{"MS Sans Serif"}
                                           << "MS Sans Serif" << 8;
    QTest::newRow("ms sans serif in any case, even when missing")
        << "ms sans serif" << 10 << QStringList{} << "ms sans serif" << 10;
    QTest::newRow("Tahoma becomes MS Sans Serif one point larger")
        << "Tahoma" << 8 << QStringList{"MS Sans Serif", "Tahoma"} << "MS Sans Serif" << 9;
    QTest::newRow("without MS Sans Serif: Tahoma at the same size")
        << "Tahoma" << 8 << QStringList{"Tahoma"} << "Tahoma" << 8;
    QTest::newRow("any other family without MS Sans Serif: Tahoma")
        << "Arial" << 11 << QStringList{"Tahoma", "Arial"} << "Tahoma" << 11;
}

void TestMainWindow::fontRule() {
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QStringList, installed);
    QFETCH(QString, expectedFamily);
    QFETCH(int, expectedPoints);
    // The installed check here ignores case, as the rule receives it.
    const FontChoice choice = FontRule(family, points, [&installed](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
    });
    QCOMPARE(choice.family, expectedFamily);
    QCOMPARE(choice.points, expectedPoints);
}

void TestMainWindow::tooltipsShowTheKeysOfTheCommands() {
    // The tooltips are made from the commands' keys: other keys, other tooltips.
    auto* createHatch = form_->FigureTab->findChild<QAction*>(QStringLiteral("CreateHatchKey"));
    // Preview's action is found only among the window's direct children; Create Hatch's is found
    // inside the figure tab.
    auto* preview = form_->findChild<QAction*>(QStringLiteral("PreviewKey"), Qt::FindDirectChildrenOnly);
    QVERIFY(createHatch && preview);
    // Two keys for Create Hatch and one for Preview; SetTexts then rebuilds the tooltips from the
    // new keys.
    createHatch->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), QKeySequence(Qt::Key_Insert)});
    preview->setShortcuts({QKeySequence(Qt::Key_F6)});
    form_->SetTexts();
    // The Create Hatch buttons of all three tabs show the same key text, with the keys joined by
    // ", "; Preview puts its key in parentheses after its name.
    for (const char* name : {"ButtonCreateHatch", "VrijeLijnMaakHatch", "CreateHatchButton"})
        QCOMPARE(form_->findChild<QPushButton*>(QString::fromLatin1(name))->toolTip(),
                 QStringLiteral("Ctrl+Shift+E, Insert"));
    for (const char* name : {"PreviewFiguurButton", "PreviewVrijeLijnButton", "PreviewMetselverbandButton"})
        QCOMPARE(form_->findChild<QPushButton*>(QString::fromLatin1(name))->toolTip(),
                 QStringLiteral("Preview (F6)"));
    QCOMPARE(form_->CloseButton->toolTip(), QStringLiteral("Ctrl+Q"));
    // KeysText folds Return and Enter into a single "Enter" and writes Escape as "Esc".
    QCOMPARE(KeysText({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}), QStringLiteral("Enter"));
    QCOMPARE(KeysText({QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::Key_Escape)}),
             QStringLiteral("Ctrl+Delete, Esc"));
}

QUILTMARK_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
