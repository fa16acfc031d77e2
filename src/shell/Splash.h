#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "guides/SplashWindowHost.h"
#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"
#include "shell/SceneWindowTable.h"

class Texture2D;
class UIButton;
class UIComponent;
class UILoader;

// The controller of the menu scene "Splash", on the object named "Splash". When the scene starts it
// shows the menu panel ("h_Index"), asks the market for the app information again, loads the stored
// settings into Config and asks for the full-screen advertisement. Its five buttons lead to the
// skin market, the editor, the scene preview, the menu window and the user manual; the back key
// (Escape, when no window used it) shows "Press again to exit." and quits when pressed again within
// two whole seconds. It keeps the menu scene's window registry.
class Splash : public MonoBehaviour, public SplashWindowHost {
public:
    static constexpr const char* PackagePath = "FGUI/Quillmar";
    static constexpr const char* PackageName = "Quillmar";
    // The package component of the menu panel; the panel is named Config::SPLASH_ACTIVITY.
    static constexpr const char* kPanel = "h_Splash";
    static constexpr const char* kMarket = "btnSkinMarket";
    static constexpr const char* kEditor = "btnEditor";
    static constexpr const char* kScenePreview = "btnScenePreview";
    static constexpr const char* kMenu = "btnMenu";
    static constexpr const char* kUserManual = "btnUserManual";
    // The character picture on the panel.
    static constexpr const char* kCharacter = "ivCharacter";
    static constexpr int kTargetFrameRate = 60;
    // A second back-key press quits when it comes at most this many whole seconds after the hint.
    static constexpr std::int64_t kExitSeconds = 2;
    static constexpr const char* kMarketNotYet = "The skin market is coming soon";

    SceneWindowTable::Windows componentHashTable;
    std::shared_ptr<UIComponent> SplashActivity;
    // Unix time in whole seconds of the last back-key press that showed the hint; 0 at start.
    std::int64_t firstTime = 0;
    UIButton* btnSkinMarket = nullptr;
    UIButton* btnEditor = nullptr;
    UIButton* btnScenePreview = nullptr;
    UIButton* btnMenu = nullptr;
    UIButton* btnUserManual = nullptr;

    // The whole-second clock of the back key and how the app is ended (tests set both).
    std::function<std::int64_t()> unixSeconds;
    std::function<void()> quit;

    Splash();

    // The panel's controls.
    static const UIContract& Contract();
    // The picture of the skin edited last (the classic template before any), for the start panels.
    static std::shared_ptr<Texture2D> CharacterPicture();

    // --- Window registry ---
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    void putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) override;
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override;
    void HideGComponent(const UIComponent* window) override;
    // The registered window, or one made now from the package (full screen, named, the behaviour
    // of its row in the window table attached, registered); then shown. Null when the package has
    // no window of that name.
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name);

    // --- The panel's buttons ---
    void onMarket();
    void onEditor();
    void onScenePreview();
    void onMenu();
    void onUserManual();
    void onBackKey();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void loadPackage();
    void showPanel();
    void bindButtons();

    SceneWindowTable windows_;
};
