#include "app/figure/figure_hatch_writer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/figure/figure_tab_controls.h"
#include "app/library/library_flow.h"
#include "app/window/control_factory.h"
#include "app/window/error_list_dialog.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/tab_context.h"
#include "app/window/write_gate_view.h"
#include "app/window/write_target_box.h"
#include "core/figure/figure_document.h"
#include "core/figure/figure_writer.h"
#include "core/pattern_name.h"
#include "core/write/patterns_to_write.h"
#include "gui/busy_cursor.h"
#include "gui/core_texts.h"

namespace quiltmark {

FigureHatchWriter::FigureHatchWriter(const FigureDocument& document, const FigureTabControls& controls,
                                     const TabContext& context)
    : document_(document), controls_(controls), context_(context) {}

int FigureHatchWriter::Accuracy() const {
    return ShownItemIndex(*controls_.AccuracyBox);
}

void FigureHatchWriter::CreateHatch() {
    // A figure without a name is refused before the conversion is paid for.
    const std::string name = controls_.NameEdit->text().toStdString();
    if (IsBlankPatternName(name)) {
        PassWriteGate(context_, PatternToWrite{name});
        return;
    }
    errorList_->ErrorMemo->clear();
    const PatTarget target = WriteTargetOf(*controls_.WriteForBox);
    FigureHatch hatch;
    {
        const BusyCursor busy;
        hatch = WriteFigureHatch(document_.Model(), Accuracy(), target);
    }
    // The rows without a family and the deviations keep their place in the
    // error list after the save flow, cancelled or not; the gate shows the
    // refusals and the reader's warnings before it.
    PatternToWrite pattern = FigureToWrite(hatch, name, target);
    pattern.notes.clear();
    if (!PassWriteGate(context_, pattern, errorList_))
        return;
    errorList_->ErrorMemo->clear();
    SavePattern(context_.platform(), context_.saveDialog(), context_.window(), hatch.lines,
                PatternSaveMessages(), ProposedPatternName(controls_.NameEdit->text(), target));
    for (const std::string& error : hatch.errors)
        errorList_->ErrorMemo->appendPlainText(CoreMessage(error));
    for (const std::string& deviation : hatch.deviations)
        errorList_->ErrorMemo->appendPlainText(CoreMessage(deviation));
    if (!errorList_->Lines().isEmpty())
        context_.platform().ExecModal(*errorList_);
}

void FigureHatchWriter::SaveIntoLibrary() {
    const std::string name = controls_.NameEdit->text().toStdString();
    if (IsBlankPatternName(name)) {
        PassWriteGate(context_, PatternToWrite{name});
        return;
    }
    const PatTarget target = WriteTargetOf(*controls_.WriteForBox);
    const FigureHatch hatch = WriteFigureHatch(document_.Model(), Accuracy(), target);
    // "Save into library..." shows every note before it writes.
    if (PassWriteGate(context_, FigureToWrite(hatch, name, target), errorList_))
        quiltmark::SaveIntoLibrary(context_, hatch.lines);
}

}  // namespace quiltmark
