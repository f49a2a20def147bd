#pragma once

// The figure tab's writers: Create Hatch and "Save into library…". Both
// convert the figure at the chosen accuracy for the chosen reader and pass
// the one write gate; Create Hatch then goes through the one save flow and
// lists the rows without a family and the deviations afterwards.

namespace quiltmark {

class ErrorListDialog;
class FigureDocument;
class TabContext;
struct FigureTabControls;

class FigureHatchWriter {
public:
    FigureHatchWriter(const FigureDocument& document, const FigureTabControls& controls,
                      const TabContext& context);

    // The window's error list, once it has made it.
    void UseErrorList(ErrorListDialog* list) { errorList_ = list; }

    // The accuracy level chosen: the item shown, -1 when the text is no item.
    int Accuracy() const;

    void CreateHatch();
    // The pattern Create Hatch would write, into a pattern library.
    void SaveIntoLibrary();

private:
    const FigureDocument& document_;
    const FigureTabControls& controls_;
    const TabContext& context_;
    ErrorListDialog* errorList_ = nullptr;
};

}  // namespace quiltmark
