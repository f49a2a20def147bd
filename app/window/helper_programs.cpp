/*
 * Finds a helper executable by bare name: first in the configured helper folder relative to the
 * program folder, then in the program folder itself, returning the first that is an executable
 * file.
 */
#include "app/window/helper_programs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef QUILTMARK_HELPER_DIR_FROM_BIN
#error "QUILTMARK_HELPER_DIR_FROM_BIN is set by app/CMakeLists.txt"
#endif

namespace quiltmark {

QString FindHelperProgram(const QString& programFolder, const QString& name) {
    // A name is one of ours, never a path: nothing outside the two folders.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    const QDir folder(programFolder);
    const QString candidates[] = {
        folder.filePath(QStringLiteral(QUILTMARK_HELPER_DIR_FROM_BIN "/") + name),
        folder.filePath(name),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        // A folder, or a file that is not executable, of that name is passed over.
        if (file.isFile() && file.isExecutable())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

QString HelperProgramPath(const QString& name) {
    return FindHelperProgram(QCoreApplication::applicationDirPath(), name);
}

}  // namespace quiltmark
