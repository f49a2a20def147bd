/*
 * Asks for a scale, turn angle, mirror axis and target units, and turns the first three into a
 * PatternTransform. The units are read apart through TargetUnits, not as part of the transform.
 */
#include "app/transform_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/numbers.h"

namespace quiltmark {

TransformDialog::TransformDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TransformDialog"));
    setWindowTitle(QStringLiteral("Transform"));
    Scale = new QLineEdit(QStringLiteral("1"), this);
    Scale->setObjectName(QStringLiteral("TransformScale"));
    Angle = new QLineEdit(QStringLiteral("0"), this);
    Angle->setObjectName(QStringLiteral("TransformAngle"));
    Mirror = new QComboBox(this);
    Mirror->setObjectName(QStringLiteral("TransformMirror"));
    Mirror->addItems({QStringLiteral("None"), QStringLiteral("X axis"), QStringLiteral("Y axis")});
    Units = new QComboBox(this);
    Units->setObjectName(QStringLiteral("TransformUnits"));
    Units->addItems({QStringLiteral("Keep"), QStringLiteral("MM"), QStringLiteral("INCH")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Scale:"), Scale);
    form->addRow(QStringLiteral("Angle (degrees):"), Angle);
    form->addRow(QStringLiteral("Mirror about:"), Mirror);
    form->addRow(QStringLiteral("Units:"), Units);
    form->addRow(buttons);
    Scale->setToolTip(QStringLiteral("Multiply every length by this factor (above 0)"));
    Angle->setToolTip(QStringLiteral("Turn about the origin, counter-clockwise, after the scale"));
    Mirror->setToolTip(QStringLiteral("Mirror about an axis, after the turn"));
    Units->setToolTip(QStringLiteral("Convert to millimetres or inches, by exactly 25.4"));
}

// Both fields are parsed after trimming; the scale is checked first, so when both are bad only its
// error is reported. On failure `error` is set and nothing is returned.
std::optional<PatternTransform> TransformDialog::Transform(QString& error) const {
    const ParsedNumber scale = ParseNumber(Scale->text().trimmed().toStdString());
    const ParsedNumber angle = ParseNumber(Angle->text().trimmed().toStdString());
    if (!scale.ok) {
        error = QStringLiteral("The scale \"%1\" is not a number.").arg(Scale->text());
        return std::nullopt;
    }
    if (!angle.ok) {
        error = QStringLiteral("The angle \"%1\" is not a number.").arg(Angle->text());
        return std::nullopt;
    }
    PatternTransform transform;
    transform.scale = scale.value;
    transform.rotate = angle.value;
    const int mirror = Mirror->currentIndex();
    // Indices follow the combo box: 1 is the X axis, 2 the Y axis, anything else no mirroring.
    transform.mirror = mirror == 1 ? MirrorAxis::X : mirror == 2 ? MirrorAxis::Y : MirrorAxis::None;
    return transform;
}

// Empty for "Keep", else the item text itself, "MM" or "INCH".
QString TransformDialog::TargetUnits() const { return Units->currentIndex() == 0 ? QString() : Units->currentText(); }

}  // namespace quiltmark
