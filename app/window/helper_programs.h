#pragma once

// Finding the helper programs of ours that the desktop program starts as
// child processes. In the build tree they lie next to the program
// (build/bin); installed, in a folder of their own under libexec, found
// relative to the program's folder so that a moved installation still works.

#include <QString>

namespace quiltmark {

// The full path of the helper program `name` (a bare file name such as
// "quiltmark-picture-decoder") for the running program, or an empty string
// when no executable of that name is found. Needs the QCoreApplication.
QString HelperProgramPath(const QString& name);

// The same search from the given program folder: first the installed helper
// folder relative to it, then the folder itself.
QString FindHelperProgram(const QString& programFolder, const QString& name);

}  // namespace quiltmark
