/*
 * Shows the start-up panel, starts the app-information request and moves on to the menu scene.
 * Awake() puts the panel up, Start() sets the timer and sends the request, and Update() moves the
 * progress line and looks for a skip. The timer and a skip both end in loadMenu(), whose flag lets
 * only the first of them load the scene.
 */
#include "shell/PreLoading.h"

#include <algorithm>

#include "common/Config.h"
#include "market/InitAppInfoLogic.h"
#include "platform/input/Input.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/Splash.h"

namespace {
constexpr const char* kLoadMenu = "loadMenu";
}  // namespace

PreLoading::PreLoading() : requestAppInfo([] { InitAppInfoLogic::Instance()->getAppInfo(); }) {}

const UIContract& PreLoading::Contract() {
    static const UIContract contract{
        Config::UI_PACKAGE, kPanel, {{kProgress, UIKind::Controller}, {Splash::kCharacter, UIKind::Loader}}};
    return contract;
}

void PreLoading::Awake() {
    RegisterInvokable(kLoadMenu, [this] { loadMenu(); });
    // The panel shows with the very first frame.
    if (!UIPackage::HasPackage(Config::UI_PACKAGE))
        UIPackage::AddPackage(std::string("FGUI/") + Config::UI_PACKAGE);
    UIRoot::inst().SetContentScaleFactor(720, 1280);
    panel_ = UIPackage::CreateObject(Config::UI_PACKAGE, kPanel);
    if (!panel_) return;
    panel_->MakeFullScreen();
    if (UILoader* picture = panel_->GetLoader(Splash::kCharacter))
        picture->SetTexture(Splash::CharacterPicture());
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, panel_);
}

void PreLoading::Start() {
    startTime_ = Time::timeAsDouble();
    // Scheduled before the request, so a request that throws cannot keep the menu from loading.
    Invoke(kLoadMenu, kMenuDelay);
    // Start-up goes on without the market's categories when the request cannot even start.
    try {
        if (requestAppInfo) requestAppInfo();
    } catch (...) {
    }
}

float PreLoading::progress() const {
    // The start time is negative until Start() has run, and the progress reads 0 until then.
    if (startTime_ < 0.0) return 0.0f;
    // One second into the 4-second wait gives 0.25, which Update() shows as index 25; the clamp
    // holds a late frame at 1.
    return std::clamp(static_cast<float>((Time::timeAsDouble() - startTime_) / kMenuDelay), 0.0f, 1.0f);
}

bool PreLoading::skipAsked() const {
    // Keys, the three mouse buttons and new touches count only in the frame they go down, so
    // holding one is not a fresh request.
    if (Input::anyKeyDown()) return true;
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButtonDown(button)) return true;
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

void PreLoading::Update() {
    if (panel_)
        if (UIController* line = panel_->GetController(kProgress))
            line->SetSelectedIndex(static_cast<int>(progress() * 100.0f));
    if (skipAsked()) loadMenu();
}

void PreLoading::loadMenu() {
    if (menuRequested_) return;
    menuRequested_ = true;
    // After a skip the pending timer is no longer needed.
    CancelInvoke(kLoadMenu);
    SceneManager::LoadScene(Config::SCENE_SPLASH);
}

void PreLoading::OnDestroy() {
    if (!panel_) return;
    // The layer is cleared only while it still holds this panel, so content that replaced it
    // stays.
    if (UIRoot::inst().layerContent(UILayer::MainPanel) == panel_.get())
        UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
    panel_->Dispose();
    panel_.reset();
}
