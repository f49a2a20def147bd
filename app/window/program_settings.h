#pragma once

// The few things the program keeps between runs (the window's place and
// size, the preview's size, each tab's Write for), in one settings file:
// ~/.config/quiltmark/quiltmark.conf.

#include <QSettings>

namespace quiltmark {

inline QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quiltmark"),
                     QStringLiteral("quiltmark"));
}

}  // namespace quiltmark
