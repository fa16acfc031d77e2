#include "engine/PointChangeSet.h"

#include <algorithm>
#include <iterator>

PointChangeSet::PointChangeSet(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    slot_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1);
}

bool PointChangeSet::contains(int x, int y) const {
    return inside(x, y) && slot_[key(x, y)] >= 0;
}

bool PointChangeSet::add(int x, int y, const Color& defaultColor, const Color& drawColor,
                         std::string_view partTag) {
    if (!inside(x, y)) return false;
    std::int32_t& slot = slot_[key(x, y)];
    if (slot >= 0) {
        // A later write of the same pixel in one stroke keeps the colour from before the stroke but
        // updates what redo writes back, so redo restores what the stroke left on screen.
        points_[static_cast<std::size_t>(slot)].drawColor = drawColor;
        return false;
    }
    slot = static_cast<std::int32_t>(points_.size());
    points_.push_back({Vector2(static_cast<float>(x), static_cast<float>(y)), defaultColor, drawColor,
                       std::string(partTag)});
    return true;
}

std::vector<OperationItem::Point> PointChangeSet::take() {
    for (const OperationItem::Point& p : points_) {
        slot_[key(static_cast<int>(p.pointXY.x), static_cast<int>(p.pointXY.y))] = -1;
    }
    // An undo step keeps exactly its records; the set keeps its room for the next stroke.
    std::vector<OperationItem::Point> out(std::make_move_iterator(points_.begin()),
                                          std::make_move_iterator(points_.end()));
    points_.clear();
    return out;
}
