#pragma once

// Running one of our helper programs on a file that may be damaged or
// hostile: a child process with a limit on its address space and on its
// processor time, no core file, and a wall-clock timeout after which it is
// killed. Whatever the helper does, the program goes on.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quiltmark {

struct HelperLimits {
    int timeoutMs = 10000;              // wall-clock time the helper may take
    qint64 memoryBytes = 1024LL << 20;  // address space the helper may use
};

struct HelperRun {
    enum class Outcome {
        Finished,     // it ended by itself: see exitCode
        NotStarted,   // it could not be started: see errorText
        TimedOut,     // it took longer than the timeout and was killed
        Crashed,      // it was ended by a signal (a fault, or a limit reached)
    };
    Outcome outcome = Outcome::NotStarted;
    int exitCode = -1;
    QByteArray output;   // its standard output
    QString errorText;   // its standard error, trimmed; the start failure for NotStarted
};

HelperRun RunLimitedHelper(const QString& program, const QStringList& arguments,
                           const HelperLimits& limits);

}  // namespace quiltmark
