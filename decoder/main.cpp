// quiltmark-picture-decoder: turns a picture that a fragile library has to
// read (Windows metafiles, enhanced metafiles, SVG drawings) into a PNG on
// standard output, and reads CAD drawings (DXF through dxflib, SVG through
// SVG++ and libxml2) as figures.
// The desktop program runs it as a child process with a time and a memory
// limit, so that a damaged or hostile file can never take the program down
// with it.
//
//   quiltmark-picture-decoder [--size N] FILE
//   quiltmark-picture-decoder --drawing [--units MM|INCH] [--chord T]
//                             [--tile W H] [--] FILE.dxf|FILE.svg
//
// The picture is drawn to fit N by N pixels (default 1200), its proportions
// kept. Exit status 0 with the PNG on standard output, or 1 with the reason
// on standard error. A drawing gives the import (its figure and notes, or
// why it did not read) on standard output in the window's transfer form,
// with exit status 0.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "core/dxf/drawing_file.h"
#include "core/dxf/drawing_import.h"
#include "core/figure/tile_size.h"
#include "core/file_io.h"
#include "core/numbers.h"
#include "decoder/metafile_svg.h"

namespace {

constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

int Fail(const std::string& message) {
    std::cerr << message << std::endl;
    return 1;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int Decode(const QString& path, int size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail("Cannot open the picture: " + file.errorString().toStdString());
    if (file.size() > kMaxFileBytes)
        return Fail("The picture file is larger than 64 MiB.");
    const QByteArray raw = file.readAll();
    const std::string bytes(raw.constData(), static_cast<std::size_t>(raw.size()));

    const std::string name = Lower(path.toStdString());
    const auto endsWith = [&name](const char* end) {
        const std::string e(end);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    QByteArray svg;
    if (endsWith(".wmf") || endsWith(".emf")) {
        const quiltmark::SvgResult converted = endsWith(".wmf")
                                                   ? quiltmark::WindowsMetafileToSvg(bytes)
                                                   : quiltmark::EnhancedMetafileToSvg(bytes);
        if (!converted.ok)
            return Fail(converted.error);
        svg = QByteArray(converted.svg.data(), static_cast<qsizetype>(converted.svg.size()));
    } else if (endsWith(".svg")) {
        svg = raw;
    } else {
        return Fail("The picture decoder reads .wmf, .emf and .svg files only.");
    }

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return Fail("The drawing could not be read: it is damaged or no valid SVG.");
    QSizeF natural = renderer.viewBoxF().size();
    if (!(natural.width() > 0) || !(natural.height() > 0))
        natural = renderer.defaultSize();
    if (!(natural.width() > 0) || !(natural.height() > 0))
        return Fail("The drawing has no size.");
    const QSize fitted = natural.scaled(size, size, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return Fail("Not enough memory for the picture.");
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(fitted)));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return Fail("The picture could not be written.");
    if (std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), stdout) !=
            static_cast<std::size_t>(png.size()) ||
        std::fflush(stdout) != 0)
        return Fail("The picture could not be handed over.");
    return 0;
}

// The drawing mode: no Qt at all, only the core's import.
int ReadDrawing(int argc, char* argv[]) {
    const std::string usage =
        "Usage: quiltmark-picture-decoder --drawing [--units U] [--chord T] [--tile W H] [--] FILE";
    quiltmark::DrawingImportOptions options;
    std::string path;
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--units" && i + 1 < argc) {
            options.currentUnits = argv[++i];
        } else if (!optionsEnded && argument == "--chord" && i + 1 < argc) {
            const quiltmark::ParsedNumber chord = quiltmark::ParseNumber(argv[++i]);
            if (!chord.ok || !(chord.value > 0))
                return Fail("--chord takes a number above 0.");
            options.chordTolerance = chord.value;
        } else if (!optionsEnded && argument == "--tile" && i + 2 < argc) {
            options.tileWidth = quiltmark::ReadTileSide(argv[++i]);
            options.tileHeight = quiltmark::ReadTileSide(argv[++i]);
            if (!options.tileWidth || !options.tileHeight)
                return Fail("--tile takes two numbers above 0 with at most 3 decimals.");
        } else if (path.empty() && (optionsEnded || argument.empty() || argument[0] != '-')) {
            path = argument;
        } else {
            return Fail(usage);
        }
    }
    if (path.empty())
        return Fail(usage);
    std::string bytes, error;
    quiltmark::DrawingImport import;
    if (!quiltmark::ReadFileBytes(path, bytes, error))
        import.error = error;
    else
        import = quiltmark::ImportDrawingFile(bytes, path, options);
    const std::string transfer = quiltmark::DrawingImportBytes(import);
    if (std::fwrite(transfer.data(), 1, transfer.size(), stdout) != transfer.size() ||
        std::fflush(stdout) != 0)
        return Fail("The drawing could not be handed over.");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string(argv[1]) == "--drawing") {
        try {
            return ReadDrawing(argc, argv);
        } catch (const std::bad_alloc&) {
            return Fail("Not enough memory to read the drawing.");
        } catch (const std::exception& failure) {
            return Fail(failure.what());
        }
    }
    // No window is ever shown: fonts for the drawings' texts are all this
    // needs of the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        QGuiApplication application(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        int size = 1200;
        QString path;
        for (int i = 1; i < arguments.size(); ++i) {
            if (arguments[i] == QStringLiteral("--size") && i + 1 < arguments.size()) {
                bool ok = false;
                size = arguments[++i].toInt(&ok);
                if (!ok || size < 1 || size > 8000)
                    return Fail("--size takes a whole number from 1 to 8000.");
            } else if (path.isEmpty()) {
                path = arguments[i];
            } else {
                return Fail("Usage: quiltmark-picture-decoder [--size N] FILE");
            }
        }
        if (path.isEmpty())
            return Fail("Usage: quiltmark-picture-decoder [--size N] FILE");
        return Decode(path, size);
    } catch (const std::bad_alloc&) {
        return Fail("Not enough memory to read the picture.");
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}
