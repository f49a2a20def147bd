// quiltmark-picture-decoder: turns a picture that a fragile library has to
// read (Windows metafiles, enhanced metafiles, SVG drawings) into a PNG on
// standard output. The desktop program runs it as a child process with a time
// and a memory limit, so that a damaged or hostile file can never take the
// program down with it.
//
//   quiltmark-picture-decoder [--size N] FILE
//
// The picture is drawn to fit N by N pixels (default 1200), its proportions
// kept. Exit status 0 with the PNG on standard output, or 1 with the reason
// on standard error.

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

}  // namespace

int main(int argc, char* argv[]) {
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
