/*
 * Builds a dialog of four fields with OK and Cancel, laid out in a form, and reads them back.
 * Transform parses scale and angle and maps the mirror choice, while TargetUnits reports the units
 * choice separately. The fields start at scale 1, angle 0, no mirror and kept units, a transform
 * that changes nothing.
 */
#include "app/lines/transform_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/numbers.h"

namespace quiltmark {

TransformDialog::TransformDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TransformDialog"));
    setWindowTitle(tr("Transform"));
    Scale = new QLineEdit(QStringLiteral("1"), this);
    Scale->setObjectName(QStringLiteral("TransformScale"));
    Angle = new QLineEdit(QStringLiteral("0"), this);
    Angle->setObjectName(QStringLiteral("TransformAngle"));
    Mirror = new QComboBox(this);
    Mirror->setObjectName(QStringLiteral("TransformMirror"));
    // The item order matters: Transform maps index 1 to MirrorAxis::X, index 2 to MirrorAxis::Y
    // and any other index to None.
    Mirror->addItems({tr("None"), tr("X axis"), tr("Y axis")});
    Units = new QComboBox(this);
    Units->setObjectName(QStringLiteral("TransformUnits"));
    // Only the first item is translated. TargetUnits returns the current text of the others as the
    // units name, so their text must stay exactly "MM" or "INCH".
    Units->addItems({tr("Keep"), QStringLiteral("MM"), QStringLiteral("INCH")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Scale:"), Scale);
    form->addRow(tr("Angle (degrees):"), Angle);
    form->addRow(tr("Mirror about:"), Mirror);
    form->addRow(tr("Units:"), Units);
    form->addRow(buttons);
    Scale->setToolTip(tr("Multiply every length by this factor (above 0)"));
    Angle->setToolTip(tr("Turn about the origin, counter-clockwise, after the scale"));
    Mirror->setToolTip(tr("Mirror about an axis, after the turn"));
    Units->setToolTip(tr("Convert to millimetres or inches, by exactly 25.4"));
}

std::optional<PatternTransform> TransformDialog::Transform(QString& error) const {
    // Both fields are parsed before either is checked, so when both fail only the scale is
    // reported. Parsing uses the trimmed text, while the message quotes it as typed.
    const ParsedNumber scale = ParseNumber(Scale->text().trimmed().toStdString());
    const ParsedNumber angle = ParseNumber(Angle->text().trimmed().toStdString());
    if (!scale.ok) {
        error = tr("The scale \"%1\" is not a number.").arg(Scale->text());
        return std::nullopt;
    }
    if (!angle.ok) {
        error = tr("The angle \"%1\" is not a number.").arg(Angle->text());
        return std::nullopt;
    }
    PatternTransform transform;
    // No range is checked here: a scale of 0 or below is passed on as read.
    transform.scale = scale.value;
    transform.rotate = angle.value;
    const int mirror = Mirror->currentIndex();
    // An index of -1, when nothing is selected, also gives None.
    transform.mirror = mirror == 1 ? MirrorAxis::X : mirror == 2 ? MirrorAxis::Y : MirrorAxis::None;
    return transform;
}

QString TransformDialog::TargetUnits() const { return Units->currentIndex() == 0 ? QString() : Units->currentText(); }

}  // namespace quiltmark
