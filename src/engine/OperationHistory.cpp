/*
 * Moves steps between the undo and redo stacks without copying their points.
 */
#include "engine/OperationHistory.h"

#include <utility>

void OperationHistory::saveOperationToStack() {
    if (mPointList.empty()) return;
    OperationItem item;
    item.pointList = mPointList.take();
    lastStepStack.push_back(std::move(item));
}

namespace {

const OperationItem* moveTop(std::vector<OperationItem>& from, std::vector<OperationItem>& to) {
    if (from.empty()) return nullptr;
    to.push_back(std::move(from.back()));
    from.pop_back();
    // Points into the receiving stack, so the caller must finish the replay before that stack
    // changes again.
    return &to.back();
}

}  // namespace

const OperationItem* OperationHistory::popUndo() {
    return moveTop(lastStepStack, nextStepStack);
}

const OperationItem* OperationHistory::popRedo() {
    return moveTop(nextStepStack, lastStepStack);
}
