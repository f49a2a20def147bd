/*
 * Keeps the keyboard's commands in one ordered list, where each entry pairs a QAction with the
 * display text of its keys, a help text and an optional test of where it applies; Describe adds
 * rows that only describe keys and hold no action. Add and Describe append in call order. Run
 * walks that order and triggers the first action that matches the typed key, is allowed to repeat
 * when the key auto-repeats, and accepts the receiver. HelpRows turns the same entries into HTML
 * rows, and Find looks actions up by object name.
 */
#include "app/window/key_commands.h"

#include <QKeyEvent>
#include <algorithm>

namespace quiltmark {

bool held_keys::IsEndCell(int key) {
    // kEndCell holds both Return and the keypad's Enter, so either key ends a cell.
    return std::find(kEndCell.begin(), kEndCell.end(), key) != kEndCell.end();
}

QString KeysText(const QList<QKeySequence>& keys) {
    // Qt's portable names, with the abbreviations people do not read as keys
    // spelt out; Return is the key most keyboards label Enter.
    static const QList<std::pair<QString, QString>> kSpelt = {
        {QStringLiteral("Ins"), QStringLiteral("Insert")},
        {QStringLiteral("Del"), QStringLiteral("Delete")},
        {QStringLiteral("Return"), QStringLiteral("Enter")},
    };
    QStringList texts;
    for (const QKeySequence& sequence : keys) {
        // Splitting on '+' lets each key name be spelt out on its own, so "Ctrl+Del" becomes
        // "Ctrl+Delete".
        QStringList parts = sequence.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
        for (QString& part : parts)
            for (const auto& [abbreviation, spelt] : kSpelt)
                if (part == abbreviation)
                    part = spelt;
        const QString text = parts.join(QLatin1Char('+'));
        // Several sequences can give the same text: Return is spelt "Enter", which is also the
        // keypad Enter's name, so both show up once as "Enter".
        if (!texts.contains(text))
            texts.push_back(text);
    }
    // An empty key list gives an empty string.
    return texts.join(QStringLiteral(", "));
}

QAction* KeyCommands::Add(QObject* owner, const QString& name, const QList<QKeySequence>& keys,
                          const QString& help, Applies applies, std::function<void()> run) {
    // The action is not added to any widget: the key preview runs it, so
    // that Qt's own shortcut handling never runs it a second time.
    auto* action = new QAction(help.isEmpty() ? name : help, owner);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The connection's context is `owner`, so it is dropped when the owner is destroyed; the
    // lambda takes ownership of `run`.
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    // The entry keeps a raw pointer. The action's Qt parent is `owner`, which owns it.
    entries_.push_back({action, KeysText(keys), help, std::move(applies)});
    return action;
}

void KeyCommands::Describe(const QList<QKeySequence>& keys, const QString& help) {
    Describe(KeysText(keys), help);
}

void KeyCommands::Describe(const QString& keysText, const QString& help) {
    // A null action makes Run and Find skip this row, while HelpRows still lists it.
    entries_.push_back({nullptr, keysText, help, nullptr});
}

bool KeyCommands::Run(QWidget* receiver, const QKeyEvent* event) const {
    // The keypad flag is removed so that keypad keys match shortcuts set without it: Ctrl with the
    // keypad's Enter becomes Ctrl+Enter.
    const QKeySequence typed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const Entry& entry : entries_) {
        // Entries are checked in the order they were added, and the first that passes every test
        // wins.
        if (!entry.action || !entry.action->shortcuts().contains(typed))
            continue;
        // Held keys repeat only for the actions passed to SetRepeats.
        if (event->isAutoRepeat() &&
            std::find(repeating_.begin(), repeating_.end(), entry.action) == repeating_.end())
            continue;
        // A null test means that the command applies in every widget.
        if (entry.applies && !entry.applies(receiver))
            continue;
        entry.action->trigger();
        return true;
    }
    return false;
}

const QAction* KeyCommands::Find(const QString& name) const {
    // Rows made by Describe have no action and are passed over.
    for (const Entry& entry : entries_)
        if (entry.action && entry.action->objectName() == name)
            return entry.action;
    return nullptr;
}

QString KeyCommands::HelpRows() const {
    QString rows;
    for (const Entry& entry : entries_) {
        // A command added with an empty help gets no row of its own.
        if (entry.help.isEmpty())
            continue;
        // Both cells are escaped, so a key text such as "Ctrl+<" is written as "Ctrl+&lt;".
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(entry.keysText.toHtmlEscaped(), entry.help.toHtmlEscaped());
    }
    return rows;
}

}  // namespace quiltmark
