#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/OperationItem.h"

// The pending change set of one open flat stroke: one record per texel. The first write of a texel
// keeps the colour from before the stroke; every later write of it updates the colour the stroke
// leaves, so that redoing the stroke gives back exactly what the stroke painted. Keys lie in a
// width x height grid; a dense index makes the lookup one array read.
class PlaneStroke {
public:
    PlaneStroke(int width, int height);

    // Records a write of after over before at (x, y); a texel outside the grid is not recorded.
    void record(int x, int y, const Color& before, const Color& after);
    bool contains(int x, int y) const;

    bool empty() const { return points_.empty(); }
    std::size_t size() const { return points_.size(); }
    const std::vector<OperationItem::Point>& points() const { return points_; }
    // Hands out every record (in the order texels were first written) and leaves the set empty.
    std::vector<OperationItem::Point> take();

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t key(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::int32_t> slot_;  // per texel: index into points_, or -1
    std::vector<OperationItem::Point> points_;
};
