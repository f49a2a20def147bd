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

    // The window definition holds Dutch texts; FormCreate puts the English ones.
    LabelSize = new QLabel(tr("Afmeting figuur:"), this);
    LabelSize->setObjectName(QStringLiteral("LabelSize"));
    LabelSize->move(6, 8);

    LabelBreedte = new QLabel(tr("Breedte:"), this);
    LabelBreedte->setObjectName(QStringLiteral("LabelBreedte"));
    LabelBreedte->setGeometry(4, 26, 54, 17);
    LabelBreedte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BreedteEdit = new QLineEdit(QStringLiteral("0"), this);
    BreedteEdit->setObjectName(QStringLiteral("BreedteEdit"));
    BreedteEdit->setGeometry(62, 22, 121, 21);
    connect(BreedteEdit, &QLineEdit::textChanged, this, &FigureSizeDialog::BreedteEditChange);

    LabelHoogte = new QLabel(tr("Hoogte:"), this);
    LabelHoogte->setObjectName(QStringLiteral("LabelHoogte"));
    LabelHoogte->setGeometry(4, 50, 54, 17);
    LabelHoogte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HoogteEdit = new QLineEdit(QStringLiteral("0"), this);
    HoogteEdit->setObjectName(QStringLiteral("HoogteEdit"));
    HoogteEdit->setGeometry(62, 46, 121, 21);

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

    FormCreate();
    CentreOnScreen(*this);
}

void FigureSizeDialog::FormCreate() {
    setWindowTitle(tr("Create a new figure pattern"));
    LabelSize->setText(tr("Size figure:"));
    LabelSize->adjustSize();
    LabelBreedte->setText(tr("Width:"));
    LabelHoogte->setText(tr("Height:"));
    ButtonCancel->setText(tr("Cancel"));
    ButtonOk->setText(tr("Ok"));
}

void FigureSizeDialog::BreedteEditChange() {
    // Nothing happens while the width is typed.
}

}  // namespace quiltmark
