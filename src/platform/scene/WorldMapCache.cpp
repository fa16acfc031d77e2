#include "platform/scene/WorldMapCache.h"

#include "platform/runtime/Transform.h"

AffineTransform WorldMapCache::LocalToWorld(const Transform& transform) {
    const AffineTransform local = AffineTransform::Local(transform);
    const Transform* parent = transform.parent();
    return parent ? ParentToWorld(*parent).Compose(local) : local;
}

AffineTransform WorldMapCache::ParentToWorld(const Transform& parent) {
    // Few distinct parents take part in a cast, so a short list beats a hash map.
    for (const auto& [known, map] : parents_) {
        if (known == &parent) return map;
    }
    const AffineTransform map = LocalToWorld(parent);
    if (parents_.size() < kMaxParents) parents_.emplace_back(&parent, map);
    return map;
}
