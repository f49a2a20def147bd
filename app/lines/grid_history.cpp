/*
 * Turns the grid's change notifications into undo steps on a QUndoStack. Each change the grid
 * reports is appended to a pending list, and a zero-delay timer closes that list into one
 * GridStepCommand after the current event, unless a DocumentStep is open or holdOpen says to wait.
 * A DocumentStep first flushes earlier changes and captures the document before it. When it ends,
 * it pushes the changes recorded inside it together with the before and after states. Undo and
 * redo replay a step through ApplyStep, then restore the document state and call afterApply.
 */
#include "app/lines/grid_history.h"

#include <QTimer>
#include <QUndoCommand>
#include <optional>

#include "app/window/string_grid.h"

namespace quiltmark {

// One step: the grid's changes in order, and the document around the grid
// before and after when the step changed it.
class GridStepCommand : public QUndoCommand {
public:
    // The step owns its changes. Before and after are either both set or both empty, since Push
    // fills them together.
    GridStepCommand(GridHistory& history, std::vector<GridChange> changes,
                    std::optional<DocumentState> before, std::optional<DocumentState> after)
        : history_(history), changes_(std::move(changes)), before_(std::move(before)),
          after_(std::move(after)) {}

    void undo() override { Apply(false); }
    void redo() override {
        // The first redo is the change itself, which was made already.
        if (done_)
            Apply(true);
        done_ = true;
    }

private:
    // Forward replays the changes and sets the state after the step; backward undoes them in
    // reverse and sets the state before. The grid is restored before the document, and afterApply
    // runs last so it sees both.
    void Apply(bool forward) {
        history_.ApplyStep(changes_, forward);
        const std::optional<DocumentState>& state = forward ? after_ : before_;
        if (state && history_.restoreDocument)
            history_.restoreDocument(*state);
        if (history_.afterApply)
            history_.afterApply();
    }

    GridHistory& history_;
    std::vector<GridChange> changes_;
    std::optional<DocumentState> before_, after_;
    bool done_ = false;
};

GridHistory::GridHistory(StringGrid& grid, QObject* parent)
    : QObject(parent), grid_(grid), stack_(this) {
    // Each step keeps what it changed; a loaded file keeps all its rows twice.
    stack_.setUndoLimit(200);
    grid_.SetChangeListener([this](const GridChange& change) { Record(change); });
}

void GridHistory::Record(const GridChange& change) {
    pending_.push_back(change);
    // At most one timer waits at a time. While a DocumentStep is open no timer starts, because its
    // destructor pushes the changes itself.
    if (!flushScheduled_ && documentSteps_ == 0) {
        // Everything one event changes is one step: closed once the event
        // has been handled.
        flushScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            flushScheduled_ = false;
            Flush();
        });
    }
}

void GridHistory::Flush() {
    if (pending_.empty() || documentSteps_ > 0 || (holdOpen && holdOpen()))
        return;
    Push(std::move(pending_), nullptr, nullptr);
    // A moved-from vector is valid but unspecified, so it is cleared before new changes arrive.
    pending_.clear();
}

void GridHistory::Push(std::vector<GridChange> changes, const DocumentState* before,
                       const DocumentState* after) {
    std::optional<DocumentState> documentBefore, documentAfter;
    // The document part is kept only when both states are given and differ. A DocumentStep that
    // changed only cells becomes a plain grid step, and one that changed nothing pushes no step.
    if (before && after && !(*before == *after)) {
        documentBefore = *before;
        documentAfter = *after;
    }
    if (changes.empty() && !documentBefore)
        return;
    stack_.push(new GridStepCommand(*this, std::move(changes), documentBefore, documentAfter));
}

void GridHistory::ApplyStep(const std::vector<GridChange>& changes, bool forward) {
    if (forward) {
        for (const GridChange& change : changes)
            grid_.Apply(change, true);
    } else {
        for (auto it = changes.rbegin(); it != changes.rend(); ++it)
            grid_.Apply(*it, false);
    }
}

GridHistory::DocumentStep::DocumentStep(GridHistory& history) : history_(history) {
    // Closing earlier changes first keeps them out of this step.
    history_.Flush();
    if (history_.captureDocument)
        before_ = history_.captureDocument();
    ++history_.documentSteps_;
}

GridHistory::DocumentStep::~DocumentStep() {
    --history_.documentSteps_;
    const DocumentState after =
        history_.captureDocument ? history_.captureDocument() : DocumentState{};
    std::vector<GridChange> changes = std::move(history_.pending_);
    history_.pending_.clear();
    history_.Push(std::move(changes), &before_, &after);
}

void GridHistory::Undo() {
    // While a step is held open or a DocumentStep is running, the pending changes stay and undo
    // does nothing, rather than undoing an older step beneath them.
    Flush();
    if (pending_.empty())
        stack_.undo();
}

void GridHistory::Redo() {
    Flush();
    if (pending_.empty())
        stack_.redo();
}

}  // namespace quiltmark
