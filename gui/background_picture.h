#pragma once

// Reading a picture to show behind the figure, chosen by the file's
// extension: JPEG, Windows bitmap, icon and PNG through Qt's own readers,
// Windows metafiles, enhanced metafiles and SVG drawings through the picture
// decoder, a child process of ours that runs with a time and a memory limit
// (their libraries trust their input, and a damaged file must never take the
// program down). Every failure comes back as a message for the user.

#include <QImage>
#include <QString>

namespace quiltmark {

struct PictureLimits {
    QString decoderProgram;           // the decoder's full path; empty: not found
    int timeoutMs = 10000;            // wall-clock time the decoder may take
    qint64 memoryBytes = 1024LL << 20;  // address space the decoder may use
    int drawingSize = 1200;           // drawings are rendered to fit this square
    qint64 maxPixels = 50'000'000;    // larger pictures are refused, not allocated
};

struct PictureResult {
    QImage image;   // null on failure
    QString error;  // why not, for the user
};

PictureResult ReadBackgroundPicture(const QString& path, const PictureLimits& limits);

// The extensions shown in the picture dialog that can be read, lower case
// without the point.
bool IsReadablePictureExtension(const QString& extension);

}  // namespace quiltmark
