#pragma once

// The "Brick pattern" tab: the bond selector with its explanation pictures,
// the four stone fields, the angle and the name, and the command that writes
// the chosen bond as a pattern file.

#include <QWidget>
#include <array>

#include "core/bricks/brick_generator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quiltmark {

class TMainForm;

class BrickTab : public QWidget {
    Q_OBJECT
public:
    explicit BrickTab(TMainForm& form);

    QGroupBox* MainGroupBox;
    QLabel* LabelMetselverband;
    QComboBox* ComboBoxMetselverbanden;
    QLabel* LabelSteenlengte;
    QLineEdit* SteenlengteEdit;
    QLabel* LabelSteenlengteplusvoeg;
    QLineEdit* SteenLengteVoegEdit;
    QLabel* LabelSteenhoogte;
    QLineEdit* SteenhoogteEdit;
    QLabel* LabelSteenhoogtePlusVoeg;
    QLineEdit* SteenhoogteVoegEdit;
    QLabel* LabelNameHatch;
    QLineEdit* NaamEdit;
    QLabel* LabelHoekverdraaiing;
    QLineEdit* HoekverdraaiingEdit;
    QPushButton* CreateHatchButton;
    // UitlegImageHalfsteensverband ... UitlegImageWildverband, in bond order.
    std::array<QLabel*, kBondCount> UitlegImages{};

    // The four stone fields in reading order: L, LJ, H, HJ.
    std::array<QLineEdit*, 4> StoneFields() const;

    // The chosen bond: the item the list shows, or -1 when its text (typed
    // by the user) is no item.
    int BondIndex() const;

    // Sets the English texts over the window definition's Dutch ones.
    void SetTexts();

    void CreateHatchButtonClick();
    void ComboBoxMetselverbandenChange();

private:
    TMainForm& form_;
};

// The decimal separator of the user's locale ("." when it is not one
// character of plain ASCII).
char LocaleDecimalSeparator();

}  // namespace quiltmark
