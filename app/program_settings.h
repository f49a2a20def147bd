#pragma once

// The program's remembered choices: one settings store per user
// (~/.config/quiltmark/quiltmark.conf on Linux).

#include <QSettings>

namespace quiltmark {

inline QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quiltmark"),
                     QStringLiteral("quiltmark"));
}

}  // namespace quiltmark
