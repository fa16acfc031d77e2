/*
 * Shows a skin picture on a turning 3D character in a window made from QML. Show checks the
 * picture, creates the window if there is none, builds the meshes and starts the turn. From then
 * on the ticker only asks for redraws; the underlay calls BuildList to fill the draw list, and the
 * angle comes from yaw(), which reads the clock. However the window is hidden, the visibleChanged
 * handler set in CreateWindow tears it down and runs the closed callback, so window_ and underlay_
 * are null until the next Show.
 */
#include "desktop/ScenePreviewWindow.h"

#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/math/Rotation.h"
#include "platform/render/SceneUnderlay.h"
#include "platform/runtime/Debug.h"
#include "platform/scene/CameraProjection.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/CharacterModelLayout.h"

namespace {

// The window: the character is drawn under it; a caption names the model and a Close button sits in
// the bottom-right corner.
constexpr const char* kWindowQml = R"(
import QtQuick
import QtQuick.Window

Window {
    id: preview
    width: 360
    height: 540
    minimumWidth: 240
    minimumHeight: 320
    color: "#3A3F4B"
    property string caption: ""

    Text {
        objectName: "caption"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        text: preview.caption
        color: Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: 14
    }
    Rectangle {
        objectName: "closeButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 96
        height: 44
        radius: 12
        color: closeArea.pressed ? "#E09A1C" : "#FFB020"
        Text {
            anchors.centerIn: parent
            text: "Close"
            color: "#1B1F2A"
            font.pixelSize: 16
            font.bold: true
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: preview.close()
        }
    }
}
)";

// The camera of the preview: at the origin looking along +z, as the editor's camera.
CameraProjection PreviewCamera(const QQuickWindow* window) {
    CameraProjection camera;
    if (window) {
        // At least 1 pixel each way, so a window squeezed to nothing never hands the projection a
        // zero size.
        camera.pixelWidth = static_cast<float>(std::max(1, window->width()));
        camera.pixelHeight = static_cast<float>(std::max(1, window->height()));
    } else {
        camera.pixelWidth = ScenePreviewWindow::kWidth;
        camera.pixelHeight = ScenePreviewWindow::kHeight;
    }
    return camera;
}

// The application's own window the preview belongs to: the focused one, else the first shown top-level
// window. As its transient child the preview keeps no application alive whose window was closed.
QWindow* ApplicationWindow(const QWindow* preview) {
    QWindow* focused = QGuiApplication::focusWindow();
    if (focused && focused != preview) return focused;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != preview && window->isVisible() && window->type() == Qt::Window) return window;
    }
    return nullptr;
}

}  // namespace

ScenePreviewWindow::ScenePreviewWindow() {
    ticker_.setTimerType(Qt::PreciseTimer);
    // Integer division gives 33 ms, a little over 30 redraws a second.
    ticker_.setInterval(1000 / kFramesPerSecond);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        if (window_ && turning_) window_->update();
    });
}

ScenePreviewWindow::~ScenePreviewWindow() {
    onClosed_ = nullptr;  // going away with its owner is no return from the preview
    // The QPointer does not own the window, so it is deleted by hand. It has to go before engine_,
    // which made it and is destroyed right after this body.
    delete window_.data();
}

std::string ScenePreviewWindow::Show(const std::string& path, bool slim) {
    PngDecodeResult decoded = PngCodec::Load(path);
    if (!decoded.ok()) return decoded.error;
    const Texture2D& picture = *decoded.texture;
    // Both checks come before any member changes, so a refused picture leaves an open preview as
    // it was. A 64 x 32 skin fails the square test.
    if (picture.width() != picture.height() || (picture.width() != 64 && picture.width() != 128)) {
        return "the picture is " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + " pixels, not a 64 or 128 pixel skin";
    }
    if (!window_ && !CreateWindow()) return "the preview window could not be created";
    skin_ = std::shared_ptr<Texture2D>(std::move(decoded.texture));
    skin_->setFilterMode(FilterMode::Point);
    slim_ = slim;
    BuildMeshes();
    // Set directly rather than through SetTurning, which would return early for a model already
    // turning and leave the old angle in place.
    turning_ = true;
    heldYaw_ = CharacterModelBuilder::kRestYaw;
    clock_.restart();
    ticker_.start();
    if (!window_->transientParent()) window_->setTransientParent(ApplicationWindow(window_.data()));
    window_->setProperty("caption", slim ? "Slim character (Alex)" : "Classic character (Steve)");
    window_->show();
    window_->raise();
    window_->requestActivate();
    // For a window already open show() changes nothing, so the new skin needs this request to be
    // drawn.
    window_->update();
    return {};
}

void ScenePreviewWindow::Close() {
    // Clean-up is left to the visibleChanged handler, which serves the Close button and the window
    // manager in the same way.
    if (window_) window_->close();
}

bool ScenePreviewWindow::isOpen() const {
    return window_ && window_->isVisible();
}

void ScenePreviewWindow::SetTurning(bool turning) {
    // Without this return a repeated true would restart the clock and the model would jump back to
    // heldYaw_.
    if (turning == turning_) return;
    if (turning) {
        clock_.restart();
        if (window_) ticker_.start();
    } else {
        // Must run while turning_ is still true; afterwards yaw() would return the old heldYaw_
        // and lose the angle turned.
        heldYaw_ = yaw();
        ticker_.stop();
    }
    turning_ = turning;
    if (window_) window_->update();
}

float ScenePreviewWindow::yaw() const {
    if (!turning_ || !clock_.isValid()) return heldYaw_;
    // From a held 180, 2 s give 180 - 80 = 100, and 5 s give -20, which the next line wraps to
    // 340. fmod keeps the sign, hence the added 360; the outer fmod brings values of 360 and more
    // back into range.
    const float turned = heldYaw_ - kTurnSpeed * static_cast<float>(clock_.elapsed()) / 1000.0f;
    return std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
}

std::uint64_t ScenePreviewWindow::framesRendered() const {
    return underlay_ ? underlay_->framesRendered() : 0;
}

QPointF ScenePreviewWindow::ProjectModelPoint(const Vector3& modelTexels) const {
    const CameraProjection camera = PreviewCamera(window_.data());
    // The same matrix and camera as in BuildList, so the point falls where a frame drawn now shows
    // it. The matrix works on model units, hence the division.
    const Vector4 world = ModelMatrix() * Vector4(modelTexels / CharacterModelLayout::kTexelsPerUnit, 1.0f);
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(world));
    // WorldToScreenPoint counts y from the bottom and Qt from the top: in a 540 pixel high window
    // 100 becomes 440.
    return QPointF(screen.x, camera.pixelHeight - screen.y);
}

bool ScenePreviewWindow::CreateWindow() {
    // One engine serves every window this object makes and must outlive them.
    if (!engine_) engine_ = std::make_unique<QQmlEngine>();
    QQmlComponent component(engine_.get());
    component.setData(kWindowQml, QUrl());
    QObject* object = component.create();
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        Debug::LogError("Scene preview window: " + component.errorString().toStdString());
        delete object;
        return false;
    }
    window->setTitle(QString::fromUtf8(kTitle));
    // Like the game on a phone, the preview takes the user away from the editor until it closes:
    // the editor takes no input meanwhile, so nothing can be painted there that the screen coming
    // back afterwards would not show.
    window->setModality(Qt::ApplicationModal);
    window->installEventFilter(this);
    underlay_ = new SceneUnderlay(
        window, [this](DrawList& list, TextureUploadCache& textures) { BuildList(list, textures); });
    // A closed preview is gone; the next show makes a new one.
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible || !window_) return;
        underlay_ = nullptr;
        ticker_.stop();
        // Not a plain delete, because this runs inside a signal of the window itself.
        window_->deleteLater();
        window_ = nullptr;
        // Last, so the callback finds the preview closed and may call Show again.
        if (onClosed_) onClosed_();
    });
    window_ = window;
    return true;
}

void ScenePreviewWindow::BuildMeshes() {
    meshes_.clear();
    const int size = skin_ ? skin_->width() : 64;
    const bool isSteve = !slim_;
    for (bool cloth : {false, true}) {
        for (const CharacterPartInfo& part : CharacterModelLayout::Parts(isSteve)) {
            meshes_.push_back({CharacterModelLayout::PartMesh(part, isSteve, cloth, size), cloth});
        }
    }
}

Matrix4x4 ScenePreviewWindow::ModelMatrix() const {
    // The rest pose of the editor's model: the parent at the rest depth, the root below it.
    const Vector3 position(0.0f, CharacterModelBuilder::kRestRootY, CharacterModelBuilder::kRestDepth);
    // Applied right to left: scale, turn, then move. Turning before the move spins the model about
    // its own axis instead of swinging it round the camera.
    return glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(Rotation::Euler(0.0f, yaw(), 0.0f)) *
           glm::scale(Matrix4x4(1.0f), Vector3(CharacterModelBuilder::kRestScale));
}

void ScenePreviewWindow::BuildList(DrawList& list, TextureUploadCache& textures) {
    if (!skin_ || !window_) return;
    const CameraProjection camera = PreviewCamera(window_.data());
    list.hasCamera = true;
    list.view = camera.worldToCameraMatrix();
    list.projection = camera.projectionMatrix();
    list.background = Color{0x3A / 255.0f, 0x3F / 255.0f, 0x4B / 255.0f, 1.0f};
    const Matrix4x4 model = ModelMatrix();
    const int texture = textures.Use(list, skin_);
    for (const PartMesh& part : meshes_) {
        // Mesh indices start at 0 for each box, while the list has one vertex array: if the boxes
        // before hold 24 vertices, index 3 of this one becomes 27.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        for (std::size_t i = 0; i < part.mesh.vertices.size(); ++i) {
            const Vector3& p = part.mesh.vertices[i];
            const Vector2& t = part.mesh.uv[i];
            list.vertices.push_back(DrawVertex{{p.x, p.y, p.z}, {t.x, t.y}, {1.0f, 1.0f, 1.0f, 1.0f}});
        }
        DrawItem item;
        item.material = DrawMaterial::Skin;
        item.model = model;
        item.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        for (int index : part.mesh.triangles)
            list.indices.push_back(base + static_cast<std::uint32_t>(index));
        item.indexCount = static_cast<std::uint32_t>(part.mesh.triangles.size());
        item.texture = texture;
        // The base is drawn opaque, as the game draws it; the overlay blends over it.
        item.opaque = !part.cloth;
        item.translucent = part.cloth;
        list.items.push_back(item);
    }
    list.OrderForBlending();
}

bool ScenePreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
