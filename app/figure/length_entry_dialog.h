#pragma once

// The quick entry box for a typed length while drawing: a frameless window
// holding one yellow edit field. Its caller sets position, size and text.
// The box sees every key first: Enter closes it with OK (no line break is
// typed), Esc with Cancel; all other keys go to the field. On showing and
// whenever the field gets the focus, the caret stands after the first
// character and nothing is selected.

#include <QDialog>
#include <QLineEdit>

namespace quiltmark {

class LengthEntryDialog;

class LengthField : public QLineEdit {
    Q_OBJECT
public:
    LengthField(LengthEntryDialog& dialog, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    LengthEntryDialog& dialog_;
};

class LengthEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit LengthEntryDialog(QWidget* owner);

    LengthField* LengthEdit;

    // Enter accepts the box and Esc cancels it; true when the key was one of them.
    bool AcceptOrReject(QKeyEvent* event);
    // The caret after the first character, nothing selected.
    void PlaceCaret();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quiltmark
