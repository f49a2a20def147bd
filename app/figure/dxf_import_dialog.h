#pragma once

// The dialog of "Import drawing…": which drawing, the chord tolerance for its
// arcs and circles, and the tile's width and height for a drawing without a
// rectangle on its TILE layer. Empty fields take the defaults. The fields keep
// their texts between imports.

#include <QDialog>
#include <optional>

#include "core/dxf/drawing_import.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quiltmark {

class DxfImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit DxfImportDialog(QWidget* owner);

    QLabel* FileLabel;
    QLineEdit* ChordEdit;
    QLineEdit* TileWidthEdit;
    QLineEdit* TileHeightEdit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Shows which file will be read.
    void SetFileName(const QString& path);

    // The options the fields give, or nothing when a field holds no usable
    // value: a chord tolerance that is no number above 0, a width or height
    // that is no whole number from 1, or only one of the two.
    std::optional<DrawingImportOptions> Options() const;
};

}  // namespace quiltmark
