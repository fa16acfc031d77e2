#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include <QObject>

#include "platform/render/DrawList.h"
#include "platform/render/SceneGlRenderer.h"
#include "platform/render/TextureUploadCache.h"

class QQuickWindow;

// Draws the 3D scene under a Qt Quick window's items. Before each scene-graph sync (the scene's
// thread, the renderer waiting) the builder fills a draw list; at the start of the window's render
// pass the list is drawn with OpenGL, then Qt Quick draws the UI over it.
//
// The window must use the OpenGL graphics API. The underlay is a child of the window and frees
// its GL objects when the window's scene graph goes away.
class SceneUnderlay : public QObject {
public:
    using Builder = std::function<void(DrawList& list, TextureUploadCache& textures)>;

    SceneUnderlay(QQuickWindow* window, Builder builder);
    ~SceneUnderlay() override;

    // Frames drawn and texture uploads done, for tests and diagnostics.
    std::uint64_t framesRendered() const { return frames_.load(); }
    std::uint64_t uploadCount() const { return uploads_.load(); }
    // Texture copies handed to the renderer (equals uploadCount once the frame is drawn).
    std::uint64_t preparedUploads() const { return cache_.uploadCount(); }
    const DrawList& lastList() const { return list_; }

private:
    void Synchronize();
    void RenderScene();
    void ReleaseGl();

    QQuickWindow* window_;
    Builder builder_;
    TextureUploadCache cache_;
    DrawList list_;
    SceneGlRenderer renderer_;
    std::atomic<bool> lost_{false};
    std::atomic<std::uint64_t> frames_{0};
    std::atomic<std::uint64_t> uploads_{0};
};
