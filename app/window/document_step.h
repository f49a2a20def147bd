#pragma once

// A core document's command as one step of a tab's QUndoStack: pushing it
// runs the command, undo takes it back exactly. The core command does the
// work; the stack only keeps the order. Commands that can take in the next
// one (typing on in one field) merge when the tab gives its steps a merge id.

#include <QString>
#include <QUndoCommand>
#include <utility>

namespace quiltmark {

template <typename Document, typename Command>
class DocumentStep : public QUndoCommand {
public:
    // `mergeId` -1: the step never merges.
    DocumentStep(Document& document, Command command, int mergeId = -1)
        : QUndoCommand(QString::fromStdString(command.text)), document_(document), command_(std::move(command)),
          mergeId_(mergeId) {}

    void redo() override { command_.Redo(document_); }
    void undo() override { command_.Undo(document_); }
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override {
        // The stack asks only steps of the same id, so of this type.
        if constexpr (requires(Command& command, const Command& next) { command.MergeWith(next); })
            return command_.MergeWith(static_cast<const DocumentStep*>(other)->command_);
        else
            return false;
    }

private:
    Document& document_;
    Command command_;
    int mergeId_;
};

}  // namespace quiltmark
