/*
 * Shows lines in a fixed-size, non-wrapping plain-text memo, closed by a default Ok button that
 * accepts the dialog; Lines reads the memo back split at newlines. The focus is put on Ok at each
 * showing.
 */
#include "app/window/error_list_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/window/window_appearance.h"

namespace quiltmark {

ErrorListDialog::ErrorListDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ErrorForm"));
    setFixedSize(438, 312);
    // Centred after setFixedSize, so the size it centres is the final one.
    CentreOnScreen(*this);
    setFont(DesignFont());
    setWindowTitle(QStringLiteral("Quiltmark"));

    ErrorMemo = new QPlainTextEdit(this);
    ErrorMemo->setObjectName(QStringLiteral("ErrorMemo"));
    ErrorMemo->setGeometry(10, 8, 417, 263);
    // No wrapping, so each entry stays on one visible line.
    ErrorMemo->setLineWrapMode(QPlainTextEdit::NoWrap);

    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(354, 280, 75, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList ErrorListDialog::Lines() const {
    const QString text = ErrorMemo->toPlainText();
    // An empty memo gives no lines, where splitting "" would give one empty line; a trailing
    // newline still gives an empty last line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void ErrorListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Enter closes the list: the focus starts on the Ok button, not in the memo.
    OkButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace quiltmark
