#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <memory>

#include "platform/ui/UIKind.h"
#include "platform/ui/UIObject.h"

// The toolkit's shared QML machinery: the engine that builds windows, the native QML types
// ("Quillmar.Native": TextureView, UiSound), the icon image provider, and the mapping from QML
// items to facade wrappers.
class UiQml {
public:
    // The engine windows are made with: the one the stage gave, else one of our own.
    static QQmlEngine* engine();
    static void SetEngine(QQmlEngine* engine);
    // Registers the native types (once per process) and the icon provider on `engine`.
    static void Prepare(QQmlEngine* engine);

    // The kind from the item's `uiKind` property (a plain item is a component).
    static UIKind KindOf(const QObject* object);
    // Breadth-first search of the visual tree below `root` for an objectName; the items of a
    // list are not searched.
    static QQuickItem* FindItem(QQuickItem* root, const QString& name);
    // Any QObject below `root` with that objectName (transitions are not items).
    static QObject* FindObject(QQuickItem* root, const QString& name);
    // A facade wrapper of the right class for the item; `owns` for windows made from the package.
    static std::unique_ptr<UIObject> Wrap(QQuickItem* item, bool owns = false);
};
