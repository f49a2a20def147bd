#pragma once

// Reading a CAD drawing (DXF) as a figure for the window. dxflib trusts its
// input, so the reading runs in the picture decoder, our helper program, with
// the limits of time and memory that pictures get: a damaged or hostile
// drawing can never take the window down. Every failure comes back as the
// import's error, for the user.

#include <QString>

#include "core/dxf/drawing_import.h"
#include "gui/background_picture.h"

namespace quiltmark {

// The helper's arguments for reading `path` with `options`.
QStringList DrawingHelperArguments(const QString& path, const DrawingImportOptions& options);

// Reads `path` in the helper named by `limits.decoderProgram`.
DrawingImport ReadDrawingInHelper(const QString& path, const DrawingImportOptions& options,
                                  const PictureLimits& limits);

}  // namespace quiltmark
