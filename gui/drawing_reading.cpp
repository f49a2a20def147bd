/*
 * Reads a drawing through the picture decoder. It builds the helper's command line, runs it under
 * RunLimitedHelper with the time and memory from PictureLimits, and maps each way the run can end
 * to a DrawingImport whose error the user reads. Only a run that finishes with exit code zero
 * reaches ReadDrawingImportBytes, which parses the helper's standard output.
 */
#include "gui/drawing_reading.h"

#include <QStringList>

#include "core/figure/tile_size.h"
#include "gui/helper_process.h"

namespace quiltmark {
namespace {

// An import that carries nothing but the message.
DrawingImport Failure(const QString& message) {
    DrawingImport import;
    import.error = message.toStdString();
    return import;
}

}  // namespace

// Example: units "mm" and both tile sides set give "--drawing --units mm --tile <w> <h> -- path".
// The chord tolerance is written with 17 significant digits, so the double survives the trip
// through text. The tile goes out only when both sides are set.
QStringList DrawingHelperArguments(const QString& path, const DrawingImportOptions& options) {
    QStringList arguments{QStringLiteral("--drawing"), QStringLiteral("--units"),
                          QString::fromStdString(options.currentUnits)};
    if (options.chordTolerance)
        arguments << QStringLiteral("--chord") << QString::number(*options.chordTolerance, 'g', 17);
    if (options.tileWidth && options.tileHeight)
        arguments << QStringLiteral("--tile") << QString::fromStdString(TileSideText(*options.tileWidth))
                  << QString::fromStdString(TileSideText(*options.tileHeight));
    // "--" ends the options: a file name may start with a dash.
    arguments << QStringLiteral("--") << path;
    return arguments;
}

DrawingImport ReadDrawingInHelper(const QString& path, const DrawingImportOptions& options,
                                  const PictureLimits& limits) {
    // With no program name, the function fails before any process is started.
    if (limits.decoderProgram.isEmpty())
        return Failure(QStringLiteral("The picture decoder (quiltmark-picture-decoder), which reads "
                                      "drawings, is missing: this drawing cannot be read."));
    const HelperRun run = RunLimitedHelper(limits.decoderProgram, DrawingHelperArguments(path, options),
                                           HelperLimits{limits.timeoutMs, limits.memoryBytes});
    switch (run.outcome) {
    case HelperRun::Outcome::NotStarted:
        return Failure(QStringLiteral("The drawing reader could not be started: %1.").arg(run.errorText));
    case HelperRun::Outcome::TimedOut:
        return Failure(QStringLiteral("%1: reading the drawing took longer than %2 seconds, so it "
                                      "was stopped.")
                           .arg(path)
                           .arg(limits.timeoutMs / 1000.0));
    case HelperRun::Outcome::Crashed:
        return Failure(QStringLiteral("%1: the drawing made its reader fail (damaged file, or more "
                                      "memory than allowed).")
                           .arg(path));
    case HelperRun::Outcome::Finished:
        break;
    }
    if (run.exitCode != 0) {
        // The helper's reason is the last line of its trimmed standard error. When there is no
        // newline, section(-1) gives the whole text.
        const QString reason = run.errorText.section(QLatin1Char('\n'), -1);
        return Failure(reason.isEmpty() ? QStringLiteral("%1: the drawing could not be read.").arg(path)
                                        : reason);
    }
    const std::optional<DrawingImport> import =
        ReadDrawingImportBytes(std::string_view(run.output.constData(), static_cast<std::size_t>(run.output.size())));
    // Output that does not parse as an import gives this failure rather than an empty figure.
    if (!import)
        return Failure(QStringLiteral("The drawing reader gave no figure."));
    return *import;
}

}  // namespace quiltmark
