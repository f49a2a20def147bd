#pragma once

// Small makers for the tabs' controls: each gets its object name (the name
// the program knows it by) and its place in pixels.

#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace quiltmark {

// A flat 25 x 25 tool button; with an action it runs that action and shows
// its icon and hint.
QToolButton* MakeToolButton(QWidget* parent, const char* name, int x, int y,
                            QAction* action = nullptr);

// A drop-down list that offers its items and takes nothing else: its text
// is not editable. A value read from a file that is no item is shown as an
// extra item while the list holds it (SelectItemByText).
QComboBox* MakeSelector(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                        int width);

// The list's completion no longer turns typed text into an item that differs
// only in case: a typed "mm" must be written as "mm", not as "MM".
void KeepTypedCase(QComboBox& box);

// The item an editable list shows: its index, or -1 when the text the user
// typed is no item.
int ShownItemIndex(const QComboBox& box);

// Selects the item whose text is `text`. A text that is no item (a value a
// file holds, such as units "CM") becomes an extra item, selected, so that
// it is shown and written unchanged; it goes again once another item is
// chosen. An empty text changes nothing.
void SelectItemByText(QComboBox& box, const QString& text);

QLabel* MakeLabel(QWidget* parent, const char* name, int x, int y);

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int x, int y, int width);

}  // namespace quiltmark
