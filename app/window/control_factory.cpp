/*
 * Makes the tabs' controls with object names and pixel places, and manages the extra items a
 * selector holds for file values. SelectItemByText appends a text that is no item and flags it
 * with a private role; DropExtraItems, run on every index change of a MakeSelector list and after
 * each SelectItemByText, removes flagged items other than the current one.
 */
#include "app/window/control_factory.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace quiltmark {
namespace {

// Marks an item that a file's value added (SelectItemByText).
constexpr int kExtraItemRole = Qt::UserRole + 1;

// Removes the extra items the list does not show. They come after the
// list's own items, so the shown item keeps its index.
void DropExtraItems(QComboBox& box) {
    // Walks from the end so removing an item does not shift the ones still to be visited; the
    // current item is kept even when flagged.
    for (int i = box.count() - 1; i >= 0; --i)
        if (i != box.currentIndex() && box.itemData(i, kExtraItemRole).toBool())
            box.removeItem(i);
}

}  // namespace

QToolButton* MakeToolButton(QWidget* parent, const char* name, int x, int y, QAction* action) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    if (action)
        button->setDefaultAction(action);
    button->setGeometry(x, y, 25, 25);
    return button;
}

QComboBox* MakeSelector(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                        int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->addItems(items);
    box->setGeometry(x, y, width, 21);
    // The box is the connection's context, so the connection ends with the box.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { DropExtraItems(*box); });
    return box;
}

void KeepTypedCase(QComboBox& box) {
    // A list without a completer, such as a non-editable one, is left as it is.
    if (QCompleter* completer = box.completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
}

int ShownItemIndex(const QComboBox& box) {
    const int index = box.currentIndex();
    const QString shown = box.currentText();
    // The current index counts only when its text equals the shown text; typed text that differs
    // is looked up exactly and case-sensitively, giving -1 when no item matches.
    if (index >= 0 && box.itemText(index) == shown)
        return index;
    return box.findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void SelectItemByText(QComboBox& box, const QString& text) {
    if (text.isEmpty())
        return;
    // Case-sensitive: with items "mm" and "cm", the text "CM" matches neither, so it is appended
    // as index 2, flagged and selected.
    int index = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box.addItem(text);
        index = box.count() - 1;
        box.setItemData(index, true, kExtraItemRole);
    }
    box.setCurrentIndex(index);
    // Also run here because setCurrentIndex emits no change when the index is already current, and
    // lists not made by MakeSelector have no such connection.
    DropExtraItems(box);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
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
