/*
 * Builds a small welcome scene: a textured box in front of a camera, with a UI window over it. The
 * registered builder creates the objects and hands the box's transform, renderer and texture to a
 * WelcomeLogic behaviour. That behaviour moves between two states: with the window on top touches
 * are left to the UI, and with the window gone the box turns by itself and follows the fingers.
 * The start button leads to the second state and a short tap leads back.
 */
#include "app/quillmar/StartupScene.h"

#include <array>
#include <memory>

#include "platform/input/Input.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshPrimitives.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "shell/common/CommonUtils.h"
#include "shell/common/Config.h"
#include "shell/common/NativeCall.h"

namespace {

// An 8 x 8 picture of big pixels (8 texels each): a friendly face in the theme's colours.
constexpr std::array<const char*, 8> kFace = {
    "AAAAAAAA", "ASSSSSSA", "ASWDSWDA", "ASSSSSSA", "ASSSSSSA", "ASMMMMSA", "ASSSSSSA", "AAAAAAAA",
};

// 'S' has no case of its own and takes the default colour, as would any key not listed.
Color32 FaceColour(char key) {
    switch (key) {
        case 'A':
            return {0xFF, 0xB0, 0x20, 0xFF};
        case 'W':
            return {0xF2, 0xF2, 0xF2, 0xFF};
        case 'D':
            return {0x26, 0x2B, 0x38, 0xFF};
        case 'M':
            return {0xFF, 0x5A, 0x5F, 0xFF};
        default:
            return {0xE0, 0xA8, 0x78, 0xFF};
    }
}

// The test box's 64 x 64 texture; neighbouring texels differ a little so nearest sampling shows.
std::shared_ptr<Texture2D> MakeFaceTexture() {
    auto texture = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The row order is reversed: y 0 to 7 reads the last string and y 56 to 63 the first.
            // For x 20, y 44 this is row 7 - 5 = 2, column 2, a 'W'.
            Color32 c = FaceColour(kFace[7 - y / 8][x / 8]);
            const int shade = (x + y) % 2 ? 5 : -5;
            // The sum is clamped before it becomes a byte: 0xFF + 5 is 260, which would otherwise
            // wrap round to 4.
            c.r = static_cast<std::uint8_t>(std::clamp(c.r + shade, 0, 255));
            c.g = static_cast<std::uint8_t>(std::clamp(c.g + shade, 0, 255));
            c.b = static_cast<std::uint8_t>(std::clamp(c.b + shade, 0, 255));
            texture->SetPixel32(x, y, c);
        }
    }
    texture->Apply();
    return texture;
}

class WelcomeLogic final : public Behaviour {
public:
    WelcomeLogic(Transform* box, MeshRenderer* boxRenderer, std::shared_ptr<Texture2D> face)
        : box_(box), renderer_(boxRenderer), face_(std::move(face)) {}

protected:
    void Start() override {
        window_ = UIPackage::CreateObject(Config::UI_PACKAGE, "h_Welcome");
        if (window_) {
            window_->MakeFullScreen();
            if (UILoader* preview = window_->GetLoader("ivPreview")) preview->SetTexture(face_);
            Wire();
        }
        // With this mark the scene opens on the turning box. The window has been created and wired
        // all the same, so a tap can bring it up.
        if (Config::SCENES_SWITCH_MARK == StartupScene::kMarkShowBox) {
            StartTurning();
        } else {
            ShowWindow();
        }
    }

    void Update() override {
        // While the window is on top, touching_ is not refreshed and keeps its last value. Without
        // a window the touches are handled in each update.
        if (window_ && UIRoot::inst().topWindow() == window_.get()) return;
        HandleTouches();
    }

private:
    // Has no end of its own and runs until StopCoroutine. It reads the flag through the pointer in
    // each frame, so a touch pauses the turning without ending the routine; the box and the flag
    // must outlive it. Scaling by deltaTime keeps the speed independent of the frame rate: a 0.016
    // s frame turns the box by 0.32.
    static Coroutine Turn(Transform* box, const bool* touching) {
        while (true) {
            if (!*touching)
                box->Rotate(Vector3(0.0f, 20.0f * Time::deltaTime(), 0.0f), Transform::Space::World);
            co_await WaitForFrame{};
        }
    }

    void Wire() {
        auto on = [this](const char* name, std::function<void()> handler) {
            // A button the window lacks is skipped. The handlers below can therefore use their own
            // button without a null check, as they are attached only where it was found.
            if (UIButton* button = window_->GetButton(name)) button->onClick.Add(std::move(handler));
        };
        on("btnStart", [this] { CloseWindow(); });
        on("btnShare", [] { CommonUtils::showShareDialog(); });
        on("btnGrid", [this] { ShowGrid(window_->GetButton("btnGrid")->selected()); });
        on("btnSound", [this] {
            if (window_->GetButton("btnSound")->selected()) {
                UIRoot::inst().EnableSound();
            } else {
                UIRoot::inst().DisableSound();
            }
        });
        for (const char* name : {"btnMenu", "btnSetting", "btnMySkins", "btnSkinMarket"}) {
            on(name,
               [] { NativeCall::ShowToast(std::string("Coming soon: the editor scenes are on their way")); });
        }
        // Clicks report only later changes, so the button's initial state is applied to the box
        // once here.
        if (UIButton* grid = window_->GetButton("btnGrid")) ShowGrid(grid->selected());
    }

    void ShowGrid(bool on) { renderer_->SetFloat("_Width1", on ? 0.04f : Material::kNoGridLine); }

    // The box turns only while it can be seen; under the window the scene rests and the window idles.
    void StartTurning() { turning_ = StartCoroutine(Turn(box_, &touching_)); }

    void ShowWindow() {
        if (!window_) return;
        // The box stays at the angle it has reached, and the routine started by CloseWindow goes
        // on from there.
        StopCoroutine(turning_);
        UIRoot::inst().AddChild(window_);
    }

    void CloseWindow() {
        if (UITransition* quit = window_->GetTransition("quit")) quit->Play();
        // The window stays on the root for 0.3 s so that the "quit" transition can be seen; the
        // wait is the same when the window has no such transition.
        Invoke("hideWindow", 0.3f, [this] {
            UIRoot::inst().RemoveChild(window_.get());
            StartTurning();
            NativeCall::ShowToast(std::string("Drag to turn the box, wheel to zoom, tap to go back"));
        });
    }

    void HandleTouches() {
        // Three or more fingers neither turn nor scale the box, but they still pause its own
        // turning.
        touching_ = Input::touchCount() > 0;
        if (Input::touchCount() == 1) OneFinger(Input::GetTouch(0));
        if (Input::touchCount() == 2) Pinch(Input::GetTouch(0), Input::GetTouch(1));
    }

    void OneFinger(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            travel_ = 0.0f;
            began_ = Time::realtimeSinceStartup();
        }
        if (touch.phase == TouchPhase::Moved) {
            // Adds up the path and not the distance from the start: 5 out and 5 back make 10,
            // which is no longer a tap.
            travel_ += glm::length(touch.deltaPosition);
            // World axes keep the drag directions the same however the box is already turned. A
            // drag of 50 in x turns it by -20 about the vertical axis.
            box_->Rotate(Vector3(0.0f, -touch.deltaPosition.x * 0.4f, 0.0f), Transform::Space::World);
            box_->Rotate(Vector3(touch.deltaPosition.y * 0.4f, 0.0f, 0.0f), Transform::Space::World);
        }
        const bool tap = travel_ < 8.0f && Time::realtimeSinceStartup() - began_ < 0.3f;
        if (touch.phase == TouchPhase::Ended && tap) ShowWindow();
    }

    void Pinch(const Touch& a, const Touch& b) {
        if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
        const float now = glm::distance(a.position, b.position);
        // Taking each finger's last movement off its position gives the distance of the frame
        // before, so no pinch state has to be stored.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        // Fingers almost on one point would make the ratio below explode or divide by zero.
        if (before <= 1.0f) return;
        // The scale is uniform, so x stands for all three axes. Fingers going from 200 to 300
        // apart take a scale of 1 to 1.5; the limits hold it between 0.4 and 3.
        const float scale = std::clamp(box_->localScale().x * now / before, 0.4f, 3.0f);
        box_->SetLocalScale(Vector3(scale));
    }

    // The box's transform and renderer are not owned here and must live as long as this behaviour
    // uses them.
    Transform* box_;
    MeshRenderer* renderer_;
    std::shared_ptr<Texture2D> face_;
    // Null when the package could not create it. This reference keeps the window alive while it is
    // off the root, so it can be shown again.
    std::shared_ptr<UIComponent> window_;
    RoutineHandle turning_;
    bool touching_ = false;
    float travel_ = 0.0f;
    float began_ = 0.0f;
};

void BuildWelcomeScene() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -5.0f));
    cameraObject->AddComponent<Camera>();

    auto face = MakeFaceTexture();
    auto material = std::make_shared<Material>(ShaderKind::Skin, "test box");
    material->SetMainTexture(face);
    GameObject* box = GameObject::Create("TestBox");
    box->transform()->SetPosition(Vector3(0.0f, 0.2f, 0.0f));
    box->transform()->SetEulerAngles(Vector3(-20.0f, 30.0f, 0.0f));
    box->AddComponent<MeshFilter>(MeshPrimitives::Box(Vector3(1.6f)));
    auto* renderer = box->AddComponent<MeshRenderer>(material);

    GameObject* logic = GameObject::Create("Welcome");
    // Comes last because the behaviour needs the box's transform and renderer; the preview in the
    // window shares the box's texture.
    logic->AddComponent<WelcomeLogic>(box->transform(), renderer, face);
}

}  // namespace

// Must run before kStartScene is loaded; it passes on the builder and creates no objects itself.
void StartupScene::Register() {
    SceneManager::RegisterScene(kStartScene, BuildWelcomeScene);
}
