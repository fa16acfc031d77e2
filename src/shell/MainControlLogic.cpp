#include "shell/MainControlLogic.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIGraph.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/EditorSound.h"
#include "shell/EditorWindowBehaviours.h"
#include "shell/LoadingLogic.h"
#include "shell/TemplateSkinLoader.h"
#include "shell/common/CommonUtils.h"
#include "shell/common/Config.h"
#include "views3d/MainModuleLogic.h"
#include "views3d/ThreeDActivityLogic.h"

namespace {
void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

std::shared_ptr<UIComponent> find(
    const std::map<std::string, std::shared_ptr<UIComponent>, std::less<>>& table, std::string_view name) {
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

bool usableSkin(const std::shared_ptr<Texture2D>& texture) {
    return texture && TemplateSkinLoader::IsSkinSize(*texture);
}
}  // namespace

// --- Scene life cycle ---

void MainControlLogic::Awake() {
    // No window of the previous scene survives into this one.
    UIRoot& root = UIRoot::inst();
    while (root.numChildren() > 0) {
        auto window = root.GetChildShared(root.numChildren() - 1);
        window->Dispose();
        root.RemoveChild(window.get());
    }
}

void MainControlLogic::Start() {
    lookUpBehaviours();
    deactivateModels();
    // TODO: the flat editor's main panel becomes `mainActivity` (named "MainActivity") with the flat
    // editor.
    openDatabase();
    PlayerPrefs::SetInt(Config::OPEN_APP_TIMES,
                        PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, Config::OPEN_APP_TIMES_DEFAULT) + 1);
    // The toolkit's click sounds follow the sound setting.
    UIConfig::SetButtonSound(Config::IS_OPEN_SOUND);
    // TODO: bind the flat screen's controls and its click handlers, with the flat editor.
    loadPackage();
    initQuickColor();
    // TODO: place the flat layout, its preview, masks and frames, with the flat editor.
    openByMark();
    CommonUtils::showAdsDialog();
    continueWithMark();
}

void MainControlLogic::lookUpBehaviours() {
    mainSteveModuleLogic = MainModule ? MainModule->GetComponent<MainModuleLogic>() : nullptr;
    mainAlexModuleLogic = MainAlexModule ? MainAlexModule->GetComponent<MainModuleLogic>() : nullptr;
    // TODO: the body-part views, the flat layers and the flat previews, with their editors.
    pointAtCurrentModel();
}

void MainControlLogic::deactivateModels() {
    for (GameObject* go : {MainModule, MainAlexModule, StevePartModule, AlexPartModule, PixelParent,
                           PixelClothParent, PlaneModule, PlaneAlexModule, PlayerPlaneRefresh,
                           PlayerAlexPlaneRefresh, SelectAlexModule, SelectSteveModule, ChangeSizeModule})
        setActive(go, false);
}

void MainControlLogic::openDatabase() {
    // A database that cannot be opened at all (an unwritable folder) is logged; the editor still
    // opens, and the windows that need the database find none.
    try {
        dataService = std::make_unique<DataService>(DataService::DATABASE_NAME);
        dataService->CreateDB();
    } catch (const std::exception& e) {
        dataService.reset();
        Debug::LogError(std::string("the local database could not be opened: ") + e.what());
    }
}

void MainControlLogic::loadPackage() {
    if (!UIPackage::HasPackage(PackageName)) UIPackage::AddPackage(PackagePath);
    UIRoot::inst().SetContentScaleFactor(720, 1280);
    if (loadingWindow_ || UIPackage::QmlUrl(PackageName, Config::LOADING).empty()) return;
    // Made now and shown only on demand.
    loadingWindow_ = createWindowByName(Config::LOADING);
}

void MainControlLogic::openByMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_PLANE_EDIT:
        case Config::OPEN_SPLASH:
            openStartScreen(Config::CURRENT_PLANE_SKIN);
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        case Config::OPEN_MODULE_EDIT:
            if (usableSkin(Config::CURRENT_3D_SKIN))
                openThreeDEditor();
            else
                openStartScreen(nullptr);
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            // TODO: show the tutorial when due, with the tutorial windows.
            break;
        case Config::OPEN_MODULE_PART_EDIT:
            // TODO: the body-part editor. Until it exists its skin opens on the whole model.
            openStartScreen(Config::CURRENT_3D_PART_SKIN);
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        default:
            // No mark, or one that opens a window over the start screen (below): the start screen.
            openStartScreen(Config::CURRENT_PLANE_SKIN);
            break;
    }
}

void MainControlLogic::openStartScreen(std::shared_ptr<Texture2D> preferred) {
    // Stand-in until the flat editor exists: the scene opens on the 3D editor, with the skin the
    // flat editor would load (a handed-over skin, else the editing file, else the skin of the last
    // 3D editor, else the classic template).
    std::shared_ptr<Texture2D> skin = usableSkin(preferred) ? preferred : nullptr;
    if (!skin) {
        skin = TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH());
        if (skin)
            Config::IS_STEVE_SKIN = PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX) == Config::IS_STEVE;
    }
    if (!skin && usableSkin(Config::CURRENT_3D_SKIN)) skin = Config::CURRENT_3D_SKIN;
    if (!skin) {
        skin = TemplateSkinLoader::Load("steve_64");
        Config::IS_STEVE_SKIN = true;
    }
    Config::CURRENT_3D_SKIN = skin;
    // TODO: the rating window on the fifth start and the tutorial, with their windows.
    openThreeDEditor();
}

void MainControlLogic::continueWithMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_MY_SKIN:
            // TODO: refresh the list once the My Skins window exists.
            openWindowByName(Config::MY_SKINS);
            break;
        case Config::OPEN_FEEDBACK:
            openWindowByName(Config::FEEDBACK);
            break;
        case Config::OPEN_TO_HD:
            openWindowByName(Config::CHANGE_SIZE);
            setActive(ChangeSizeModule, true);
            break;
        default:
            break;
    }
}

void MainControlLogic::openThreeDEditor() {
    auto window = openWindowByName(Config::THREE_D_ACTIVITY);
    if (!window) return;
    if (auto* logic = window->gameObject()->GetComponent<ThreeDActivityLogic>())
        logic->setMainModuleTexture2D();
}

void MainControlLogic::OnDestroy() {
    // The windows' behaviours go with the scene, so their windows go too: a window left on the UI
    // root would still take clicks for handlers that no longer exist.
    for (auto* table : {&componentHashTable, &guideHashtable})
        for (auto& [name, window] : *table)
            if (window) window->Dispose();
    componentHashTable.clear();
    guideHashtable.clear();
    loadingWindow_.reset();
}

// --- Each frame ---

void MainControlLogic::Update() {
    switchTopWindowObjects();
    // TODO: the flat screen's fill, picker and size buttons into Config, with the flat editor.
    pointAtCurrentModel();
}

void MainControlLogic::switchTopWindowObjects() {
    UIRoot& root = UIRoot::inst();
    const UIComponent* top = root.topWindow();
    if (top && MainModule) {
        const bool shown = top == find(componentHashTable, Config::THREE_D_ACTIVITY).get();
        setActive(MainModule, shown && Config::IS_STEVE_SKIN);
        setActive(MainAlexModule, shown && !Config::IS_STEVE_SKIN);
    }
    if (top && StevePartModule) {
        const bool shown = top == find(componentHashTable, Config::THREE_D_PART_ACTIVITY).get();
        setActive(StevePartModule, shown && Config::IS_STEVE_SKIN);
        setActive(AlexPartModule, shown && !Config::IS_STEVE_SKIN);
    }
    if (PixelParent) {
        // TODO: the flat layout's frames and the live preview follow here with the flat editor.
        const bool flatShown = top == nullptr;
        setActive(MaskBottom, flatShown);
        setActive(PixelParent, flatShown);
        setActive(PixelClothParent, flatShown && !Config::IS_DRAW_SKIN_PLANE);
        if (flatShown) {
            setActive(MainModule, false);
            setActive(MainAlexModule, false);
        }
        return;
    }
    // Stand-in until the flat editor exists: with every window closed (the scene preview closes them
    // all) the 3D editor comes back as it was, rather than an empty screen.
    if (!top) {
        if (auto threeD = find(componentHashTable, Config::THREE_D_ACTIVITY)) ShowGComponent(threeD);
    }
}

void MainControlLogic::pointAtCurrentModel() {
    mainModuleLogic = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
    // TODO: the body-part view and the flat live preview, with their editors.
}

// --- Window registry ---

std::shared_ptr<UIComponent> MainControlLogic::getGComponentByName(const std::string& name) const {
    return find(componentHashTable, name);
}

void MainControlLogic::putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    componentHashTable.try_emplace(name, std::move(window));
}

void MainControlLogic::removeGComponent(const std::string& name) {
    componentHashTable.erase(name);
}

std::shared_ptr<UIComponent> MainControlLogic::getGuideGComponent(const std::string& name) const {
    return find(guideHashtable, name);
}

void MainControlLogic::putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    guideHashtable.try_emplace(name, std::move(window));
}

void MainControlLogic::removeGuideGComponent(const std::string& name) {
    guideHashtable.erase(name);
}

void MainControlLogic::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    UIRoot::inst().AddChild(window);
}

void MainControlLogic::HideGComponent(const UIComponent* window) {
    UIRoot::inst().RemoveChild(window);
}

void MainControlLogic::HideAll() {
    UIRoot::inst().RemoveChildren();
}

void MainControlLogic::showLoading(bool isLoading) {
    if (!loadingWindow_) return;
    ShowGComponent(loadingWindow_);
    auto* logic = loadingWindow_->gameObject()->GetComponent<LoadingLogic>();
    if (!logic) return;
    if (isLoading)
        logic->showLoading();
    else
        logic->showUploading();
}

void MainControlLogic::hideLoading() {
    if (loadingWindow_) HideGComponent(loadingWindow_.get());
}

std::shared_ptr<UIComponent> MainControlLogic::createWindowByName(const std::string& name) {
    if (auto window = getGComponentByName(name)) return window;
    if (!UIPackage::HasPackage(PackageName)) loadPackage();
    if (UIPackage::QmlUrl(PackageName, name).empty()) {
        Debug::LogWarning("window not in the UI package yet: " + name);
        return nullptr;
    }
    auto window = UIPackage::CreateObject(PackageName, name);
    if (!window) return nullptr;
    window->MakeFullScreen();
    window->SetName(name);
    const WindowEntry* entry = Config::FindWindow(name);
    const std::string_view logic = entry ? entry->logicFor(SceneKind::Editor) : std::string_view{};
    if (!logic.empty() && !EditorWindowBehaviours::AttachTo(logic, *window->gameObject()))
        Debug::LogWarning("window " + name + " opens without its behaviour " + std::string(logic) + " yet");
    putGComponent(name, window);
    return window;
}

std::shared_ptr<UIComponent> MainControlLogic::openWindowByName(const std::string& name) {
    auto window = createWindowByName(name);
    if (window) ShowGComponent(window);
    return window;
}

// --- Screens ---

void MainControlLogic::hideOrShowMainActivity(bool isShow) {
    if (mainActivity) mainActivity->SetVisible(isShow);
}

void MainControlLogic::ExportSkinWithMc() {
    openWindowByName(Config::EXPORT_CHARACTER);
}

void MainControlLogic::ExportSkinNoMc() {
    openWindowByName(Config::EXPORT_CHARACTER_NO_MC);
}

void MainControlLogic::modulePartShowOrHide() {
    pointAtCurrentModel();
    if (mainModuleLogic) mainModuleLogic->modulePartShowOrHide();
}

// --- Quick colours of the flat editor ---

void MainControlLogic::initQuickColor() {
    if (PlayerPrefs::GetInt(Config::IS_FIRST_TIME_OPEN_APP, Config::FIRST_TIME_DEFAULT) ==
        Config::FIRST_TIME_DEFAULT)
        CommonUtils::setDefaultQuickColor();
    for (int i = 0; i < kFlatQuickColorCount; ++i)
        if (QuickColor[i]) QuickColor[i]->SetColor(CommonUtils::loadQuickColor(i + 1));
    setPaintColor(CommonUtils::loadQuickColor(1));
}

void MainControlLogic::setQuickColor(const Color& colorValue) {
    for (int i = 0; i < kFlatQuickColorCount; ++i) {
        if (!BtnColor[i] || !BtnColor[i]->selected()) continue;
        if (QuickColor[i]) QuickColor[i]->SetColor(colorValue);
        CommonUtils::saveColor(Config::QUICK_COLOR_KEYS()[i], colorValue);
    }
    setPaintColor(colorValue);
}

void MainControlLogic::linkColorBtnToDraw() {
    if (!Config::PLANE_CLEAR_COLOR) return;
    // TODO: the flat editor's tool selection (size panels and masks) replaces these flags.
    Config::PLANE_DRAW = true;
    Config::PLANE_MOSAIC_DRAW = false;
    Config::PLANE_CLEAR_COLOR = false;
    if (btnDraw) btnDraw->SetSelected(true);
}

void MainControlLogic::setPaintColor(const Color& color) {
    // TODO: the paint colour of both flat layers, with the flat editor.
    if (ShowColor) ShowColor->SetColor(color);
}

// --- Forwarding ---

std::optional<std::string> MainControlLogic::topWindowName() const {
    const UIComponent* top = UIRoot::inst().topWindow();
    if (!top) return std::nullopt;
    return top->name();
}

void MainControlLogic::DrawPlane(bool isTap) {
    // TODO: paint on the flat layer being painted, with the flat editor.
    (void)isTap;
}

void MainControlLogic::onEndPlaneLongPressed() {
    // TODO: close the stroke of both flat layers, with the flat editor.
}

void MainControlLogic::RefreshModuleMesh() {
    for (MainModuleLogic* view : {mainSteveModuleLogic, mainAlexModuleLogic})
        if (view) view->refreshMeshState();
}

void MainControlLogic::RefreshModuleParteMesh() {
    // TODO: both body-part views, with the body-part editor.
}

void MainControlLogic::RefreshPlaneMesh() {
    // TODO: both flat layers, with the flat editor.
}

void MainControlLogic::RefreshAllMeshState() {
    RefreshModuleMesh();
    RefreshModuleParteMesh();
    RefreshPlaneMesh();
}

QuickColorTarget* MainControlLogic::quickColorTarget(std::string_view windowName) {
    auto window = find(componentHashTable, windowName);
    return window ? window->gameObject()->GetComponent<QuickColorTarget>() : nullptr;
}

NetWorkUtil::HeaderTable MainControlLogic::getRequestHead() const {
    return {{Config::HASH, std::to_string(Config::SIGN)}, {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
}

void MainControlLogic::playAudioSource() {
    if (Config::IS_OPEN_SOUND) EditorSound::Play();
}
