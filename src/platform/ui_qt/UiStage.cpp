/*
 * Hosts the UI as layers of Qt Quick items under one scaled root, and tells whether a press at a
 * window point belongs to a control. The constructor builds the root, layers and toast, registers
 * itself with UIRoot, then brings in the windows UIRoot already holds; later ones arrive through
 * AttachItem. A window size change runs Relayout, which hands the size to UIRoot and reads scale
 * and design size back. Update copies the toast's text and visibility from UIRoot.
 */
#include "platform/ui_qt/UiStage.h"

#include <QQmlComponent>
#include <algorithm>

#include "platform/runtime/Debug.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UiMetrics.h"
#include "platform/ui_qt/UiQml.h"

namespace {
// The index is at once the UILayer value, the slot in layers_ and the z order, so the entries must
// keep the enum's order.
constexpr const char* kLayerNames[] = {"MainPanelLayer", "WindowsLayer", "ColorSelectorLayer", "ToastLayer"};

bool takesPresses(const QQuickItem* item) {
    if (IsInteractiveKind(UiQml::KindOf(item))) return true;
    // Tested before the label rule below, so a text item marked uiBlocksTouch still takes presses.
    if (item->property("uiBlocksTouch").toBool()) return true;
    // Labels take presses only to follow links; they are not controls.
    if (item->inherits("QQuickText")) return false;
    return item->acceptedMouseButtons() != Qt::NoButton;
}

// Children first, topmost first, as the scene graph stacks them.
bool interactiveAt(QQuickItem* item, QPointF scenePos) {
    // A hidden or disabled item rules out its whole subtree, not just itself.
    if (!item->isVisible() || !item->isEnabled()) return false;
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps siblings of equal z in child order: A, B, C with z 0, 1, 0 become A,
    // C, B, and the reverse walk tries B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (interactiveAt(*it, scenePos)) return true;
    // Reached only after the children, whose own bounds are tested even where they stick out of
    // this item.
    return takesPresses(item) && item->contains(item->mapFromScene(scenePos));
}
}  // namespace

UiStage::UiStage(QQuickWindow* window, QQmlEngine* engine) : window_(window) {
    // Must come before the toast component below, which is built with UiQml::engine().
    UiQml::SetEngine(engine);
    root_ = new QQuickItem(window->contentItem());
    root_->setObjectName(QStringLiteral("UiDesignRoot"));
    root_->setProperty("uiDesignRoot", true);
    root_->setTransformOrigin(QQuickItem::TopLeft);
    for (int i = 0; i < 4; ++i) {
        layers_[i] = new QQuickItem(root_);
        layers_[i]->setObjectName(QString::fromLatin1(kLayerNames[i]));
        layers_[i]->setZ(i);
    }
    QQmlComponent toast(UiQml::engine(), QUrl(QStringLiteral("qrc:/FGUI/Quillmar/Toast.qml")));
    toast_ = qobject_cast<QQuickItem*>(toast.create());
    if (toast_) {
        // The toast has a visual parent but no QObject parent, so C++ ownership keeps the QML
        // garbage collector off it and the destructor deletes it by hand.
        QQmlEngine::setObjectOwnership(toast_, QQmlEngine::CppOwnership);
        toast_->setParentItem(layer(UILayer::Toast));
        toast_->setVisible(false);
    } else {
        Debug::LogError("UI toast failed to load: " + toast.errorString().toStdString());
    }
    connect(window, &QWindow::widthChanged, this, &UiStage::Relayout);
    connect(window, &QWindow::heightChanged, this, &UiStage::Relayout);
    UIRoot::inst().SetStageLink(this);
    Relayout();
    // Windows shown before the stage existed come onto it now.
    UIRoot& ui = UIRoot::inst();
    for (int i = 0; i < ui.numChildren(); ++i) AttachItem(ui.GetChildAt(i)->impl().item, UILayer::Windows, i);
    for (UILayer l : {UILayer::MainPanel, UILayer::ColorSelector})
        if (UIComponent* content = ui.layerContent(l)) AttachItem(content->impl().item, l, 0);
}

UiStage::~UiStage() {
    // If another stage has registered since, its link is left in place.
    if (UIRoot::inst().stageLink() == this) UIRoot::inst().SetStageLink(nullptr);
    // Windows belong to their wrappers, not to the stage: take them off before the layers go.
    for (QQuickItem* l : layers_)
        for (QQuickItem* child : l->childItems())
            if (child != toast_) child->setParentItem(nullptr);
    delete toast_;
    delete root_;
    UiQml::SetEngine(nullptr);
}

void UiStage::AttachItem(QQuickItem* item, UILayer which, int order) {
    if (!item) return;
    item->setParentItem(layer(which));
    item->setZ(order);
}

void UiStage::DetachItem(QQuickItem* item) {
    if (item) item->setParentItem(nullptr);
}

void UiStage::Relayout() {
    if (!window_) return;
    UIRoot& ui = UIRoot::inst();
    ui.SetScreenSize(static_cast<float>(window_->width()), static_cast<float>(window_->height()));
    root_->setScale(ui.scale());
    UiMetrics::instance().SetScale(ui.scale());
    root_->setSize({ui.width(), ui.height()});
    for (QQuickItem* l : layers_) l->setSize(root_->size());
    // Full-screen windows follow the new size.
    for (QQuickItem* l : layers_)
        for (QQuickItem* child : l->childItems())
            if (child != toast_ && child->width() == lastWidth_ && child->height() == lastHeight_)
                child->setSize(root_->size());
    if (toast_) toast_->setWidth(ui.width());
    // Stored after the loop above, which compares with the previous size: when the root goes from
    // 720 x 1280 to 720 x 1600, a 720 x 1280 child grows with it and a 600 x 400 one keeps its
    // size.
    lastWidth_ = ui.width();
    lastHeight_ = ui.height();
}

bool UiStage::IsInteractiveAt(QPointF windowPos) const {
    // Open drop-down lists live in the controls' overlay, above all layers.
    if (window_) {
        for (QQuickItem* top : window_->contentItem()->childItems()) {
            if (top == root_ || !top->inherits("QQuickOverlay") || !top->isVisible()) continue;
            for (QQuickItem* popup : top->childItems()) {
                // A tooltip only tells; the press under it belongs to what lies below.
                if (popup->parent() && popup->parent()->inherits("QQuickToolTip")) continue;
                if (interactiveAt(popup, windowPos)) return true;
            }
        }
    }
    // Starts below the toast layer, so a toast does not catch presses.
    for (int i = static_cast<int>(UILayer::ColorSelector); i >= 0; --i)
        if (interactiveAt(layers_[i], windowPos)) return true;
    return false;
}

void UiStage::Update() {
    UIRoot::inst().Update();
    UpdateToast();
}

void UiStage::UpdateToast() {
    if (!toast_) return;
    const UIRoot& ui = UIRoot::inst();
    toast_->setProperty("text", QString::fromStdString(ui.toastText()));
    toast_->setVisible(ui.toastVisible());
    // Measured in design units from the root's bottom edge: with a height of 1280 and a toast 80
    // high, y is 1080.
    toast_->setY(ui.height() - toast_->height() - 120);
}
