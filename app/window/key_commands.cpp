#include "app/window/key_commands.h"

#include <QKeyEvent>
#include <algorithm>

namespace quiltmark {

QAction* KeyCommands::Add(QObject* owner, const QString& name, const QList<QKeySequence>& keys,
                          const QString& keysText, const QString& help, Applies applies,
                          std::function<void()> run) {
    // The action is not added to any widget: the key preview runs it, so
    // that Qt's own shortcut handling never runs it a second time.
    auto* action = new QAction(help.isEmpty() ? name : help, owner);
    action->setObjectName(name);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    entries_.push_back({action, keysText, help, std::move(applies)});
    return action;
}

void KeyCommands::Describe(const QString& keysText, const QString& help) {
    entries_.push_back({nullptr, keysText, help, nullptr});
}

bool KeyCommands::Run(QWidget* receiver, const QKeyEvent* event) const {
    const QKeySequence typed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const Entry& entry : entries_) {
        if (!entry.action || !entry.action->shortcuts().contains(typed))
            continue;
        if (event->isAutoRepeat() &&
            std::find(repeating_.begin(), repeating_.end(), entry.action) == repeating_.end())
            continue;
        if (entry.applies && !entry.applies(receiver))
            continue;
        entry.action->trigger();
        return true;
    }
    return false;
}

QString KeyCommands::HelpRows() const {
    QString rows;
    for (const Entry& entry : entries_) {
        if (entry.help.isEmpty())
            continue;
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(entry.keysText.toHtmlEscaped(), entry.help.toHtmlEscaped());
    }
    return rows;
}

}  // namespace quiltmark
