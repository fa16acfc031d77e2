#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OperationItem.h"

// The pending change set of an open stroke: at most one record per integer pixel. The first record
// of a pixel wins its place and its colour from before the stroke; later writes of the pixel only
// update the colour redo writes back (the last one the stroke wrote). Keys lie in a width x height
// grid; a dense index makes the lookup one array read.
class PointChangeSet {
public:
    PointChangeSet(int width, int height);

    bool contains(int x, int y) const;
    // Adds the record unless the pixel lies outside the grid; for a pixel already present only its
    // draw colour changes. True if a record was added.
    bool add(int x, int y, const Color& defaultColor, const Color& drawColor, std::string_view partTag);

    // Room for this many more records without growing.
    void reserve(std::size_t more) { points_.reserve(points_.size() + more); }
    bool empty() const { return points_.empty(); }
    std::size_t size() const { return points_.size(); }
    const std::vector<OperationItem::Point>& points() const { return points_; }
    // Hands out every record (in the order they were added), in a list without spare room, and
    // leaves the set empty.
    std::vector<OperationItem::Point> take();

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t key(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::int32_t> slot_;  // per pixel: index into points_, or -1
    std::vector<OperationItem::Point> points_;
};
