#pragma once

#include <utility>
#include <vector>

#include "platform/scene/AffineTransform.h"

class Transform;

// Local-to-world maps for one ray cast: the maps of parent objects are worked out once and
// reused by all their children (a model's twelve parts, a grid's cells). Valid only while no
// transform changes, so make one per cast.
class WorldMapCache {
public:
    AffineTransform LocalToWorld(const Transform& transform);

private:
    // Beyond this many parents the list would cost more than it saves.
    static constexpr std::size_t kMaxParents = 32;
    AffineTransform ParentToWorld(const Transform& parent);

    std::vector<std::pair<const Transform*, AffineTransform>> parents_;
};
