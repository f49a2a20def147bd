/*
 * Starts a helper with QProcess and caps its address space, processor time and core file inside
 * the child before the program runs. It then waits for the start and for the finish, each under
 * the same timeout. Whichever way the run ends is recorded in HelperRun along with its output.
 */
#include "gui/helper_process.h"

#include <QProcess>

#include <algorithm>

#include <sys/resource.h>

namespace quiltmark {

HelperRun RunLimitedHelper(const QString& program, const QStringList& arguments,
                           const HelperLimits& limits) {
    HelperRun run;
    QProcess helper;
    const qint64 memory = limits.memoryBytes;
    // Rounds up to whole seconds, with at least one: 10000 ms gives 10, 1500 ms gives 2, and 0
    // gives 1.
    const int seconds = std::max(1, (limits.timeoutMs + 999) / 1000);
    // Runs in the child before the helper's program starts, so the limits apply to the helper
    // alone.
    helper.setChildProcessModifier([memory, seconds] {
        // In the child, before the helper starts: its limits, and no core file.
        const rlimit space{static_cast<rlim_t>(memory), static_cast<rlim_t>(memory)};
        setrlimit(RLIMIT_AS, &space);
        // The soft limit is the rounded seconds; the hard limit is one second more.
        const rlimit cpu{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds + 1)};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    helper.start(program, arguments);
    // The timeout applies to the start and again to the finish, so a run can last nearly twice
    // timeoutMs. The outcome stays NotStarted here.
    if (!helper.waitForStarted(limits.timeoutMs)) {
        run.errorText = helper.errorString();
        return run;
    }
    // Closes the helper's standard input, so a helper that reads it sees end of file instead of
    // waiting.
    helper.closeWriteChannel();
    if (!helper.waitForFinished(limits.timeoutMs)) {
        helper.kill();
        // Gives the killed child up to a second to end.
        helper.waitForFinished(1000);
        run.outcome = HelperRun::Outcome::TimedOut;
        return run;
    }
    run.output = helper.readAllStandardOutput();
    run.errorText = QString::fromLocal8Bit(helper.readAllStandardError()).trimmed();
    // A helper ended by a signal, including one sent when a limit is reached, counts as Crashed.
    if (helper.exitStatus() != QProcess::NormalExit) {
        run.outcome = HelperRun::Outcome::Crashed;
        return run;
    }
    run.outcome = HelperRun::Outcome::Finished;
    run.exitCode = helper.exitCode();
    return run;
}

}  // namespace quiltmark
