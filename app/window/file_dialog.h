#pragma once

// One file dialog of the main window: its title, filter, default extension and
// options, and the file name chosen last, which it proposes the next time.
// The dialog itself is shown by the platform.

#include <QString>
#include <functional>

#include "app/window/platform.h"

class QWidget;

namespace quiltmark {

class FileDialog {
public:
    FileDialog(QString name, FileDialogKind kind, QString title, QString filter,
               QString defaultExtension);

    const QString& Name() const { return name_; }
    FileDialogKind Kind() const { return request_.kind; }
    const QString& Title() const { return request_.title; }
    const QString& Filter() const { return request_.filter; }
    const QString& DefaultExtension() const { return request_.defaultExtension; }
    void SetFilter(const QString& filter) { request_.filter = filter; }
    // The filter entry, by its description, that the dialog shows first.
    void SetSelectedFilter(const QString& description) { request_.selectedFilter = description; }
    const QString& SelectedFilter() const { return request_.selectedFilter; }
    void SetFileMustExist(bool on) { request_.fileMustExist = on; }
    void SetPathMustExist(bool on) { request_.pathMustExist = on; }
    bool FileMustExist() const { return request_.fileMustExist; }
    bool PathMustExist() const { return request_.pathMustExist; }

    // The file chosen last (or set by the program); proposed by Exec.
    const QString& FileName() const { return request_.fileName; }
    // The description of the filter entry chosen with the last name (empty
    // when the platform did not say).
    const QString& ChosenFilter() const { return chosenFilter_; }
    void SetFileName(const QString& fileName) { request_.fileName = fileName; }

    // Shows the dialog. On OK the chosen name, with the default extension
    // appended when it has none, becomes FileName() and true is returned.
    // `firstProposal` is proposed while no name was chosen yet.
    bool Exec(Platform& platform, QWidget* owner, const QString& firstProposal = QString());

    // The file chosen last was written or read whole: it is now the document
    // of the tab the dialog serves. Tells whoever listens (the window title).
    void DocumentDone() const {
        if (documentDone_)
            documentDone_(request_.fileName);
    }
    void SetDocumentListener(std::function<void(const QString& path)> listener) {
        documentDone_ = std::move(listener);
    }

    // The file name proposed from the pattern's name (PatternFileName) when
    // the file chosen last was written; empty before. A pattern whose
    // proposal differs is another pattern: it is proposed its own file.
    const QString& SavedPattern() const { return savedPattern_; }
    void SetSavedPattern(const QString& proposal) { savedPattern_ = proposal; }

    // The tab starts a new document (a new figure, an imported drawing): no
    // file yet. The dialog keeps the folder of the file chosen last and
    // proposes no file in it.
    void StartNewDocument();

private:
    QString name_;
    QString savedPattern_;
    FileDialogRequest request_;
    QString chosenFilter_;
    std::function<void(const QString&)> documentDone_;
};

// A file name made from a pattern name: the name with ".pat" after it, a "/"
// (which no file name can hold) turned into "_". Empty for an empty name.
QString PatternFileName(const QString& patternName);

// `fileName` with "." + extension appended when its last part has no
// extension of its own.
QString WithDefaultExtension(const QString& fileName, const QString& extension);

}  // namespace quiltmark
