#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/ui/UIObject.h"

// The Qt side of a facade element: the QML item it stands for (null once the item is deleted).
struct UIObject::Impl {
    explicit Impl(QQuickItem* quickItem) : item(quickItem) {}
    QPointer<QQuickItem> item;
};
