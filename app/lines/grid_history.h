#pragma once

// Undo and redo for one tab: every change of its grid becomes part of a step
// on the tab's undo stack. The changes made while one user event is handled
// form one step; a tab may hold a step open longer (a segment is one step
// from its first click to its second) or make a step that also changes the
// rest of its document (a new figure, a loaded file: tile and header fields).

#include <QObject>
#include <QStringList>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/window/grid_change.h"

namespace quiltmark {

class StringGrid;

// What a tab's document holds besides its grid.
struct DocumentState {
    QStringList fields;  // header texts: name, units, type
    double tileWidth = 0;
    double tileHeight = 0;
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

class GridHistory : public QObject {
    Q_OBJECT
public:
    GridHistory(StringGrid& grid, QObject* parent);

    QUndoStack& Stack() { return stack_; }

    // The tab's part: how to read and set the rest of its document, whether a
    // step must stay open, and what to do after an undo or redo (redraw).
    std::function<DocumentState()> captureDocument;
    std::function<void(const DocumentState&)> restoreDocument;
    std::function<bool()> holdOpen;
    std::function<void()> afterApply;

    // Closes the changes made so far into one step (unless held open).
    void Flush();

    // A step that also covers the rest of the document; it ends when the
    // returned scope ends.
    class DocumentStep {
    public:
        explicit DocumentStep(GridHistory& history);
        ~DocumentStep();
        DocumentStep(const DocumentStep&) = delete;
        DocumentStep& operator=(const DocumentStep&) = delete;

    private:
        GridHistory& history_;
        DocumentState before_;
    };

    void Undo();
    void Redo();

private:
    friend class GridStepCommand;
    void Record(const GridChange& change);
    void Push(std::vector<GridChange> changes, const DocumentState* before,
              const DocumentState* after);
    void ApplyStep(const std::vector<GridChange>& changes, bool forward);

    StringGrid& grid_;
    QUndoStack stack_;
    std::vector<GridChange> pending_;
    bool flushScheduled_ = false;
    int documentSteps_ = 0;
};

}  // namespace quiltmark
