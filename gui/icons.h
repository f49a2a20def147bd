#pragma once

// The small pictures on the buttons and tool buttons, drawn in code.

#include <QIcon>

namespace quiltmark {

enum class IconKind {
    AddLine,
    DeleteLine,
    Help,
    OpenFile,
    SaveFile,
    OpenImage,
    ClearImage,
    SelectMode,
    DrawMode,
    About,
    Close,
    Program,
};

QIcon MakeIcon(IconKind kind);

}  // namespace quiltmark
