#pragma once

// The lines tab's "Transform…" dialog: scale, angle, mirror and units of
// the pattern in the grid.

#include <QDialog>
#include <QString>
#include <optional>

#include "core/pat/pattern_transform.h"

class QComboBox;
class QLineEdit;

namespace quiltmark {

class TransformDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransformDialog(QWidget* parent);

    QLineEdit* Scale;
    QLineEdit* Angle;
    QComboBox* Mirror;  // "None", "X axis", "Y axis"
    QComboBox* Units;   // "Keep", "MM", "INCH"

    // The transform asked for; nothing, with the reason in `error`, when a
    // field does not read as a number.
    std::optional<PatternTransform> Transform(QString& error) const;
    // "MM" or "INCH", or empty to keep the pattern's units.
    QString TargetUnits() const;
};

}  // namespace quiltmark
