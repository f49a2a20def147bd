#pragma once

// The "Brick pattern" tab: the bond selector with its explanation pictures,
// the four stone fields, the angle and the name, and the command that writes
// the chosen bond as a pattern file.

#include <QWidget>

#include "app/preview/pattern_source.h"
#include <array>

#include "core/bricks/brick_document.h"
#include "core/bricks/brick_generator.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace quiltmark {

class TabContext;

class BrickTab : public QWidget, public PatternSource {
    Q_OBJECT
public:
    explicit BrickTab(const TabContext& context);

    QGroupBox* ParametersBox;
    QComboBox* BondList;
    QLineEdit* StoneLengthEdit;
    QLineEdit* LengthPlusJointEdit;
    QLineEdit* StoneThicknessEdit;
    QLineEdit* ThicknessPlusJointEdit;
    QLineEdit* NameEdit;
    QLineEdit* AngleEdit;
    QPushButton* CreateHatchButton;
    // Opens the preview of the pattern (F5).
    QPushButton* PreviewButton;
    QComboBox* WriteForBox;  // "Write for": any reader or AutoCAD, remembered
    // "Save into library...": the pattern Create Hatch would write.
    QPushButton* SaveIntoLibraryButton;
    // The explanation pictures in bond order, each with the object name
    // "UitlegImage" and the bond's Dutch name.
    std::array<QLabel*, kBondCount> BondPictures{};

    // The four stone fields in reading order: L, LJ, H, HJ.
    std::array<QLineEdit*, 4> StoneFields() const;

    // True when a "," typed into `receiver` enters a "." (the stone fields).
    bool TakesCommaRule(const QWidget* receiver) const;

    // The chosen bond: the item the list shows, or -1 when its text (typed
    // by the user) is no item.
    int BondIndex() const;

    // Sets the texts of the labels, buttons and the bond list.
    void SetTexts();

    // The tab's document: the fields show it, every edit is a command on
    // the undo stack (typing on in one field is one step).
    const BrickDocument& Document() const { return document_; }
    // The first showing of the window: the bond the list shows is chosen.
    void ShowFirstBond();
    // Replaces the document (a restored session): no step to undo.
    void RestoreState(const BrickState& state);
    QUndoStack& UndoStack() { return *undoStack_; }
    void Undo();
    void Redo();

    // The pattern Create Hatch would write now, from the fields as they
    // stand (no field is changed): its lines, or the message that stops it.
    BrickResult Pattern(PatTarget target = PatTarget::Any) const;
    // The preview's picture: the pattern, or the message that stops it with
    // each stone field that is no number named by its label.
    OfferedPattern OfferPattern() override;

    void CreateHatch();
    void SaveIntoLibrary();

signals:
    // A field or the bond choice changed: the pattern is another one now.
    void patternChanged();

private:
    void Push(BrickCommand command);
    void FieldEdited(BrickField field, const QString& text);
    void BondEdited();
    // Shows the document in the fields, the list and the pictures.
    void ShowState();

    const TabContext& context_;
    QLabel* bondLabel_;
    QLabel* lengthLabel_;
    QLabel* lengthPlusJointLabel_;
    QLabel* thicknessLabel_;
    QLabel* thicknessPlusJointLabel_;
    QLabel* angleLabel_;
    QLabel* nameLabel_;
    BrickDocument document_;
    QUndoStack* undoStack_ = nullptr;
    bool showing_ = false;  // the fields are being set from the document
};

// The decimal separator of the user's locale ("." when it is not one
// character of plain ASCII).
char LocaleDecimalSeparator();

}  // namespace quiltmark
