/*
 * Reads a background picture by its lower-case extension. The five raster formats go to
 * QImageReader in this process. The three vector formats go to the separate decoder program
 * through RunLimitedHelper, and the PNG it writes to standard output is loaded back here.
 * PictureLimits supplies the decoder path, the time and memory limits, the drawing size and the
 * pixel ceiling. Every path returns a PictureResult, with a null image and a user message on
 * failure.
 */
#include "gui/background_picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include "gui/helper_process.h"

namespace quiltmark {
namespace {

// Lower case without the point, matched against the suffix after toLower; "jpeg" is handed to the
// "jpg" reader.
const QStringList kQtFormats = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                QStringLiteral("bmp"), QStringLiteral("ico"),
                                QStringLiteral("png")};
const QStringList kDecoderFormats = {QStringLiteral("wmf"), QStringLiteral("emf"),
                                     QStringLiteral("svg")};

PictureResult Failure(const QString& message) {
    return PictureResult{QImage(), message};
}

PictureResult ReadWithQt(const QString& path, const QString& extension, const PictureLimits& limits) {
    // The decoder follows the extension, as the picture dialog promises.
    const QByteArray format = extension == QLatin1String("jpeg") ? QByteArray("jpg")
                                                                  : extension.toLatin1();
    QImageReader reader(path, format);
    // With content sniffing off, a file whose bytes do not match its extension fails instead of
    // being read as another format.
    reader.setDecideFormatFromContent(false);
    // The size comes from the header alone, so an oversized picture is refused before read()
    // allocates it; the product is taken in qint64, e.g. 10000 by 6000 gives 60 000 000, above the
    // default 50 000 000, and the message shows 50 million. An invalid size skips this check and
    // leaves any failure to read().
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<qint64>(size.width()) * size.height() > limits.maxPixels) {
        return Failure(QStringLiteral("The picture is %1 by %2 pixels: larger than Quiltmark shows "
                                      "(at most %3 million pixels).")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(limits.maxPixels / 1'000'000));
    }
    QImage image = reader.read();
    if (image.isNull())
        return Failure(QStringLiteral("The picture could not be read: %1.").arg(reader.errorString()));
    return PictureResult{std::move(image), QString()};
}

PictureResult ReadWithDecoder(const QString& path, const PictureLimits& limits) {
    if (limits.decoderProgram.isEmpty())
        return Failure(QStringLiteral("The picture decoder (quiltmark-picture-decoder) is missing: "
                                      "this picture cannot be read."));
    // The decoder renders drawings to fit a square of drawingSize, passed as --size before the
    // path.
    const HelperRun run = RunLimitedHelper(
        limits.decoderProgram, {QStringLiteral("--size"), QString::number(limits.drawingSize), path},
        HelperLimits{limits.timeoutMs, limits.memoryBytes});
    switch (run.outcome) {
    case HelperRun::Outcome::NotStarted:
        return Failure(QStringLiteral("The picture decoder could not be started: %1.").arg(run.errorText));
    case HelperRun::Outcome::TimedOut:
        // The default of 10000 ms reads as 10 seconds.
        return Failure(QStringLiteral("The picture could not be read: reading it took longer than "
                                      "%1 seconds, so it was stopped.")
                           .arg(limits.timeoutMs / 1000.0));
    case HelperRun::Outcome::Crashed:
        return Failure(QStringLiteral("The picture could not be read: it made the picture "
                                      "decoder fail (damaged file, or more memory than allowed)."));
    case HelperRun::Outcome::Finished:
        break;
    }
    const QByteArray& png = run.output;
    if (run.exitCode != 0) {
        // The decoder's own reason is its last line; Qt may print warnings before it.
        const QString reason = run.errorText.section(QLatin1Char('\n'), -1);
        return Failure(reason.isEmpty() ? QStringLiteral("The picture could not be read.") : reason);
    }
    QImage image;
    // Standard output is accepted only as PNG; anything else fails to load.
    if (!image.loadFromData(png, "PNG"))
        return Failure(QStringLiteral("The picture decoder gave no picture."));
    return PictureResult{std::move(image), QString()};
}

}  // namespace

bool IsReadablePictureExtension(const QString& extension) {
    return kQtFormats.contains(extension) || kDecoderFormats.contains(extension);
}

PictureResult ReadBackgroundPicture(const QString& path, const PictureLimits& limits) {
    // Lower-cased so that "PNG" matches; the unknown-extension message shows the suffix as typed.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (kQtFormats.contains(extension))
        return ReadWithQt(path, extension, limits);
    if (kDecoderFormats.contains(extension))
        return ReadWithDecoder(path, limits);
    return Failure(QStringLiteral("Unknown picture file extension (.%1)").arg(QFileInfo(path).suffix()));
}

}  // namespace quiltmark
