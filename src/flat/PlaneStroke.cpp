/*
 * Gathers the texel writes of one stroke, using a slot table to find the record of a texel without
 * searching. The table and the list must change together, because a slot holds its record's index.
 */
#include "flat/PlaneStroke.h"

#include <algorithm>

PlaneStroke::PlaneStroke(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      slot_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1) {}

void PlaneStroke::record(int x, int y, const Color& before, const Color& after) {
    if (!inside(x, y)) return;
    std::int32_t& slot = slot_[key(x, y)];
    if (slot >= 0) {
        // White painted red and then blue stays one record, from white to blue.
        points_[static_cast<std::size_t>(slot)].drawColor = after;
        return;
    }
    slot = static_cast<std::int32_t>(points_.size());
    points_.push_back({Vector2(static_cast<float>(x), static_cast<float>(y)), before, after, {}});
}

bool PlaneStroke::contains(int x, int y) const {
    return inside(x, y) && slot_[key(x, y)] >= 0;
}

std::vector<OperationItem::Point> PlaneStroke::take() {
    // Clears just the touched slots, and must run before the swap empties points_.
    for (const auto& point : points_)
        slot_[key(static_cast<int>(point.pointXY.x), static_cast<int>(point.pointXY.y))] = -1;
    std::vector<OperationItem::Point> out;
    out.swap(points_);
    return out;
}
