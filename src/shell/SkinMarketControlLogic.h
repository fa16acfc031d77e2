#pragma once

#include <map>
#include <memory>
#include <string>

#include "library/DataService.h"
#include "library/LibraryWindowHost.h"
#include "market/NetWorkUtil.h"
#include "market/windows/MarketSceneHost.h"
#include "market/windows/SkinMarketBrowser.h"
#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"
#include "shell/LoadingLogic.h"
#include "shell/SceneWindowTable.h"

class DetailModuleLogic;
class GameObject;
class InitAppInfoLogic;
class MyInitEvent;
class UIButton;
class UIComponent;

// The controller of the market scene "SkinMarket", on the object named "SkinMarketActivity": the
// scene's window registry and loading overlay, the market list (SkinMarketBrowser) on the scene's
// main panel "h_SkinStore", its close, share, search and refresh buttons, the categories from the
// app-information bootstrap, and the two detail models, of which each frame shows the one of
// Config::DETAIL_IS_STEVE_SKIN while the detail window is on top. The library's windows of the market
// (the game tips and the failure of a save into the game) reach it as their LibraryWindowHost.
class SkinMarketControlLogic : public MonoBehaviour,
                               public MarketSceneHost,
                               public SceneWindowRegistry,
                               public LibraryWindowHost {
public:
    static constexpr const char* PackagePath = "FGUI/Quillmar";
    static constexpr const char* PackageName = "Quillmar";
    // The package window of the market's main panel.
    static constexpr const char* kPanel = "h_SkinStore";

    SceneWindowTable::Windows GcompHashTable;
    std::unique_ptr<DataService> DBService;
    InitAppInfoLogic* initAppInfoLogic = nullptr;

    // The detail models and their views (set when the scene is built).
    GameObject* DetailSteveModule = nullptr;
    GameObject* DetailAlexModule = nullptr;
    DetailModuleLogic* detailSteveModuleLogic = nullptr;
    DetailModuleLogic* detailAlexModuleLogic = nullptr;

    // The main panel and its buttons.
    std::shared_ptr<UIComponent> marketPanel;
    UIButton* btnClose = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnSearch = nullptr;
    UIButton* btnRefresh = nullptr;

    SkinMarketBrowser browser{*this, *this};

    static const UIContract& Contract();

    // --- Window registry ---
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    void putGComponent(const std::string& name, std::shared_ptr<UIComponent> window);
    void removeGComponent(const std::string& name);
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override;
    void HideGComponent(const UIComponent* window) override;
    void HideAll() override;
    std::shared_ptr<UIComponent> createWindowByName(const std::string& name) override;
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) override;
    void showLoading(bool isLoading) override;
    void hideLoading() override;

    // --- Detail models ---
    std::shared_ptr<Texture2D> getDetailTexture2D() const override;
    void setDetailTexture2D(std::shared_ptr<Texture2D> texture) override;
    void DetailMoveOrRun() override;
    void resetDetailModuleRotate() override;

    // --- Forwarding ---
    void refreshDownloadCount() override;
    void refreshSkinDetailInfo(const std::string& skinName, const std::string& skinTypeID,
                               const std::string& isPublic) override;
    void refreshSkinList() override;
    void closeDropDowns() override;
    DataService* GetDataService() const override { return DBService.get(); }
    NetWorkUtil::HeaderTable getRequestHead() const;

    // The bootstrap's states.
    void getAppInfoState(int state);
    // The search window, emptied, on top.
    void openSearch();

    SkinMarketControlLogic();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void loadPackage();
    void bindPanel();
    void openDatabase();
    void listen();
    void stopListening();
    DetailModuleLogic* currentDetailModule() const;

    SceneWindowTable windows_;
    std::shared_ptr<MyInitEvent> listenedEvent_;
    int listenHandle_ = 0;
};
