/*
 * Saves and opens the figure's list of coordinates. Save refuses with an error box while any cell
 * cannot be read; otherwise it hands the list's bytes to SaveFile along with three callbacks: the
 * overwrite question, the not-erased warning and the failed-save warning. Open reads the chosen
 * file, parses it into a copy of the model, and passes that copy to putInPlace_ only after the
 * parse succeeded, found a figure and the user agreed. The core's messages arrive as FigureMessage
 * data and are shown through the Platform in the window's language. UseDialogs must have set both
 * dialog pointers before Save or Open runs, since both dereference them.
 */
#include "app/figure/figure_list_file.h"

#include <QDir>
#include <QFile>

#include "app/figure/free_figure_tab.h"
#include "app/window/file_dialog.h"
#include "app/window/platform.h"
#include "app/window/save_flow.h"
#include "app/window/tab_context.h"
#include "core/figure/coordinate_list.h"
#include "core/figure/figure_document.h"
#include "core/file_io.h"
#include "gui/core_texts.h"

namespace quiltmark {

namespace {

// Shows a message the core handed over as data, in the window's language.
void ShowMessage(Platform& platform, const FigureMessage& message, QWidget* owner) {
    // Both text and caption are core keys translated through CoreMessage; the box kind only picks
    // which Platform call shows them.
    const QString text = CoreMessage(message.text);
    const QString caption = CoreMessage(message.caption);
    switch (message.box) {
    case FigureMessage::Box::Warning: platform.ShowWarningBox(text, caption, owner); break;
    case FigureMessage::Box::Error: platform.ShowErrorBox(text, caption, owner); break;
    case FigureMessage::Box::Question: platform.AskOkCancel(text, caption, 1, owner); break;
    }
}

// True only when the user answers Ok; each caller goes on only then.
bool Ask(Platform& platform, const FigureMessage& question, QWidget* owner) {
    return platform.AskOkCancel(CoreMessage(question.text), CoreMessage(question.caption), 1, owner);
}

}  // namespace

FigureListFile::FigureListFile(const FigureDocument& document, const TabContext& context,
                               PutInPlace putInPlace)
    : document_(document), context_(context), putInPlace_(std::move(putInPlace)) {}

void FigureListFile::Save() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    const FigureModel& figure = document_.Model();
    // Checked before any bytes are made, so a list with a cell that is no number is never written;
    // the error box names the cells found.
    const std::vector<UnreadableCell> unreadable = UnreadableFigureCells(figure.rows);
    if (!unreadable.empty()) {
        platform.ShowErrorBox(CoreMessage(UnreadableCellsMessage(unreadable)), FreeFigureTab::tr("Error"),
                              owner);
        return;
    }
    const std::string bytes = CoordinateListBytes(figure);
    // The callbacks capture platform and owner by reference, which holds only because SaveFile
    // runs them before Save returns.
    const SaveQuestions questions{
        [&](const QString& path) {
            // The path is shown with the platform's separators, as in the other messages that name
            // a file.
            return Ask(platform, OverwriteListQuestion(QDir::toNativeSeparators(path).toStdString()),
                       owner);
        },
        [&] { ShowMessage(platform, ListNotErasedWarning(), owner); },
        [&](const QString& reason) {
            ShowMessage(platform, ListSaveFailedWarning(reason.toStdString()), owner);
        },
    };
    SaveFile(platform, *saveDialog_, owner, bytes, questions);
}

void FigureListFile::Open() {
    Platform& platform = context_.platform();
    QWidget* owner = context_.window();
    FileDialog& dialog = *openDialog_;
    if (!dialog.Exec(platform, owner))
        return;
    const QString path = dialog.FileName();
    std::string bytes, error;
    // QFile::encodeName turns the path into the file system's bytes; the reader's error is shown
    // as local 8-bit text with no caption.
    if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes, error)) {
        platform.ShowWarningBox(QString::fromLocal8Bit(error), QString(), owner);
        return;
    }
    // The file is read into a copy first: the figure changes only once the
    // file has proved to be a list and the user agreed to drop the figure.
    FigureModel figure = document_.Model();
    const CoordinateListRead read = ReadCoordinateList(bytes, figure);
    // A failed read may carry no message; either way the document's figure is untouched, since
    // only the copy was written.
    if (read.outcome == CoordinateListRead::Outcome::Failed) {
        if (read.message)
            ShowMessage(platform, *read.message, owner);
        return;
    }
    // A read that did not fail yet produced no figure means the file is not a coordinate list.
    if (!read.newFigure) {
        ShowMessage(platform, NotACoordinateList(QDir::toNativeSeparators(path).toStdString()), owner);
        return;
    }
    // On Cancel the copy is dropped and the figure stays as it was.
    if (!Ask(platform, OpenListQuestion(), owner))
        return;
    putInPlace_(figure);
    // A successful read may still carry a message, shown only after the new figure is in place.
    if (read.message)
        ShowMessage(platform, *read.message, owner);
    dialog.DocumentDone();
}

}  // namespace quiltmark
