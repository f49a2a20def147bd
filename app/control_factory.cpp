/*
 * Creates controls with a fixed object name and geometry, and helps with editable combo boxes. One
 * helper keeps the completer from matching typed text in another case. Another tells which item,
 * if any, the shown text names exactly.
 */
#include "app/control_factory.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace quiltmark {

QToolButton* MakeToolButton(QWidget* parent, const char* name, int x, int y, QAction* action) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    if (action)
        button->setDefaultAction(action);
    // Tool buttons are always 25 by 25 pixels, whatever the action's icon.
    button->setGeometry(x, y, 25, 25);
    return button;
}

QComboBox* MakeSelector(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                        int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // With a case-sensitive completer, text typed in another case is not completed to an item, so
    // ShownItemIndex sees it as typed.
    KeepTypedCase(*box);
    box->addItems(items);
    box->setGeometry(x, y, width, 21);
    return box;
}

void KeepTypedCase(QComboBox& box) {
    if (QCompleter* completer = box.completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
}

// currentIndex can still point at the last chosen item after the user has typed. For example, with
// index 0 on "Wild" and "wild" typed, the texts differ, the case-sensitive search finds nothing,
// and the result is -1.
int ShownItemIndex(const QComboBox& box) {
    const int index = box.currentIndex();
    const QString shown = box.currentText();
    if (index >= 0 && box.itemText(index) == shown)
        return index;
    return box.findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void SelectItemByText(QComboBox& box, const QString& text) {
    // Text that is no item leaves the current selection as it was.
    const int index = box.findText(text);
    if (index >= 0)
        box.setCurrentIndex(index);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Labels are only moved here; their size follows later from adjustSize once their text is set.
    label->move(x, y);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int x, int y, int width) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(x, y, width, 21);
    return edit;
}

}  // namespace quiltmark
