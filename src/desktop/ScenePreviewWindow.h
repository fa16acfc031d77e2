#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include "platform/math/MathTypes.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureUploadCache.h"
#include "views3d/CharacterBoxGeometry.h"

class QQmlEngine;
class SceneUnderlay;
class Texture2D;

// The desktop stand-in for the game's scene preview: a small window of its own showing a written
// skin picture on the classic or slim character, turning slowly about its vertical axis, with a
// Close button (Escape closes too). While it is open the application's other windows take no input. Showing
// again while it is open replaces the skin and the model and brings the window to the front; a closed window
// is destroyed and made anew on the next show.
//
// The character is drawn from the model layout's meshes (base and overlay boxes) into its own draw
// list, so it stays out of the editor's scene and its main camera.
class ScenePreviewWindow : public QObject {
public:
    static constexpr const char* kTitle = "Quillmar — Scene preview";
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 540;
    // Degrees per second of the turn (taken off the yaw, as the detail view turns).
    static constexpr float kTurnSpeed = 40.0f;
    // Redraws per second while it turns: 40 degrees a second is a slow turn, smooth at 30.
    static constexpr int kFramesPerSecond = 30;

    ScenePreviewWindow();
    ~ScenePreviewWindow() override;

    // Reads the PNG at `path` (a 64- or 128-pixel square skin) and shows it on the slim (Alex) or
    // classic (Steve) character, facing the viewer. Returns an error text, empty when it shows;
    // on an error nothing changes.
    std::string Show(const std::string& path, bool slim);
    void Close();

    bool isOpen() const;
    // Runs each time the shown window goes away (Close, Escape or the window manager's close).
    void SetOnClosed(std::function<void()> callback) { onClosed_ = std::move(callback); }
    QQuickWindow* window() const { return window_.data(); }
    bool slim() const { return slim_; }
    const Texture2D* skin() const { return skin_.get(); }
    // Turning on (the default after every Show) or held where it is.
    void SetTurning(bool turning);
    float yaw() const;
    // Frames the window has drawn the character in.
    std::uint64_t framesRendered() const;

    // The window pixel (origin top-left, logical pixels) where a point of the model frame (texels of
    // a 64-pixel skin, x the character's right, y up, z its front) shows at the current yaw.
    QPointF ProjectModelPoint(const Vector3& modelTexels) const;

private:
    struct PartMesh {
        CharacterMeshData mesh;
        bool cloth = false;
    };
    bool CreateWindow();
    void BuildMeshes();
    void BuildList(DrawList& list, TextureUploadCache& textures);
    Matrix4x4 ModelMatrix() const;
    Matrix4x4 ViewProjection() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<QQmlEngine> engine_;
    QPointer<QQuickWindow> window_;
    SceneUnderlay* underlay_ = nullptr;
    std::shared_ptr<Texture2D> skin_;
    bool slim_ = false;
    std::vector<PartMesh> meshes_;
    bool turning_ = true;
    float heldYaw_ = 180.0f;
    QElapsedTimer clock_;
    // Asks for the next frame while the model turns.
    QTimer ticker_;
    std::function<void()> onClosed_;
};
