/*
 * Runs the market scene from set-up to tear-down. Awake finds the bootstrap object, clears the UI
 * root, loads the package and builds the main panel; OnEnable then subscribes to the bootstrap's
 * event. Start opens the database, binds the browser to the panel, and either fills the categories
 * from Config or requests them, in which case the answer arrives through getAppInfoState. Update
 * works out from the detail window's position which detail model and whether the main panel may
 * show. Windows go through windows_, list work through browser, and OnDestroy releases both before
 * it disposes the panel.
 */
#include "shell/SkinMarketControlLogic.h"

#include <exception>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/InitAppInfoLogic.h"
#include "market/MarketRequest.h"
#include "market/MarketScenes.h"
#include "market/MyInitEvent.h"
#include "market/windows/MarketWindowLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/MarketWindowBehaviours.h"
#include "views3d/DetailModuleLogic.h"

namespace {
// Accepts null, since a detail model may not be set, and compares first, so the calls made every
// frame from Update touch the object only when its state really changes.
void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

using Self = SkinMarketControlLogic;

// The panel's own buttons: name, field, guarded, handler.
struct PanelButton {
    const char* name;
    UIButton* Self::*field;
    // A plain function pointer, so the lambdas in the table must not capture anything; the
    // controller reaches them as the argument.
    void (*action)(Self&);
};
// Contract() and bindPanel() both walk this table, so a new row is declared as a required control
// and wired to its handler together.
const PanelButton kPanelButtons[] = {
    {"btnClose", &Self::btnClose, [](Self&) { MarketScenes::LeaveMarket(); }},
    {"btnShare", &Self::btnShare, [](Self&) { CommonUtils::showShareDialog(); }},
    {"btnSearch", &Self::btnSearch, [](Self& self) { self.openSearch(); }},
    {"btnRefresh", &Self::btnRefresh,
     [](Self& self) {
         // Without categories there is no list to reload, so the click does nothing until
         // initSkinType has run.
         if (self.browser.categoriesSetUp()) self.refreshSkinList();
     }},
};
}  // namespace

const UIContract& SkinMarketControlLogic::Contract() {
    // Built once, on the first call, and kept for the whole run, so callers may hold on to the
    // returned reference.
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, kPanel, {}};
        for (const auto& b : kPanelButtons) c.controls.push_back({b.name, UIKind::Button});
        for (const char* name : {SkinMarketBrowser::kSizeButton, SkinMarketBrowser::kSortButton})
            c.controls.push_back({name, UIKind::Button});
        // The option buttons come from the browser's own tables, so an option added there enters
        // the contract without a change here.
        for (const auto* options : {&SkinMarketBrowser::SizeOptions(), &SkinMarketBrowser::SortOptions()})
            for (const auto& option : *options) c.controls.push_back({option.button, UIKind::Button});
        c.controls.push_back({SkinMarketBrowser::kTypeList, UIKind::List});
        c.controls.push_back({SkinMarketBrowser::kSkinList, UIKind::List});
        c.controls.push_back({SkinMarketBrowser::kEmptyText, UIKind::Text});
        for (const char* controller : {SkinMarketBrowser::kSizeDropDown, SkinMarketBrowser::kSortDropDown,
                                       SkinMarketBrowser::kPageLoading})
            c.controls.push_back({controller, UIKind::Controller});
        return c;
    }();
    return contract;
}

// GcompHashTable is declared before windows_ in the class, so it is already constructed when it is
// passed here. Keep that order of members.
SkinMarketControlLogic::SkinMarketControlLogic()
    : windows_(GcompHashTable, SceneKind::Market, &MarketWindowBehaviours::AttachTo, PackagePath,
               PackageName) {}

// --- Scene life cycle ---

void SkinMarketControlLogic::Awake() {
    GameObject* bootstrap = GameObject::Find(InitAppInfoLogic::OBJECT_NAME);
    // An object without the component counts as no object: both cases fall back to the shared
    // instance.
    initAppInfoLogic = bootstrap ? bootstrap->GetComponent<InitAppInfoLogic>() : nullptr;
    if (!initAppInfoLogic) initAppInfoLogic = InitAppInfoLogic::Instance();
    // No window of the previous scene survives into this one.
    UIRoot::inst().RemoveChildren(true);
    // The package has to be loaded before bindPanel(), which gives up when the package has no URL
    // for the panel.
    loadPackage();
    bindPanel();
}

void SkinMarketControlLogic::OnEnable() {
    listen();
}

void SkinMarketControlLogic::OnDisable() {
    stopListening();
}

// May be called repeatedly: while the bootstrap still has the event already listened to, nothing
// happens. When it has another event, the old subscription is dropped first, so at most one is
// held and listenHandle_ belongs to listenedEvent_.
void SkinMarketControlLogic::listen() {
    if (!initAppInfoLogic || listenedEvent_ == initAppInfoLogic->initEvent) return;
    stopListening();
    listenedEvent_ = initAppInfoLogic->initEvent;
    // The listener holds an ObjectRef instead of a bare this, and checks it on each call, so a
    // state that arrives after the controller is gone is ignored.
    ObjectRef<SkinMarketControlLogic> self(this);
    listenHandle_ = listenedEvent_->AddListener([self](int state) {
        if (SkinMarketControlLogic* control = self.get())
            SafeCall("market bootstrap state", [&] { control->getAppInfoState(state); });
    });
    Debug::Log("AddListener");
}

// The handle is valid only for the event it came from, so the event is kept until here. Clearing
// it makes a second call harmless, as when OnDisable is followed by OnDestroy.
void SkinMarketControlLogic::stopListening() {
    if (listenedEvent_) listenedEvent_->RemoveListener(listenHandle_);
    listenedEvent_.reset();
}

void SkinMarketControlLogic::Start() {
    // Comes before browser.Bind(), which takes the raw DBService pointer. That pointer is null
    // when the database did not open; ownership stays with DBService.
    openDatabase();
    // Both models start hidden; Update() activates one of them once the detail window is on top.
    setActive(DetailSteveModule, false);
    setActive(DetailAlexModule, false);
    windows_.makeLoading();
    if (marketPanel) browser.Bind(*marketPanel, DBService.get());
    if (!Config::GenderList.empty()) {
        browser.initSkinType();
    } else {
        browser.showEmptyText(true);
        // The start-up scenes ask for the categories; until they exist, the editor scene and, when it
        // is entered without them, this one.
        if (initAppInfoLogic) {
            initAppInfoLogic->getAppInfo();
            // Subscribes again in case the request gave the bootstrap a new event; with the same
            // event this call has no effect.
            listen();
        }
    }
    CommonUtils::showAdsDialog();
}

void SkinMarketControlLogic::getAppInfoState(int state) {
    switch (state) {
        case InitAppInfoLogic::INIT_INFO_SUCCESS:
            Debug::Log("========= SkinMarket.INIT_INFO_SUCCESS");
            // The first success builds the categories. A later one has nothing to build and only
            // takes the overlay away, and not even that while pages are loading: with
            // pagesLoading() at 2 the overlay stays.
            if (!browser.categoriesSetUp()) {
                browser.initSkinType();
            } else if (browser.pagesLoading() == 0) {
                hideLoading();
            }
            break;
        case InitAppInfoLogic::INIT_INFO_ING:
            Debug::Log("========= SkinMarket.INIT_INFO_ING");
            showLoading(true);
            break;
        case InitAppInfoLogic::INIT_INFO_FAIL:
            Debug::Log("========= SkinMarket.INIT_INFO_FAIL");
            hideLoading();
            NativeCall::ShowToast(ConfigString::GET_NET_INFO_FAIL);
            // Categories that are already set up remain usable after a failed request, so the
            // empty text appears only when there are none.
            if (!browser.categoriesSetUp()) browser.showEmptyText(true);
            break;
        default:
            break;
    }
}

void SkinMarketControlLogic::loadPackage() {
    windows_.loadPackage();
    UIRoot::inst().SetContentScaleFactor(720, 1280);
}

void SkinMarketControlLogic::bindPanel() {
    // A second call must not build another panel or add the click handlers twice. On either early
    // return below, marketPanel stays null, which Start, Update and OnDestroy check for.
    if (marketPanel || UIPackage::QmlUrl(PackageName, kPanel).empty()) return;
    marketPanel = UIPackage::CreateObject(PackageName, kPanel);
    if (!marketPanel) return;
    marketPanel->MakeFullScreen();
    marketPanel->SetName(Config::SKIN_MARKET_ACTIVITY);
    UIRoot::inst().SetLayerContent(UILayer::MainPanel, marketPanel);
    for (const PanelButton& b : kPanelButtons) {
        UIButton* button = marketPanel->GetButton(b.name);
        // Stored even when null, so a field always tells whether its control was found.
        this->*b.field = button;
        if (!button) continue;
        // The captured name points into the static table and outlives the handler. A click the
        // guard refuses is dropped before the action runs; one that passes runs inside SafeCall
        // under a label such as "click btnClose".
        button->onClick.Add([this, action = b.action, name = b.name] {
            if (!MarketWindowLogic::GuardPasses()) return;
            SafeCall((std::string("click ") + name).c_str(), [&] { action(*this); });
        });
    }
}

void SkinMarketControlLogic::openSearch() {
    std::shared_ptr<UIComponent> window = createWindowByName(Config::SEARCH_SKIN);
    if (!window) return;
    // The old search is cleared before the window is shown, so it is not seen again. A window
    // without SearchSkinLogic is still shown; when no window can be made, the drop-downs are left
    // as they are.
    if (auto* logic = window->gameObject()->GetComponent<SearchSkinLogic>()) logic->clearSearchInfo();
    ShowGComponent(window);
    closeDropDowns();
}

void SkinMarketControlLogic::openDatabase() {
    // As in the editor: a database that cannot be opened is logged as an error and the scene still
    // builds, with no database for the windows that need one.
    try {
        DBService = std::make_unique<DataService>(DataService::DATABASE_NAME);
        DBService->CreateDB();
    } catch (const std::exception& e) {
        // When CreateDB() throws, DBService has already been assigned, so it must be reset here
        // for GetDataService() to return null.
        DBService.reset();
        Debug::LogError(std::string("the local database could not be opened: ") + e.what());
    }
}

void SkinMarketControlLogic::OnDestroy() {
    stopListening();
    // The browser was bound to the panel, so it lets go before the panel is disposed below.
    browser.Release();
    windows_.disposeAll();
    if (marketPanel) {
        // The layer is emptied only while it still holds this panel; content put there by someone
        // else is left alone.
        if (UIRoot::inst().layerContent(UILayer::MainPanel) == marketPanel.get())
            UIRoot::inst().SetLayerContent(UILayer::MainPanel, nullptr);
        marketPanel->Dispose();
        marketPanel.reset();
    }
}

// --- Each frame ---

void SkinMarketControlLogic::Update() {
    UIRoot& root = UIRoot::inst();
    const UIComponent* detail = getGComponentByName(Config::SKIN_DETAIL).get();
    // On top and shown are different tests. With a dialog over the detail window, detailOnTop is
    // false and both models are switched off, while detailShown below is still true and keeps the
    // main panel hidden.
    const bool detailOnTop = detail && root.topWindow() == detail;
    setActive(DetailSteveModule, detailOnTop && Config::DETAIL_IS_STEVE_SKIN);
    setActive(DetailAlexModule, detailOnTop && !Config::DETAIL_IS_STEVE_SKIN);
    // The detail window leaves its upper part open on the scene: the list must not show there, also
    // while a dialog lies over the detail.
    const bool detailShown = detail && root.GetChildIndex(detail) >= 0;
    // The panel should be visible exactly when the detail is not shown, so equal values mean it is
    // in the wrong state. For example, visible and detail shown are both true, and the panel is
    // hidden; on the next frame they differ and nothing is done.
    if (marketPanel && marketPanel->visible() == detailShown) marketPanel->SetVisible(!detailShown);
}

// --- Window registry ---

std::shared_ptr<UIComponent> SkinMarketControlLogic::getGComponentByName(const std::string& name) const {
    return windows_.find(name);
}

void SkinMarketControlLogic::putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    windows_.put(name, std::move(window));
}

void SkinMarketControlLogic::removeGComponent(const std::string& name) {
    windows_.remove(name);
}

void SkinMarketControlLogic::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    SceneWindowTable::Show(window);
}

void SkinMarketControlLogic::HideGComponent(const UIComponent* window) {
    SceneWindowTable::Hide(window);
}

void SkinMarketControlLogic::HideAll() {
    SceneWindowTable::HideAll();
}

std::shared_ptr<UIComponent> SkinMarketControlLogic::createWindowByName(const std::string& name) {
    return windows_.create(name);
}

std::shared_ptr<UIComponent> SkinMarketControlLogic::openWindowByName(const std::string& name) {
    auto window = createWindowByName(name);
    ShowGComponent(window);
    return window;
}

void SkinMarketControlLogic::showLoading(bool isLoading) {
    windows_.showLoading(isLoading);
}

void SkinMarketControlLogic::hideLoading() {
    windows_.hideLoading();
}

// --- Detail models ---

DetailModuleLogic* SkinMarketControlLogic::currentDetailModule() const {
    // The flag is read at each call, so Config::DETAIL_IS_STEVE_SKIN has to be set before a
    // texture is handed over or a movement is started. The result may be null, which each caller
    // checks.
    return Config::DETAIL_IS_STEVE_SKIN ? detailSteveModuleLogic : detailAlexModuleLogic;
}

std::shared_ptr<Texture2D> SkinMarketControlLogic::getDetailTexture2D() const {
    DetailModuleLogic* model = currentDetailModule();
    return model ? model->GetDetailTexture2D() : nullptr;
}

void SkinMarketControlLogic::setDetailTexture2D(std::shared_ptr<Texture2D> texture) {
    // With no model for the current flag, the texture is simply dropped.
    if (DetailModuleLogic* model = currentDetailModule()) model->setDetailTextutreSkin(std::move(texture));
}

void SkinMarketControlLogic::DetailMoveOrRun() {
    if (DetailModuleLogic* model = currentDetailModule()) model->MoveOrRun();
}

// Turns the parent of each model back, not the model itself, and does so for both models whichever
// is showing. A model without a parent is skipped.
void SkinMarketControlLogic::resetDetailModuleRotate() {
    for (GameObject* model : {DetailSteveModule, DetailAlexModule})
        if (model && model->transform()->parent())
            model->transform()->parent()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
}

// --- Forwarding ---

void SkinMarketControlLogic::refreshDownloadCount() {
    // Looks up an existing detail window and never creates one, so the call has no effect before
    // the detail has been opened.
    if (auto window = getGComponentByName(Config::SKIN_DETAIL))
        if (auto* logic = window->gameObject()->GetComponent<SkinDetailLogic>())
            logic->refreshDownloadCount();
}

void SkinMarketControlLogic::refreshSkinDetailInfo(const std::string& skinName, const std::string& skinTypeID,
                                                   const std::string& isPublic) {
    if (auto window = getGComponentByName(Config::SKIN_DETAIL))
        if (auto* logic = window->gameObject()->GetComponent<SkinDetailLogic>())
            logic->refreshSkinDetailInfo(skinName, skinTypeID, isPublic);
}

void SkinMarketControlLogic::refreshSkinList() {
    browser.refreshSkinList();
}

void SkinMarketControlLogic::closeDropDowns() {
    browser.closeDropDowns();
}

NetWorkUtil::HeaderTable SkinMarketControlLogic::getRequestHead() const {
    return MarketRequest::RequestHead();
}
