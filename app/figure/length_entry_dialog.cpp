/*
 * Builds the frameless typed-length box and routes its keys. The dialog filters the field's key
 * presses, so Enter and Esc close the box before the field sees them. Its own keyPressEvent
 * applies the same rule to keys sent to the dialog itself. Both showing the box and focusing the
 * field call PlaceCaret.
 */
#include "app/figure/length_entry_dialog.h"

#include <QKeyEvent>

#include "app/window/window_appearance.h"

namespace quiltmark {

LengthField::LengthField(LengthEntryDialog& dialog, QWidget* parent) : QLineEdit(parent), dialog_(dialog) {}

void LengthField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    dialog_.PlaceCaret();
}

LengthEntryDialog::LengthEntryDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("InputRubberForm"));
    setFont(DesignFont());
    resize(122, 22);

    LengthEdit = new LengthField(*this, this);
    LengthEdit->setObjectName(QStringLiteral("InPutRubberEdit"));
    LengthEdit->setGeometry(0, 0, 120, 21);
    QPalette yellow = LengthEdit->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    LengthEdit->setPalette(yellow);
    LengthEdit->installEventFilter(this);
}

bool LengthEntryDialog::AcceptOrReject(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool LengthEntryDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes Enter or Esc, so the field never handles them.
    if (watched == LengthEdit && event->type() == QEvent::KeyPress)
        return AcceptOrReject(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void LengthEntryDialog::keyPressEvent(QKeyEvent* event) {
    if (!AcceptOrReject(event))
        QDialog::keyPressEvent(event);
}

void LengthEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceCaret();
}

void LengthEntryDialog::PlaceCaret() {
    LengthEdit->deselect();
    // std::min keeps the caret inside the text. An empty field gets position 0; any other text
    // gets position 1, right after its first character.
    LengthEdit->setCursorPosition(std::min<int>(1, LengthEdit->text().size()));
}

}  // namespace quiltmark
