#pragma once

#include <QQuickItem>

#include "platform/ui/UIRoot.h"

// What UIRoot asks of the stage that puts it on screen: parent items into a layer, in order.
struct UIRoot::StageLink {
    virtual ~StageLink() = default;
    // Puts `item` into `layer` at stacking position `order` (higher is on top).
    virtual void AttachItem(QQuickItem* item, UILayer layer, int order) = 0;
    virtual void DetachItem(QQuickItem* item) = 0;
};
