// The small dialogs that live as long as the main window: the figure size
// dialog, the error list and the quick entry box.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "app/window/error_list_dialog.h"
#include "app/figure/length_entry_dialog.h"
#include "app/window/main_window.h"
#include "app/figure/figure_size_dialog.h"
#include "app/window/qt_platform.h"
#include "fresh_home.h"
#include "scripted_platform.h"
#include "window_fixture.h"

using namespace quiltmark;
using quiltmark::testing::ScriptedPlatform;
using quiltmark::testing::WindowFixture;

namespace {

// Shows `dialog` modally through the real platform and runs `inside` once it
// is up; a safety timer closes it should `inside` fail to.
int RunModal(QDialog& dialog, std::function<void(QDialog&)> inside) {
    // The zero-delay timer fires only once ExecModal's own event loop runs, so `inside` sees the
    // dialog already up. The activeModalWidget check skips `inside` if some other modal is on top.
    // In that case only the safety timer ends the run. Because the dialog is the timer's context
    // object, the callback is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, inside] {
        if (QApplication::activeModalWidget() == &dialog)
            inside(dialog);
    });
    // The safety timer is local, so it dies when RunModal returns. If `inside` never closes the
    // dialog, done(-1) ends it after five seconds. The result -1 then matches neither Accepted nor
    // Rejected, so a stuck test fails instead of hanging.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &dialog, [&dialog] { dialog.done(-1); });
    safety.start(5000);
    // QtPlatform, not the scripted platform, so the dialog is really shown and its own keyboard
    // and default-button handling runs.
    QtPlatform platform;
    return platform.ExecModal(dialog);
}

}  // namespace

// Qt Test runs init before and cleanup after every private slot. Each test therefore works on a
// window and dialogs that WindowFixture opens anew; form_, OpenWindow and CloseWindow come from
// that fixture.
class TestDialogs : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizeDialogTexts();
    void sizeDialogCloses_data();
    void sizeDialogCloses();
    void sizeDialogKeepsItsTextsAndOpensAgain();
    void enterOnTheFocusedCancelButtonCancels();
    void dialogsAreCentredOnTheScreen();

    void errorListTexts();
    void errorListShowsEveryLineAndClosesWithEnter();

    void quickEntryBoxLooks();
    void quickEntryCaretStandsAfterTheFirstCharacter_data();
    void quickEntryCaretStandsAfterTheFirstCharacter();
    void quickEntryEnterGivesOkWithoutLineBreak();
    void quickEntryEscapeGivesCancel();
    void quickEntryOtherKeysReachTheField();

private:
};

void TestDialogs::init() {
    OpenWindow();
}

void TestDialogs::cleanup() {
    CloseWindow();
}

// Sizes and geometries are pixels relative to the dialog, so any change to the dialog's layout
// must be repeated here. Ok being the default button is what lets Enter accept in
// sizeDialogCloses.
void TestDialogs::sizeDialogTexts() {
    FigureSizeDialog* dialog = form_->NewFigureDialog;
    QCOMPARE(dialog->parentWidget(), form_.get());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Create a new figure pattern"));
    QCOMPARE(dialog->size(), QSize(226, 106));
    QCOMPARE(dialog->SizeLabel->text(), QStringLiteral("Size figure:"));
    QCOMPARE(dialog->WidthLabel->text(), QStringLiteral("Width:"));
    QCOMPARE(dialog->HeightLabel->text(), QStringLiteral("Height:"));
    QVERIFY(dialog->WidthLabel->alignment() & Qt::AlignRight);
    QCOMPARE(dialog->WidthEdit->text(), QStringLiteral("0"));
    QCOMPARE(dialog->HeightEdit->text(), QStringLiteral("0"));
    QCOMPARE(dialog->WidthEdit->geometry(), QRect(62, 22, 121, 21));
    QCOMPARE(dialog->HeightEdit->geometry(), QRect(62, 46, 121, 21));
    QCOMPARE(dialog->CancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->CancelButton->geometry(), QRect(64, 74, 75, 25));
    QCOMPARE(dialog->OkButton->text(), QStringLiteral("Ok"));
    QCOMPARE(dialog->OkButton->geometry(), QRect(144, 74, 75, 25));
    QVERIFY(dialog->OkButton->isDefault());
}

// A key of 0 means "click the button instead": the button column holds the button's objectName,
// looked up with findChild in the test.
void TestDialogs::sizeDialogCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << int(Qt::Key_Return) << QString() << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QString() << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << QString() << int(QDialog::Rejected);
    QTest::newRow("Ok button") << 0 << QStringLiteral("ButtonOk") << int(QDialog::Accepted);
    QTest::newRow("Cancel button") << 0 << QStringLiteral("ButtonCancel") << int(QDialog::Rejected);
}

// The width field starts as "0" and typing "5" gives "05". The final check shows that closing by
// any of the five routes neither resets nor rejects the typed text.
void TestDialogs::sizeDialogCloses() {
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, result);
    FigureSizeDialog* dialog = form_->NewFigureDialog;
    // `shown` is the same dialog passed to RunModal, so the static_cast back to FigureSizeDialog
    // holds. The key is kept as an int in the data table and turned back with Qt::Key.
    const int got = RunModal(*dialog, [key, button](QDialog& shown) {
        auto* size = static_cast<FigureSizeDialog*>(&shown);
        size->WidthEdit->setFocus();
        QTest::keyClicks(size->WidthEdit, QStringLiteral("5"));
        if (key != 0)
            QTest::keyClick(size->WidthEdit, Qt::Key(key));
        else
            QTest::mouseClick(size->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    // A result of -1 here would mean the safety timer closed the dialog, not the key or click.
    QCOMPARE(got, result);
    QVERIFY(dialog->isHidden());
    // The typed text stays, whichever way the dialog closed.
    QCOMPARE(dialog->WidthEdit->text(), QStringLiteral("05"));
}

// A push button with focus in a QDialog takes Enter away from the default Ok button. So Return on
// the focused Cancel must reject, not accept.
void TestDialogs::enterOnTheFocusedCancelButtonCancels() {
    FigureSizeDialog* dialog = form_->NewFigureDialog;
    const int got = RunModal(*dialog, [](QDialog& shown) {
        auto* size = static_cast<FigureSizeDialog*>(&shown);
        size->CancelButton->setFocus();
        QTest::keyClick(size->CancelButton, Qt::Key_Return);
    });
    QCOMPARE(got, int(QDialog::Rejected));
}

// Moving the main window to the corner means a dialog centred on its parent would land off the
// screen centre.
void TestDialogs::dialogsAreCentredOnTheScreen() {
    // Even when the main window stands elsewhere.
    form_->move(0, 0);
    // A tolerance of 2 in Manhattan length allows rounding, e.g. a centre off by (1, 1). If
    // QVERIFY2 fails, it returns from the lambda without reject(), and the safety timer closes the
    // dialog.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (QDialog* dialog : std::initializer_list<QDialog*>{form_->NewFigureDialog, form_->ErrorList}) {
        RunModal(*dialog, [centre](QDialog& shown) {
            QVERIFY2((shown.geometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(shown.objectName()));
            shown.reject();
        });
    }
}

// Three showings of the same dialog object. The texts from the first run must still be there on
// the second, and text that is no number must pass Ok unchanged on the third.
void TestDialogs::sizeDialogKeepsItsTextsAndOpensAgain() {
    FigureSizeDialog* dialog = form_->NewFigureDialog;
    int first = RunModal(*dialog, [](QDialog& shown) {
        auto* size = static_cast<FigureSizeDialog*>(&shown);
        size->WidthEdit->setText(QStringLiteral("300"));
        size->HeightEdit->setText(QStringLiteral("150"));
        // Return in the height field reaches the default Ok button, giving Accepted.
        QTest::keyClick(size->HeightEdit, Qt::Key_Return);
    });
    QCOMPARE(first, int(QDialog::Accepted));
    QString widthShown, heightShown;
    int second = RunModal(*dialog, [&widthShown, &heightShown](QDialog& shown) {
        auto* size = static_cast<FigureSizeDialog*>(&shown);
        widthShown = size->WidthEdit->text();
        heightShown = size->HeightEdit->text();
        QTest::keyClick(size->HeightEdit, Qt::Key_Escape);
    });
    QCOMPARE(second, int(QDialog::Rejected));
    QCOMPARE(widthShown, QStringLiteral("300"));
    QCOMPARE(heightShown, QStringLiteral("150"));
    // No check of the values: the dialog takes any text.
    dialog->WidthEdit->setText(QStringLiteral("12.5x"));
    int third = RunModal(*dialog, [](QDialog& shown) {
        QTest::mouseClick(static_cast<FigureSizeDialog*>(&shown)->OkButton, Qt::LeftButton);
    });
    QCOMPARE(third, int(QDialog::Accepted));
    QCOMPARE(dialog->WidthEdit->text(), QStringLiteral("12.5x"));
}

// On a freshly opened window the list holds no lines, and Ok is the default button.
void TestDialogs::errorListTexts() {
    ErrorListDialog* list = form_->ErrorList;
    QCOMPARE(list->windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(list->size(), QSize(438, 312));
    QCOMPARE(list->ErrorMemo->geometry(), QRect(10, 8, 417, 263));
    QCOMPARE(list->OkButton->text(), QStringLiteral("Ok"));
    QCOMPARE(list->OkButton->geometry(), QRect(354, 280, 75, 25));
    QVERIFY(list->OkButton->isDefault());
    QVERIFY(list->Lines().isEmpty());
}

// Two runs show that a second opening after clearing the memo behaves like the first. The focus
// widget is captured while the dialog is up. The key goes to it, or to the dialog itself if
// nothing has focus.
void TestDialogs::errorListShowsEveryLineAndClosesWithEnter() {
    ErrorListDialog* list = form_->ErrorList;
    const QStringList lines = {QStringLiteral("Line 2: no line family found"),
                               QStringLiteral("Line 5: no line family found"),
                               QStringLiteral("Line 7: no line family found")};
    for (int run = 0; run < 2; ++run) {
        list->ErrorMemo->clear();
        for (const QString& line : lines)
            list->ErrorMemo->appendPlainText(line);
        QStringList shown;
        QWidget* focus = nullptr;
        const int result = RunModal(*list, [&shown, &focus](QDialog& dialog) {
            auto* errors = static_cast<ErrorListDialog*>(&dialog);
            shown = errors->Lines();
            focus = errors->focusWidget();
            QTest::keyClick(focus ? focus : errors, Qt::Key_Return);
        });
        // The cast makes both sides of QCOMPARE the same pointer type; the check fails if the memo
        // held the focus.
        QCOMPARE(focus, static_cast<QWidget*>(list->OkButton));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shown, lines);
        // Had the memo taken the Return, Lines() would differ from the three appended lines by an
        // added line break.
        QCOMPARE(list->Lines(), lines);  // Enter went to the button, not into the memo
    }
}

// The quick entry box has no frame; its field sits at the box's top-left corner, 120 by 21, with a
// yellow base colour.
void TestDialogs::quickEntryBoxLooks() {
    LengthEntryDialog* box = form_->LengthEntry;
    QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box->LengthEdit->geometry(), QRect(0, 0, 120, 21));
    QCOMPARE(box->LengthEdit->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// The caret stands after the first character, whatever the length. For "75" that is position 1,
// not the end. Empty text leaves it at 0.
void TestDialogs::quickEntryCaretStandsAfterTheFirstCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("one digit") << "7" << 1;
    QTest::newRow("longer text") << "75" << 1;
    QTest::newRow("empty") << "" << 0;
}

// The whole text is selected beforehand, so showing the box must both clear the selection and move
// the caret. The geometry is set relative to the main window's position.
void TestDialogs::quickEntryCaretStandsAfterTheFirstCharacter() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    LengthEntryDialog* box = form_->LengthEntry;
    box->LengthEdit->setText(text);
    box->LengthEdit->selectAll();
    box->setGeometry(form_->x() + 40, form_->y() + 160, 122, 22);
    int caretShown = -1;
    bool selectionShown = true;
    // The lambda captures by reference so the caret and selection seen while the box is up reach
    // the checks after RunModal returns.
    RunModal(*box, [&](QDialog&) {
        caretShown = box->LengthEdit->cursorPosition();
        selectionShown = box->LengthEdit->hasSelectedText();
        box->reject();
    });
    QCOMPARE(caretShown, caret);
    QVERIFY(!selectionShown);
    // Getting the focus again puts the caret back the same way.
    box->LengthEdit->selectAll();
    box->LengthEdit->setCursorPosition(0);
    box->PlaceCaret();
    QCOMPARE(box->LengthEdit->cursorPosition(), caret);
    QVERIFY(!box->LengthEdit->hasSelectedText());
}

// With text "5" the caret stands after the 5, so typing 0 gives "50". Return then accepts without
// adding anything to the field.
void TestDialogs::quickEntryEnterGivesOkWithoutLineBreak() {
    LengthEntryDialog* box = form_->LengthEntry;
    box->LengthEdit->setText(QStringLiteral("5"));
    const int result = RunModal(*box, [box](QDialog&) {
        QTest::keyClicks(box->LengthEdit, QStringLiteral("0"));
        QTest::keyClick(box->LengthEdit, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(box->LengthEdit->text(), QStringLiteral("50"));
}

// Escape rejects and leaves the field's text as it was.
void TestDialogs::quickEntryEscapeGivesCancel() {
    LengthEntryDialog* box = form_->LengthEntry;
    box->LengthEdit->setText(QStringLiteral("3"));
    const int result = RunModal(*box, [box](QDialog&) {
        QTest::keyClick(box->LengthEdit, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(box->LengthEdit->text(), QStringLiteral("3"));
}

// The box is never shown here: keys sent straight to its field are typed as usual. The comma is
// kept as typed: "1" with the caret at 1 plus "2,5" gives "12,5".
void TestDialogs::quickEntryOtherKeysReachTheField() {
    LengthEntryDialog* box = form_->LengthEntry;
    box->LengthEdit->setText(QStringLiteral("1"));
    box->LengthEdit->setCursorPosition(1);
    QTest::keyClicks(box->LengthEdit, QStringLiteral("2,5"));
    QCOMPARE(box->LengthEdit->text(), QStringLiteral("12,5"));
    QVERIFY(box->isHidden());
}

QUILTMARK_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
