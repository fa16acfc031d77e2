#pragma once

#include <cstddef>
#include <vector>

#include "engine/OperationItem.h"
#include "engine/PointChangeSet.h"

// The undo and redo history of a painting engine: the pending change set of the open stroke and
// the two stacks of closed strokes, without depth limit.
class OperationHistory {
public:
    OperationHistory(int width, int height) : mPointList(width, height) {}

    PointChangeSet& pending() { return mPointList; }
    const PointChangeSet& pending() const { return mPointList; }

    // Closes the stroke: the pending records become one step on the undo stack. Nothing pending,
    // nothing pushed. The redo stack is left alone.
    void saveOperationToStack();

    // Moves the top undo step onto the redo stack and returns it for replay; nullptr when empty.
    const OperationItem* popUndo();
    // Moves the top redo step onto the undo stack and returns it for replay; nullptr when empty.
    const OperationItem* popRedo();
    void clearRedo() { nextStepStack.clear(); }

    std::size_t undoCount() const { return lastStepStack.size(); }
    std::size_t redoCount() const { return nextStepStack.size(); }

private:
    PointChangeSet mPointList;
    std::vector<OperationItem> lastStepStack;  // back() is the top
    std::vector<OperationItem> nextStepStack;
};
