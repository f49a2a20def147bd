#pragma once

// The "Free linespattern" tab: the grid of line families (LijnGrid), its row
// commands, the header fields and the writer.

#include <QWidget>

#include "app/preview/pattern_source.h"
#include <string>
#include <vector>

#include "core/freelines/free_line_file.h"
#include "core/write/write_gate.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace quiltmark {

class StringGrid;
class GridHistory;
class TabContext;

class FreeLinesTab : public QWidget, public PatternSource {
    Q_OBJECT
public:
    // `openHatchAction` is the window's command that loads a pattern file into
    // the grid; the tab's open button runs it.
    FreeLinesTab(const TabContext& context, QAction* openHatchAction);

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
    // Opens the preview of the pattern (F5).
    QPushButton* PreviewButton;
    QComboBox* WriteForBox;  // "Write for": any reader or AutoCAD, remembered
    // "Library...": a pattern chosen from a library is loaded.
    QPushButton* VrijeLijnLibrary;
    // "Save into library...": the pattern Create Hatch would write.
    QPushButton* VrijeLijnSaveIntoLibrary;
    // "Transform…": scale, turn, mirror or convert the units of the
    // pattern; "Tidy": the fewest families that draw the same points. Each
    // is one step to undo.
    QPushButton* TransformButton;
    QPushButton* TidyButton;

    void SetTexts();

    void VrijLijnPlusClick();
    void VrijLijnMinClick();
    void VrijeLijnMaakHatchClick();
    void VrijeLijnHelpClick();
    void VrijeLijnLibraryClick();
    void VrijeLijnSaveIntoLibraryClick();
    void TransformClick();
    void TidyClick();

    // Loads a pattern chosen from a library (a file of its own), as loading
    // a file does, as one step to undo.
    void LoadLibraryPattern(const std::string& bytes);

    // Loads the first pattern of a file's bytes into the grid and the three
    // fields; shows the second-pattern warning when the file holds more.
    void LoadPattern(const std::string& bytes);

    // Reads the file whole and loads it; a file that cannot be read (or any
    // failure while loading) shows "Error reading hatchfile" and leaves the
    // grid and the fields as they were. True when the file was loaded.
    bool LoadPatternFile(const QString& path);

    // Undo and redo of the grid's edits (and of loading a file).
    void Undo();
    void Redo();
    GridHistory& History() { return *history_; }

    // True when a "," typed into `receiver` enters a "." (the grid and its
    // cell editor).
    bool TakesCommaRule(const QWidget* receiver) const;

    // The data rows' cells, columns 1 to 7, as file texts.
    std::vector<FreeLineRow> Rows() const;

    // The lines Create Hatch would write now.
    std::vector<std::string> PatternLines(PatTarget target = PatTarget::Any) const;
    // The preview's picture: the lines, the grid's rows from file line 5 on.
    OfferedPattern OfferPattern() override;

signals:
    // The grid or a header field changed: the pattern is another one now.
    void patternChanged();

private:
    // False, after showing which cells, when a cell does not read as a number.
    bool CellsRead();
    // What the write gate is asked about `lines` laid out for `target`.
    PatternToWrite ToWrite(const std::vector<std::string>& lines, PatTarget target) const;
    // Loads the pattern's changed bytes as one step to undo.
    void LoadChanged(const std::string& bytes);

    const TabContext& context_;
    GridHistory* history_ = nullptr;
    // The name as the file loaded last wrote it: written back so while the
    // name field shows it unchanged.
    std::string loadedName_;
};

}  // namespace quiltmark
