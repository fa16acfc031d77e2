/*
 * Ties three scene-graph signals of the window to one list_ and one cache. Synchronize fills the
 * list through the builder, RenderScene draws it, and ReleaseGl frees the GL objects and sets
 * lost_, so that the next Synchronize forgets the cache and drawn textures are copied for upload
 * again.
 */
#include "platform/render/SceneUnderlay.h"

#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>

SceneUnderlay::SceneUnderlay(QQuickWindow* window, Builder builder)
    : QObject(window), window_(window), builder_(std::move(builder)) {
    // Direct connections run each slot inside the signal; a queued call would miss its stage of
    // the frame.
    connect(window, &QQuickWindow::beforeSynchronizing, this, &SceneUnderlay::Synchronize,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRenderPassRecording, this, &SceneUnderlay::RenderScene,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, &SceneUnderlay::ReleaseGl,
            Qt::DirectConnection);
}

SceneUnderlay::~SceneUnderlay() = default;

void SceneUnderlay::Synchronize() {
    if (lost_.exchange(false)) cache_.Forget();
    list_.Clear();
    if (builder_) builder_(list_, cache_);
    // Must follow the builder: entries it left unused become the released list.
    cache_.EndFrame(list_);
}

void SceneUnderlay::RenderScene() {
    const QSize pixels = window_->size() * window_->effectiveDevicePixelRatio();
    window_->beginExternalCommands();
    // Qt Quick tests depth only when the window lets its 2D renderer use the depth buffer.
    renderer_.Render(list_, pixels, window_->graphicsConfiguration().isDepthBufferEnabledFor2D());
    window_->endExternalCommands();
    uploads_ = renderer_.uploadCount();
    ++frames_;
}

void SceneUnderlay::ReleaseGl() {
    renderer_.Release();
    lost_ = true;
}
