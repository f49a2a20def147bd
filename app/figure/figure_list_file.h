#pragma once

// The figure's own file, the list with coordinates: saved only when every
// cell reads, opened into a copy first so that the figure changes only once
// the file has proved to be a list and the user agreed to drop the figure.

#include <functional>

namespace quiltmark {

class FigureDocument;
class FileDialog;
class TabContext;
struct FigureModel;

class FigureListFile {
public:
    // `putInPlace` puts an opened figure in place of the document's, as one
    // step to undo.
    using PutInPlace = std::function<void(const FigureModel&)>;
    FigureListFile(const FigureDocument& document, const TabContext& context, PutInPlace putInPlace);

    // The window's dialogs for the list, once it has made them.
    void UseDialogs(FileDialog* save, FileDialog* open) {
        saveDialog_ = save;
        openDialog_ = open;
    }

    void Save();
    void Open();

private:
    const FigureDocument& document_;
    const TabContext& context_;
    PutInPlace putInPlace_;
    FileDialog* saveDialog_ = nullptr;
    FileDialog* openDialog_ = nullptr;
};

}  // namespace quiltmark
