/*
 * Runs the menu scene: Start loads the package, shows the panel, requests the app information,
 * wires the buttons and applies the stored settings. Each button handler then either loads another
 * scene, opens a window through windows_ or starts the preview, and apart from the preview a fast
 * repeated click is ignored. Update watches the back key, which needs two presses close together
 * to quit. OnDestroy disposes the windows first and the panel after them.
 */
#include "shell/Splash.h"

#include <chrono>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "common/SettingsPrefs.h"
#include "engine/CreateSkinPicLogic.h"
#include "market/InitAppInfoLogic.h"
#include "platform/input/Input.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/MenuWindowBehaviours.h"
#include "shell/TemplateSkinLoader.h"

namespace {
using Self = Splash;
struct ButtonRow {
    const char* name;
    UIButton* Self::*field;
    void (Self::*action)();
};
// Contract() and bindButtons() both read this table, so the declared controls and the wired ones
// stay the same set.
constexpr ButtonRow kButtons[] = {
    {Self::kMarket, &Self::btnSkinMarket, &Self::onMarket},
    {Self::kEditor, &Self::btnEditor, &Self::onEditor},
    {Self::kScenePreview, &Self::btnScenePreview, &Self::onScenePreview},
    {Self::kMenu, &Self::btnMenu, &Self::onMenu},
    {Self::kUserManual, &Self::btnUserManual, &Self::onUserManual},
};

// Wall-clock time cut down to whole seconds: 1002.9 becomes 1002. onBackKey() compares these whole
// values.
std::int64_t systemUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

// The clock and the quit action are replaceable members, so onBackKey() can be run without real
// time passing or the application ending. componentHashTable is declared before windows_ and so
// exists when it is passed on.
Splash::Splash()
    : unixSeconds(&systemUnixSeconds),
      quit([] { Application::Quit(); }),
      windows_(componentHashTable, SceneKind::Menu, &MenuWindowBehaviours::AttachTo, PackagePath,
               PackageName) {}

const UIContract& Splash::Contract() {
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, kPanel, {{kCharacter, UIKind::Loader}}};
        for (const ButtonRow& b : kButtons) c.controls.push_back({b.name, UIKind::Button});
        return c;
    }();
    return contract;
}

// --- Scene life cycle ---

void Splash::Awake() {
    // No window of the previous scene survives into this one.
    UIRoot::inst().RemoveChildren(true);
}

void Splash::Start() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    loadPackage();
    // Has to come before bindButtons(), which looks the buttons up on the panel, and after
    // loadPackage(), from which the panel is created.
    showPanel();
    InitAppInfoLogic::Instance()->getAppInfo();
    bindButtons();
    // Loads the stored values into Config first; the next line reads IS_OPEN_SOUND from there.
    SettingsPrefs::Load();
    UIConfig::SetButtonSound(Config::IS_OPEN_SOUND);
    CommonUtils::showAdsDialog();
}

void Splash::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) onBackKey();
}

void Splash::OnDestroy() {
    // The windows' behaviours go with the scene, so their windows go too.
    windows_.disposeAll();
    if (!SplashActivity) return;
    // Empties the layer only if this panel is still its content, so a panel set there by another
    // scene stays.
    if (UIRoot::inst().layerContent(UILayer::MainPanel) == SplashActivity.get())
        UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
    SplashActivity->Dispose();
    SplashActivity.reset();
}

void Splash::loadPackage() {
    windows_.loadPackage();
    UIRoot::inst().SetContentScaleFactor(720, 1280);
}

void Splash::showPanel() {
    SplashActivity = UIPackage::CreateObject(PackageName, kPanel);
    // Without a panel the scene goes on: bindButtons() and OnDestroy() both check for null.
    if (!SplashActivity) return;
    SplashActivity->MakeFullScreen();
    SplashActivity->SetName(Config::SPLASH_ACTIVITY);
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, SplashActivity);
    if (UILoader* picture = SplashActivity->GetLoader(kCharacter)) picture->SetTexture(CharacterPicture());
}

std::shared_ptr<Texture2D> Splash::CharacterPicture() {
    bool isSteve = SettingsPrefs::EditingSkinIsSteve();
    std::shared_ptr<Texture2D> skin = TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH());
    if (!skin) {
        // The stored model type belongs to the edited skin, not to the template that replaces it.
        // If the setting says not Steve but the file is missing, the flag must change too, or the
        // Steve template would be drawn as the other model. When the template fails as well, the
        // result is null.
        isSteve = true;
        skin = TemplateSkinLoader::Load("steve_64");
    }
    return skin ? CreateSkinPicLogic(isSteve).getPicTexture2D(*skin) : nullptr;
}

void Splash::bindButtons() {
    if (!SplashActivity) return;
    for (const ButtonRow& b : kButtons) {
        UIButton* button = SplashActivity->GetButton(b.name);
        this->*b.field = button;
        if (button) button->onClick.Add([this, action = b.action] { (this->*action)(); });
    }
}

// --- The panel's buttons ---

void Splash::onMarket() {
    if (CommonUtils::isFastClick()) return;
    // Until the market scene is part of the build the menu stays.
    if (!SceneManager::HasScene(Config::SCENE_SKIN_MARKET)) {
        NativeCall::ShowToast(kMarketNotYet);
        return;
    }
    // Set only after the scene is known to exist, so a refused press leaves the mark unchanged,
    // and before the load, so the next scene can read it.
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    SceneManager::LoadScene(Config::SCENE_SKIN_MARKET);
}

void Splash::onEditor() {
    if (CommonUtils::isFastClick()) return;
    Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
}

void Splash::onScenePreview() {
    // A fast click still starts the preview; only the mark is skipped.
    if (!CommonUtils::isFastClick()) Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
    CommonUtils::showPreviewSkin(false);
}

void Splash::onMenu() {
    if (!CommonUtils::isFastClick()) openWindowByName(Config::MENU);
}

void Splash::onUserManual() {
    if (!CommonUtils::isFastClick()) openWindowByName(Config::USER_MANUAL);
}

// With firstTime at 0, a press at second 1000 gives 1000 > 2, so the hint shows and firstTime
// becomes 1000. A press at 1002 gives 2 > 2, which is false, and quits; one at 1003 shows the hint
// again and restarts the wait. As seconds are whole, nearly three real seconds can still count as
// two.
void Splash::onBackKey() {
    const std::int64_t now = unixSeconds();
    if (now - firstTime > kExitSeconds) {
        NativeCall::ShowToast(ConfigString::EXIT_APP);
        firstTime = now;
        return;
    }
    quit();
}

// --- Window registry ---

std::shared_ptr<UIComponent> Splash::getGComponentByName(const std::string& name) const {
    return windows_.find(name);
}

void Splash::putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    windows_.put(name, std::move(window));
}

void Splash::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    SceneWindowTable::Show(window);
}

void Splash::HideGComponent(const UIComponent* window) {
    SceneWindowTable::Hide(window);
}

std::shared_ptr<UIComponent> Splash::openWindowByName(const std::string& name) {
    auto window = windows_.create(name);
    ShowGComponent(window);
    return window;
}
