#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "platform/ui/UITransition.h"

// The QML side of a transition: the UiTransition object and the window it belongs to.
struct UITransition::Impl {
    Impl(QObject* transition, QQuickItem* owner) : object(transition), window(owner) {}
    QPointer<QObject> object;
    QPointer<QQuickItem> window;
};
