/*
 * Builds the dialog that asks for a new figure's width and height. It has two fields that start at
 * "0", with Cancel wired to reject and Ok to accept. SetTexts fills the texts and the dialog is
 * then centred on the screen. The caller reads WidthEdit and HeightEdit after the dialog closes.
 */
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
    // The size is fixed, so the pixel positions below hold at every use.
    setFixedSize(226, 106);
    setFont(DesignFont());

    SizeLabel = new QLabel(this);
    SizeLabel->setObjectName(QStringLiteral("LabelSize"));
    SizeLabel->move(6, 8);

    WidthLabel = new QLabel(this);
    WidthLabel->setObjectName(QStringLiteral("LabelBreedte"));
    WidthLabel->setGeometry(4, 26, 54, 17);
    WidthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WidthEdit = new QLineEdit(QStringLiteral("0"), this);
    WidthEdit->setObjectName(QStringLiteral("BreedteEdit"));
    WidthEdit->setGeometry(62, 22, 121, 21);

    HeightLabel = new QLabel(this);
    HeightLabel->setObjectName(QStringLiteral("LabelHoogte"));
    HeightLabel->setGeometry(4, 50, 54, 17);
    HeightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HeightEdit = new QLineEdit(QStringLiteral("0"), this);
    HeightEdit->setObjectName(QStringLiteral("HoogteEdit"));
    HeightEdit->setGeometry(62, 46, 121, 21);

    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("ButtonCancel"));
    CancelButton->setGeometry(64, 74, 75, 25);
    // Enter presses the focused button; from the fields it presses Ok.
    CancelButton->setAutoDefault(true);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("ButtonOk"));
    OkButton->setGeometry(144, 74, 75, 25);
    OkButton->setAutoDefault(true);
    // Ok is the default button, so Enter in either field accepts.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    // Runs after every label and button exists, since it sets their texts; SizeLabel has only a
    // position, so SetTexts sizes it to its text.
    SetTexts();
    CentreOnScreen(*this);
}

void FigureSizeDialog::SetTexts() {
    setWindowTitle(tr("Create a new figure pattern"));
    SizeLabel->setText(tr("Size figure:"));
    SizeLabel->adjustSize();
    WidthLabel->setText(tr("Width:"));
    HeightLabel->setText(tr("Height:"));
    CancelButton->setText(tr("Cancel"));
    OkButton->setText(tr("Ok"));
}

}  // namespace quiltmark
