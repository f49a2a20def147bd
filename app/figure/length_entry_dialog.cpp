#include "app/figure/length_entry_dialog.h"

#include <QKeyEvent>

#include "app/window/window_appearance.h"

namespace quiltmark {

RubberEdit::RubberEdit(LengthEntryDialog& form, QWidget* parent) : QLineEdit(parent), form_(form) {}

void RubberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    form_.InPutRubberEditEnter();
}

LengthEntryDialog::LengthEntryDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("InputRubberForm"));
    setFont(DesignFont());
    resize(122, 22);

    InPutRubberEdit = new RubberEdit(*this, this);
    InPutRubberEdit->setObjectName(QStringLiteral("InPutRubberEdit"));
    InPutRubberEdit->setGeometry(0, 0, 120, 21);
    QPalette yellow = InPutRubberEdit->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    InPutRubberEdit->setPalette(yellow);
    InPutRubberEdit->installEventFilter(this);
}

bool LengthEntryDialog::FormKeyPress(QKeyEvent* event) {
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
    if (watched == InPutRubberEdit && event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void LengthEntryDialog::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyPress(event))
        QDialog::keyPressEvent(event);
}

void LengthEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void LengthEntryDialog::FormShow() {
    InPutRubberEditEnter();
}

void LengthEntryDialog::InPutRubberEditEnter() {
    InPutRubberEdit->deselect();
    InPutRubberEdit->setCursorPosition(std::min<int>(1, InPutRubberEdit->text().size()));
}

}  // namespace quiltmark
