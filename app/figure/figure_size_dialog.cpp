#include "app/figure/figure_size_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/window/window_appearance.h"

namespace quiltmark {

FigureSizeDialog::FigureSizeDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("NewVrijHatch"));
    setFixedSize(226, 106);
    setFont(DesignFont());

    // The window definition holds Dutch texts; SetTexts puts the English ones.
    LabelSize = new QLabel(tr("Afmeting figuur:"), this);
    LabelSize->setObjectName(QStringLiteral("LabelSize"));
    LabelSize->move(6, 8);

    WidthLabel = new QLabel(tr("Breedte:"), this);
    WidthLabel->setObjectName(QStringLiteral("LabelBreedte"));
    WidthLabel->setGeometry(4, 26, 54, 17);
    WidthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WidthEdit = new QLineEdit(QStringLiteral("0"), this);
    WidthEdit->setObjectName(QStringLiteral("BreedteEdit"));
    WidthEdit->setGeometry(62, 22, 121, 21);

    HeightLabel = new QLabel(tr("Hoogte:"), this);
    HeightLabel->setObjectName(QStringLiteral("LabelHoogte"));
    HeightLabel->setGeometry(4, 50, 54, 17);
    HeightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HeightEdit = new QLineEdit(QStringLiteral("0"), this);
    HeightEdit->setObjectName(QStringLiteral("HoogteEdit"));
    HeightEdit->setGeometry(62, 46, 121, 21);

    ButtonCancel = new QPushButton(tr("Annuleren"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(64, 74, 75, 25);
    // Enter presses the focused button; from the fields it presses Ok.
    ButtonCancel->setAutoDefault(true);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    ButtonOk = new QPushButton(tr("Ok"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(144, 74, 75, 25);
    ButtonOk->setAutoDefault(true);
    ButtonOk->setDefault(true);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    SetTexts();
    CentreOnScreen(*this);
}

void FigureSizeDialog::SetTexts() {
    setWindowTitle(tr("Create a new figure pattern"));
    LabelSize->setText(tr("Size figure:"));
    LabelSize->adjustSize();
    WidthLabel->setText(tr("Width:"));
    HeightLabel->setText(tr("Height:"));
    ButtonCancel->setText(tr("Cancel"));
    ButtonOk->setText(tr("Ok"));
}

}  // namespace quiltmark
