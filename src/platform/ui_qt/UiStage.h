#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <array>

#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStageLink.h"

// Puts the UI on a Qt Quick window. Under window->contentItem() it makes the design-size root
// (720 x 1280 scaled by the smaller factor, so the design fits; the root grows in the other
// direction and full-screen windows fill the window) with four layers, bottom to top: the main
// panel, the windows of the UI root, the colour selector overlay and the toast. Nothing here
// draws a background, so the OpenGL scene under the UI shows wherever no control is drawn.
//
// The frame loop calls Update() once per frame after Runtime::Frame().
class UiStage : public QObject, private UIRoot::StageLink {
    Q_OBJECT
public:
    UiStage(QQuickWindow* window, QQmlEngine* engine);
    ~UiStage() override;

    QQuickItem* designRoot() const { return root_; }
    QQuickItem* layer(UILayer layer) const { return layers_[static_cast<int>(layer)]; }

    // True when a visible, enabled control that takes presses (button, input, list, combo box,
    // slider, or anything marked uiBlocksTouch such as a dialog card) lies under the point in
    // window coordinates: a press there belongs to the UI, not to the views below.
    bool IsInteractiveAt(QPointF windowPos) const;

    // Steps transitions, window openings and textures on the runtime clock and shows the toast.
    void Update();

    void ShowToast(const QString& text) { UIRoot::inst().ShowToast(text.toStdString()); }
    QQuickItem* toastItem() const { return toast_; }

private:
    void AttachItem(QQuickItem* item, UILayer layer, int order) override;
    void DetachItem(QQuickItem* item) override;
    void Relayout();
    void UpdateToast();

    QPointer<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
    std::array<QQuickItem*, 4> layers_{};
    QQuickItem* toast_ = nullptr;
    float lastWidth_ = 0;
    float lastHeight_ = 0;
};
