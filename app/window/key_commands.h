#pragma once

// The keyboard's commands in one list: each is a QAction with its key
// sequences, owned by the tab (or the window) it acts on, with the text the
// help pages show for it and the rule of where it applies. The window's key
// preview runs the first command that matches a key and applies where the
// key was typed; the help pages' keyboard tables are made from the same list,
// so that what the pages say and what the keys do cannot drift apart.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QKeyEvent;
class QWidget;

namespace quiltmark {

// Keys that act on the canvas and in the grids without a command of their
// own: their handlers test for these, and the help describes them from them.
namespace held_keys {
inline constexpr Qt::Key kCancelSegment = Qt::Key_Escape;
inline constexpr Qt::Key kAxisLock = Qt::Key_Shift;
inline constexpr Qt::Key kPanView = Qt::Key_Space;
// Return and the keypad's Enter alike.
inline constexpr std::initializer_list<Qt::Key> kEndCell = {Qt::Key_Return, Qt::Key_Enter};

bool IsEndCell(int key);
}  // namespace held_keys

// Keys as the help and the tooltips show them: "Ctrl+Shift+Z, Ctrl+Y",
// with the keys Qt abbreviates spelt out ("Insert", "Delete", "Enter").
QString KeysText(const QList<QKeySequence>& keys);

class KeyCommands {
public:
    // Where a command applies: given the widget the key was typed into.
    using Applies = std::function<bool(QWidget* receiver)>;

    // A command of `owner` run by any of `keys` where `applies` holds. The
    // help shows the keys and `help`; a command with an empty `help` shares
    // the row of an earlier one.
    QAction* Add(QObject* owner, const QString& name, const QList<QKeySequence>& keys, const QString& help,
                 Applies applies, std::function<void()> run);
    // A row of the help for keys that act without a command of their own
    // (the held keys above), or for keys described in words ("0 to 9").
    void Describe(const QList<QKeySequence>& keys, const QString& help);
    void Describe(const QString& keysText, const QString& help);

    // Runs the first command whose keys match and that applies; true when
    // one did. Held keys repeat only where `repeats` is set for the command.
    bool Run(QWidget* receiver, const QKeyEvent* event) const;

    // The first command named `name`, or none.
    const QAction* Find(const QString& name) const;

    // The commands as the help pages list them: HTML table rows.
    QString HelpRows() const;

    // Commands that run again while their keys are held (undo and redo).
    void SetRepeats(QAction* action) { repeating_.push_back(action); }

private:
    struct Entry {
        QAction* action = nullptr;  // none for a described key
        QString keysText;
        QString help;
        Applies applies;
    };
    std::vector<Entry> entries_;
    std::vector<QAction*> repeating_;
};

}  // namespace quiltmark
