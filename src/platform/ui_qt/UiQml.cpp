/*
 * Connects the wrappers to QML: it supplies the engine, registers the native types, finds items by
 * name and picks the wrapper class for an item. A given engine is preferred and a process-wide one
 * is created otherwise; either goes through Prepare before QML that needs the native types is
 * loaded. The uiKind property on an item decides both which wrapper Wrap builds and where FindItem
 * stops descending.
 */
#include "platform/ui_qt/UiQml.h"

#include "platform/ui_qt/UiMetrics.h"

#include <QPointer>
#include <QQueue>
#include <QtQml>

#include "platform/ui_qt/ClickSound.h"
#include "platform/ui_qt/IconProvider.h"
#include "platform/ui_qt/TextureView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

namespace {
// The QPointer turns null when the engine is deleted elsewhere, and engine() then falls back to
// its own.
QPointer<QQmlEngine>& givenEngine() {
    static QPointer<QQmlEngine> engine;
    return engine;
}

// Made on first use and kept for the life of the process: windows may outlive any scope.
QQmlEngine*& ownEngine() {
    static QQmlEngine* engine = nullptr;
    return engine;
}

// Marks a process-wide object as owned by C++, so an engine that is destroyed does not take the
// singleton away from the others.
template <class T>
T* shared(T* object) {
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}
}  // namespace

QQmlEngine* UiQml::engine() {
    if (givenEngine()) return givenEngine();
    if (!ownEngine()) {
        ownEngine() = new QQmlEngine;
        Prepare(ownEngine());
    }
    return ownEngine();
}

// Passing null clears the given engine, so later calls use the fallback.
void UiQml::SetEngine(QQmlEngine* engine) {
    givenEngine() = engine;
    if (engine) Prepare(engine);
}

// Can be called repeatedly with the same engine. Type registration is process-wide and happens
// once, while the image provider belongs to a single engine and is checked for each.
void UiQml::Prepare(QQmlEngine* engine) {
    static bool typesRegistered = false;
    if (!typesRegistered) {
        typesRegistered = true;
        qmlRegisterType<TextureView>("Quillmar.Native", 1, 0, "TextureView");
        // The same process-wide objects serve every engine (the stage's and the fallback one).
        qmlRegisterSingletonType<ClickSound>("Quillmar.Native", 1, 0, "UiSound", [](QQmlEngine*, QJSEngine*) {
            return shared(&ClickSound::instance());
        });
        qmlRegisterSingletonType<UiMetrics>(
            "Quillmar.Native", 1, 0, "UiMetrics",
            [](QQmlEngine*, QJSEngine*) { return shared(&UiMetrics::instance()); });
    }
    // The engine takes ownership of the provider, so each engine needs an instance of its own.
    if (!engine->imageProvider(QStringLiteral("icon")))
        engine->addImageProvider(QStringLiteral("icon"), new IconProvider);
}

// A null object, a missing uiKind and an unknown kind name are all treated as a plain component.
UIKind UiQml::KindOf(const QObject* object) {
    if (!object) return UIKind::Component;
    const QVariant kind = object->property("uiKind");
    if (!kind.isValid()) return UIKind::Component;
    return KindFromName(kind.toString().toStdString()).value_or(UIKind::Component);
}

// Searches the visual tree level by level, so of several items with the same name the one nearest
// the root wins. The root itself is not tested.
QQuickItem* UiQml::FindItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    QQueue<QQuickItem*> queue;
    for (QQuickItem* child : root->childItems()) queue.enqueue(child);
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.dequeue();
        // The name is tested before the list check, so a list can itself be found although its
        // contents are skipped.
        if (item->objectName() == name) return item;
        // A list's items belong to the list (UIList::GetItemInView), not to the window.
        if (KindOf(item) == UIKind::List) continue;
        for (QQuickItem* child : item->childItems()) queue.enqueue(child);
    }
    return nullptr;
}

// Finds objects that are not visual items, such as transitions, through the QObject tree. Unlike
// FindItem, it also looks inside lists.
QObject* UiQml::FindObject(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (QObject* direct = root->findChild<QObject*>(name)) return direct;
    // Objects declared inside nested items hang off those items.
    QQueue<QQuickItem*> queue;
    // Visual children need not be QObject children of the same parent, so findChild on the root
    // can miss them. Each visual item is therefore searched in turn.
    for (QQuickItem* child : root->childItems()) queue.enqueue(child);
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.dequeue();
        if (QObject* found = item->findChild<QObject*>(name)) return found;
        for (QQuickItem* child : item->childItems()) queue.enqueue(child);
    }
    return nullptr;
}

// The owns flag reaches only buttons and plain components; the other wrappers have no such
// parameter. The item must not be null if a usable wrapper is expected, since null yields a
// component that is not valid.
std::unique_ptr<UIObject> UiQml::Wrap(QQuickItem* item, bool owns) {
    auto impl = std::make_unique<UIObject::Impl>(item);
    switch (KindOf(item)) {
        case UIKind::Button:
            return std::make_unique<UIButton>(std::move(impl), owns);
        case UIKind::Text:
            return std::make_unique<UITextField>(std::move(impl));
        case UIKind::Input:
            return std::make_unique<UITextInput>(std::move(impl));
        case UIKind::Graph:
            return std::make_unique<UIGraph>(std::move(impl));
        case UIKind::Loader:
            return std::make_unique<UILoader>(std::move(impl));
        case UIKind::ComboBox:
            return std::make_unique<UIComboBox>(std::move(impl));
        case UIKind::List:
            return std::make_unique<UIList>(std::move(impl));
        case UIKind::Slider:
            return std::make_unique<UISlider>(std::move(impl));
        case UIKind::ColorPicker:
            return std::make_unique<UIColorPicker>(std::move(impl));
        // Covers plain components and any kind without a case above, so the result is a wrapper
        // and not null.
        default:
            return std::make_unique<UIComponent>(std::move(impl), UIKind::Component, owns);
    }
}
