#pragma once

// The "Free linespattern" tab: the grid of line families (LijnGrid), its row
// commands, the header fields and the writer.

#include <QWidget>
#include <string>
#include <vector>

#include "core/freelines/free_line_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quiltmark {

class StringGrid;
class TMainForm;

class FreeLinesTab : public QWidget {
    Q_OBJECT
public:
    explicit FreeLinesTab(TMainForm& form);

    QToolButton* VrijLijnPlus;
    QToolButton* VrijLijnMin;
    QToolButton* VrijeLijnHelp;
    QToolButton* VrijeLijnOpenHatch;
    // Columns: 0 "Nr.", 1 "Angle", 2 "X start", 3 "Y start", 4 "X shift",
    // 5 "Y shift", 6 "Pen Down", 7 "Pen Up"; data rows 1..n (see StringGrid).
    StringGrid* LijnGrid;
    QComboBox* VrijeLijnType;
    QComboBox* VrijeLijnUnits;
    QLabel* LabelNameHatchLine;
    QLineEdit* NaamVrijeLijnArcering;
    QPushButton* VrijeLijnMaakHatch;

    void SetTexts();

    void VrijLijnPlusClick();
    void VrijLijnMinClick();
    void VrijeLijnMaakHatchClick();
    void VrijeLijnHelpClick();

    // Loads the first pattern of a file's bytes into the grid and the three
    // fields; shows the second-pattern warning when the file holds more.
    void LoadPattern(const std::string& bytes);

    // The data rows' cells, columns 1 to 7, as file texts.
    std::vector<FreeLineRow> Rows() const;

private:
    TMainForm& form_;
};

}  // namespace quiltmark
