/*
 * Builds a tab's "Write for:" label and selector, reads the chosen index back as a PatTarget, and
 * derives the pattern name that the save dialog proposes for that target. The selector starts on
 * the index stored under the tab's settings key and writes every change back under the same key.
 */
#include "app/window/write_target_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include "app/window/program_settings.h"

namespace quiltmark {

QComboBox* MakeWriteTargetBox(QWidget* parent, const char* objectName, const char* settingsKey, int x,
                              int y, QLabel** label) {
    auto* caption = new QLabel(QCoreApplication::translate("WriteTargetBox", "Write for:"), parent);
    caption->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Label"));
    caption->move(x, y + 3);
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->addItems({QCoreApplication::translate("WriteTargetBox", "Any reader"), QStringLiteral("AutoCAD"),
                   QStringLiteral("FreeCAD")});
    box->setToolTip(QCoreApplication::translate("WriteTargetBox",
                                                "AutoCAD: lines of at most 80 characters, a name without "
                                                "blanks and the file named after it, an empty line at the end.\n"
                                                "FreeCAD: every line family in the form FreeCAD's TechDraw "
                                                "draws right, the same lines as for any reader"));
    box->setGeometry(x + 70, y, 110, 22);
    caption->setBuddy(box);
    const QString key = QString::fromLatin1(settingsKey);
    // A stored index outside 0..2, for example 5 or -1, falls back to 0, "Any reader".
    const int kept = ProgramSettings().value(key, 0).toInt();
    box->setCurrentIndex(kept >= 0 && kept < box->count() ? kept : 0);
    // Each change is written at once, so the choice survives without any save step.
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [key](int index) { ProgramSettings().setValue(key, index); });
    if (label != nullptr)
        *label = caption;
    return box;
}

// The indices follow the addItems order above. Any other index, including -1 for an empty box,
// gives Any.
PatTarget WriteTargetOf(const QComboBox& box) {
    switch (box.currentIndex()) {
    case 1: return PatTarget::AutoCad;
    case 2: return PatTarget::FreeCad;
    default: return PatTarget::Any;
    }
}

// Only AutoCAD changes the name, through AutoCadPatternName; every other target keeps it as typed.
QString ProposedPatternName(const QString& name, PatTarget target) {
    if (target != PatTarget::AutoCad)
        return name;
    return QString::fromStdString(AutoCadPatternName(name.toStdString()));
}

}  // namespace quiltmark
