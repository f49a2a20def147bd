#pragma once

// The "Free linespattern" tab: a view of a lines document (the grid of line
// families, the name, units and type), its row commands and the writer.
// Every edit is a command on the tab's undo stack.

#include <QWidget>

#include "app/preview/pattern_source.h"
#include <string>
#include <vector>

#include "core/freelines/lines_document.h"
#include "core/write/write_gate.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QUndoStack;

namespace quiltmark {

struct GridChange;
class StringGrid;
class TabContext;

class FreeLinesTab : public QWidget, public PatternSource {
    Q_OBJECT
public:
    // `openHatchAction` is the window's command that loads a pattern file into
    // the grid; the tab's open button runs it.
    FreeLinesTab(const TabContext& context, QAction* openHatchAction);

    void SetTexts();

    // The grid of line families. Columns: 0 "Nr.", 1 "Angle", 2 "X start",
    // 3 "Y start", 4 "X shift", 5 "Y shift", 6 "Pen Down", 7 "Pen Up"; data
    // rows 1..n (see StringGrid).
    StringGrid* Grid() const { return grid_; }

    void AddRow();
    void RemoveRow();
    void CreateHatch();
    void ShowHelp();
    // "Library...": a pattern chosen from a library is loaded.
    void ChooseFromLibrary();
    // "Save into library...": the pattern Create Hatch would write.
    void SaveIntoLibrary();
    // "Transform…": scale, turn, mirror or convert the units of the
    // pattern; "Tidy": the fewest families that draw the same points. Each
    // is one step to undo.
    void Transform();
    void Tidy();
    // Pastes a block copied from a spreadsheet from the current cell on.
    void Paste(const QString& block);

    // Loads a pattern chosen from a library (a file of its own), as loading
    // a file does, as one step to undo.
    void LoadLibraryPattern(const std::string& bytes);

    // Loads the first pattern of a file's bytes into the grid and the three
    // fields, as one step to undo; shows the second-pattern warning when the
    // file holds more.
    void LoadPattern(const std::string& bytes);

    // Reads the file whole and loads it; a file that cannot be read (or any
    // failure while loading) shows "Error reading hatchfile" and leaves the
    // grid and the fields as they were. True when the file was loaded.
    bool LoadPatternFile(const QString& path);

    // The tab's document: the grid and the fields show it.
    const LinesDocument& Document() const { return document_; }
    // Replaces the document (a restored session): no step to undo.
    void RestoreState(const LinesState& state);
    QUndoStack& UndoStack() { return *undoStack_; }
    void Undo();
    void Redo();

    // True when a "," typed into `receiver` enters a "." (the grid and its
    // cell editor).
    bool TakesCommaRule(const QWidget* receiver) const;

    // The lines Create Hatch would write now.
    std::vector<std::string> PatternLines(PatTarget target = PatTarget::Any) const;
    // The preview's picture: the lines, the grid's rows from file line 5 on.
    OfferedPattern OfferPattern() override;

signals:
    // The grid or a header field changed: the pattern is another one now.
    void patternChanged();

private:
    void MakeControls(QAction* openHatchAction);
    // False, after showing which cells, when a cell does not read as a number.
    bool CellsRead();
    // What the write gate is asked about `lines` laid out for `target`.
    PatternToWrite ToWrite(const PatternLayout& layout, PatTarget target) const;
    // Loads a pattern file's bytes as the one step `text` (opened, chosen,
    // transformed or tidied).
    void LoadAsStep(const std::string& bytes, const char* text);

    void Push(LinesCommand command);
    // A change the grid made (the user typed into a cell, or the program
    // set cells) becomes a command.
    void GridEdited(const GridChange& change);
    void HeaderEdited(LinesField field, const QString& text);
    // Shows a change of the document in the grid and the fields.
    void ShowChange(const LinesChange& change);
    void ShowRows(const LinesChange& change);
    void ShowHeader();

    const TabContext& context_;
    LinesDocument document_;
    QUndoStack* undoStack_ = nullptr;
    bool showing_ = false;  // the grid and fields are being set from the document

    QToolButton* addRowButton_ = nullptr;
    QToolButton* removeRowButton_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    QToolButton* openButton_ = nullptr;
    StringGrid* grid_ = nullptr;
    QComboBox* typeBox_ = nullptr;
    QComboBox* unitsBox_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* createHatchButton_ = nullptr;
    // Opens the preview of the pattern (F5).
    QPushButton* previewButton_ = nullptr;
    QComboBox* writeForBox_ = nullptr;  // "Write for": any reader or AutoCAD, remembered
    QPushButton* libraryButton_ = nullptr;
    QPushButton* saveIntoLibraryButton_ = nullptr;
    QPushButton* transformButton_ = nullptr;
    QPushButton* tidyButton_ = nullptr;
};

}  // namespace quiltmark
