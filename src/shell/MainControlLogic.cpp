#include "shell/MainControlLogic.h"

#include "library/LibraryWindowHost.h"
#include "library/MySkinsLogic.h"

#include <string>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/SettingsPrefs.h"
#include "guides/GuideControlLogic.h"
#include "guides/GuideWindows.h"
#include "guides/ScoreWindowLogic.h"
#include "market/InitAppInfoLogic.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIRoot.h"
#include "screens/EditAreaCamera.h"
#include "screens/FlatEditorScreen.h"
#include "screens/ModulePartsPlaneLogic.h"
#include "screens/ThreeDActivityLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"
#include "shell/EditorSound.h"
#include "shell/EditorWindowBehaviours.h"
#include "shell/SwitchEditModeLogic.h"
#include "shell/TemplateSkinLoader.h"

#include "views3d/MainModuleLogic.h"
#include "views3d/PartModuleDrawLogic.h"

namespace {
void setActive(GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

bool usableSkin(const std::shared_ptr<Texture2D>& texture) {
    return texture && TemplateSkinLoader::IsSkinSize(*texture);
}

// The switch window's code for the screen it is opened from.
int openFrom(SwitchWindowHost::From from) {
    switch (from) {
        case SwitchWindowHost::From::Flat:
            return SwitchEditModeLogic::OPEN_FROM_PLANE;
        case SwitchWindowHost::From::ThreeD:
            return SwitchEditModeLogic::OPEN_FROM_3D;
        case SwitchWindowHost::From::Part:
            return SwitchEditModeLogic::OPEN_FROM_3D_PART;
    }
    return SwitchEditModeLogic::OPEN_FROM_3D;
}
}  // namespace

MainControlLogic::MainControlLogic()
    : windows_(componentHashTable, SceneKind::Editor, &EditorWindowBehaviours::AttachTo, PackagePath,
               PackageName),
      guides_(guideHashtable, SceneKind::Editor, &EditorWindowBehaviours::AttachTo, PackagePath,
              PackageName) {}

// --- Scene life cycle ---

void MainControlLogic::Awake() {
    // No window of the previous scene survives into this one.
    UIRoot& root = UIRoot::inst();
    while (root.numChildren() > 0) {
        auto window = root.GetChildShared(root.numChildren() - 1);
        window->Dispose();
        root.RemoveChild(window.get());
    }
    // The package is there before the flat editor's screen makes the main panel from it.
    loadPackage();
}

void MainControlLogic::Start() {
    lookUpBehaviours();
    deactivateModels();
    openDatabase();
    SettingsPrefs::CountAppOpening();
    // The toolkit's click sounds follow the sound setting.
    UIConfig::SetButtonSound(Config::IS_OPEN_SOUND);
    if (flatScreen) flatScreen->startScreen();
    openByMark();
    CommonUtils::showAdsDialog();
    continueWithMark();
}

void MainControlLogic::lookUpBehaviours() {
    mainSteveModuleLogic = MainModule ? MainModule->GetComponent<MainModuleLogic>() : nullptr;
    mainAlexModuleLogic = MainAlexModule ? MainAlexModule->GetComponent<MainModuleLogic>() : nullptr;
    StevePartModuleDrawLogic =
        StevePartModule ? StevePartModule->GetComponent<PartModuleDrawLogic>() : nullptr;
    AlexPartModuleDrawLogic = AlexPartModule ? AlexPartModule->GetComponent<PartModuleDrawLogic>() : nullptr;
    if (!flatScreen) flatScreen = GetComponent<FlatEditorScreen>();
    pointAtCurrentModel();
}

void MainControlLogic::deactivateModels() {
    for (GameObject* go : {MainModule, MainAlexModule, StevePartModule, AlexPartModule, SelectAlexModule,
                           SelectSteveModule, ChangeSizeModule})
        setActive(go, false);
}

void MainControlLogic::openDatabase() {
    // A database that cannot be opened at all (an unwritable folder) is logged as an error: the scene
    // still builds, with no database for the windows that need one, and the error log handler, where
    // there is one, saves the skin being edited and ends the app, since nothing could be kept there.
    try {
        dataService = std::make_unique<DataService>(DataService::DATABASE_NAME);
        dataService->CreateDB();
    } catch (const std::exception& e) {
        dataService.reset();
        Debug::LogError(std::string("the local database could not be opened: ") + e.what());
    }
}

void MainControlLogic::loadPackage() {
    windows_.loadPackage();
    UIRoot::inst().SetContentScaleFactor(720, 1280);
    // Made now and shown only on demand.
    windows_.makeLoading();
}

void MainControlLogic::openByMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_PLANE_EDIT:
        case Config::OPEN_SPLASH:
            initPlaneEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        case Config::OPEN_MODULE_EDIT:
            // Without a handed skin (a start straight into the 3D editor) the editor opens on the
            // skin the flat editor would start with.
            if (!usableSkin(Config::CURRENT_3D_SKIN)) Config::CURRENT_3D_SKIN = startSkin();
            openThreeDEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            GuideControlLogic::ShowIfDue(*this);
            break;
        case Config::OPEN_MODULE_PART_EDIT:
            if (!usableSkin(Config::CURRENT_3D_PART_SKIN)) Config::CURRENT_3D_PART_SKIN = startSkin();
            if (!ThreeDPartsActivityLogic::Open(*this)) initPlaneEditor();
            Config::SCENES_SWITCH_MARK = Config::OPEN_SPLASH;
            break;
        default: {
            // No mark, or one that opens a window over the start screen (below): the flat editor.
            // Loading the skin marks the scene as started; the mark is kept for the window.
            const int mark = Config::SCENES_SWITCH_MARK;
            initPlaneEditor();
            Config::SCENES_SWITCH_MARK = mark;
            break;
        }
    }
}

std::shared_ptr<Texture2D> MainControlLogic::startSkin() {
    if (usableSkin(Config::CURRENT_PLANE_SKIN)) return Config::CURRENT_PLANE_SKIN;
    // An editing file that cannot be read as a skin gives way to the template.
    if (auto skin = TemplateSkinLoader::LoadSkinFile(Config::EDIT_SKIN_PATH())) {
        Config::IS_STEVE_SKIN = PlayerPrefs::GetString(Config::IS_STEVE_OR_ALEX) == Config::IS_STEVE;
        return skin;
    }
    Config::IS_STEVE_SKIN = true;
    return TemplateSkinLoader::Load("steve_64");
}

void MainControlLogic::initPlaneEditor() {
    if (!flatScreen) return;
    flatScreen->open(startSkin());
    pointAtCurrentModel();
    // The rating window first: when the tutorial is due too, it lies over the rating.
    showScoreWindowIfDue();
    GuideControlLogic::ShowIfDue(*this);
}

void MainControlLogic::showScoreWindowIfDue() {
    if (scoreWindowAsked_ || PlayerPrefs::GetInt(Config::OPEN_APP_TIMES, Config::OPEN_APP_TIMES_DEFAULT) != 5)
        return;
    scoreWindowAsked_ = true;
    auto window = GuideWindows::Create<ScoreWindowLogic>(Config::SCORE_WINDOW);
    if (!window) return;
    putGuideGComponent(Config::SCORE_WINDOW, window);
    ShowGComponent(window);
}

void MainControlLogic::continueWithMark() {
    switch (Config::SCENES_SWITCH_MARK) {
        case Config::OPEN_MY_SKIN:
            // A window made now fills its list when it starts; one kept from before reads it again.
            openWindowByName(Config::MY_SKINS);
            if (auto* library = GetComponent<LibraryWindowHost>()) MySkinsLogic::Refresh(*library);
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
    windows_.disposeAll();
    guides_.disposeAll();
}

// --- Each frame ---

void MainControlLogic::Update() {
    switchTopWindowObjects();
    pointAtCurrentModel();
}

UIComponent* MainControlLogic::screenWindow() const {
    // Dialogs (a card over a dimmed backdrop) leave the screen they opened from drawn under them.
    UIRoot& root = UIRoot::inst();
    for (int k = root.numChildren() - 1; k >= 0; --k) {
        UIComponent* window = root.GetChildAt(k);
        if (!window->isDialog()) return window;
    }
    return nullptr;
}

void MainControlLogic::switchTopWindowObjects() {
    UIRoot& root = UIRoot::inst();
    const bool anyWindow = root.topWindow() != nullptr;
    UIComponent* screen = screenWindow();
    const UIComponent* threeD = windows_.find(Config::THREE_D_ACTIVITY).get();
    const UIComponent* part = windows_.find(Config::THREE_D_PART_ACTIVITY).get();
    if (anyWindow && MainModule) {
        const bool shown = screen && screen == threeD;
        setActive(MainModule, shown && Config::IS_STEVE_SKIN);
        setActive(MainAlexModule, shown && !Config::IS_STEVE_SKIN);
    }
    if (anyWindow && StevePartModule) {
        const bool shown = screen && screen == part;
        setActive(StevePartModule, shown && Config::IS_STEVE_SKIN);
        setActive(AlexPartModule, shown && !Config::IS_STEVE_SKIN);
    }
    const bool flatShown = screen == nullptr;
    // The camera draws into the free middle of the screen that shows; a window of another kind
    // (the large preview) has the whole window.
    EditAreaCamera::Apply(flatShown && flatScreen ? flatScreen->editArea : editAreaOf(screen));
    if (!flatScreen || !flatScreen->hasLayout()) return;
    // A scene that opened on a 3D screen gives the flat editor its skin when it first shows. That
    // screen may have taken every window off to leave for the scene preview, with the mark set
    // that brings it back: the mark stays.
    if (flatShown && flatScreen->needsSkin()) {
        const int mark = Config::SCENES_SWITCH_MARK;
        initPlaneEditor();
        Config::SCENES_SWITCH_MARK = mark;
    }
    flatScreen->showFlatLayout(flatShown);
    // The body-part models too: a screen that takes every window off at once (the scene preview
    // button) would otherwise leave its part model over the flat layout.
    if (flatShown)
        for (GameObject* model : {MainModule, MainAlexModule, StevePartModule, AlexPartModule})
            setActive(model, false);
}

UIObject* MainControlLogic::editAreaOf(UIComponent* window) {
    if (!window) return nullptr;
    auto* screen = window->gameObject()->GetComponent<ModelEditorScreen>();
    return screen ? screen->editArea : nullptr;
}

void MainControlLogic::pointAtCurrentModel() {
    mainModuleLogic = Config::IS_STEVE_SKIN ? mainSteveModuleLogic : mainAlexModuleLogic;
    // Part models assigned after the start are followed.
    for (auto [model, view] : {std::pair{StevePartModule, &StevePartModuleDrawLogic},
                               std::pair{AlexPartModule, &AlexPartModuleDrawLogic}})
        if (model && (!*view || (*view)->gameObject() != model))
            *view = model->GetComponent<PartModuleDrawLogic>();
    PartModuleDrawLogic* part = Config::IS_STEVE_SKIN ? StevePartModuleDrawLogic : AlexPartModuleDrawLogic;
    partModuleDrawLogic = part;
}

// --- The body-part editor's host, the switch window ---

void MainControlLogic::showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) {
    if (flatScreen) flatScreen->showHidePlaneModule(isShow, std::move(texture));
}

void MainControlLogic::openPartChooser() {
    auto window = openWindowByName(Config::MODULE_PARTS_PLANE);
    if (!window) return;
    if (auto* chooser = window->gameObject()->GetComponent<ModulePartsPlaneLogic>()) {
        chooser->isPlaneDraw(false);
        chooser->ResetSelected();
    }
}

void MainControlLogic::openSwitchWindow(std::shared_ptr<Texture2D> texture, SwitchWindowHost::From from) {
    // The editing file follows the skin from screen to screen, so leaving one loses nothing.
    if (texture) CommonUtils::saveEditingSkin(*texture);
    SwitchEditModeLogic::Open(*this, std::move(texture), openFrom(from));
}

std::shared_ptr<Texture2D> MainControlLogic::currentWork() {
    // The topmost editor screen holds the skin being edited; with none on the root, the flat one.
    UIRoot& root = UIRoot::inst();
    for (int k = root.numChildren() - 1; k >= 0; --k) {
        UIComponent* window = root.GetChildAt(k);
        const bool editor = window == getGComponentByName(Config::THREE_D_ACTIVITY).get() ||
                            window == getGComponentByName(Config::THREE_D_PART_ACTIVITY).get();
        if (!editor) continue;
        auto* logic = window->gameObject()->GetComponent<ModelEditorScreen>();
        if (auto texture = logic ? logic->get3DEditTexture2D() : nullptr) return texture;
        break;
    }
    return flatScreen ? flatScreen->getPlaneEditTexture2D() : nullptr;
}

bool MainControlLogic::saveCurrentWork() {
    auto texture = currentWork();
    if (!texture) return false;
    CommonUtils::saveEditingSkin(*texture);
    return true;
}

// --- Window registry ---

std::shared_ptr<UIComponent> MainControlLogic::getGComponentByName(const std::string& name) const {
    return windows_.find(name);
}

void MainControlLogic::putGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    windows_.put(name, std::move(window));
}

void MainControlLogic::removeGComponent(const std::string& name) {
    windows_.remove(name);
}

std::shared_ptr<UIComponent> MainControlLogic::getGuideGComponent(const std::string& name) const {
    return guides_.find(name);
}

void MainControlLogic::putGuideGComponent(const std::string& name, std::shared_ptr<UIComponent> window) {
    guides_.put(name, std::move(window));
}

void MainControlLogic::removeGuideGComponent(const std::string& name) {
    guides_.remove(name);
}

void MainControlLogic::ShowGComponent(const std::shared_ptr<UIComponent>& window) {
    SceneWindowTable::Show(window);
}

void MainControlLogic::HideGComponent(const UIComponent* window) {
    SceneWindowTable::Hide(window);
}

void MainControlLogic::HideAll() {
    SceneWindowTable::HideAll();
}

void MainControlLogic::showLoading(bool isLoading) {
    windows_.showLoading(isLoading);
}

void MainControlLogic::hideLoading() {
    windows_.hideLoading();
}

std::shared_ptr<UIComponent> MainControlLogic::createWindowByName(const std::string& name) {
    return windows_.create(name);
}

std::shared_ptr<UIComponent> MainControlLogic::openWindowByName(const std::string& name) {
    auto window = createWindowByName(name);
    ShowGComponent(window);
    return window;
}

// --- Screens ---

void MainControlLogic::hideOrShowMainActivity(bool isShow) {
    if (flatScreen) flatScreen->hideOrShowMainActivity(isShow);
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

// --- Forwarding ---

std::optional<std::string> MainControlLogic::topWindowName() const {
    const UIComponent* top = UIRoot::inst().topWindow();
    if (!top) return std::nullopt;
    return top->name();
}

void MainControlLogic::DrawPlane(bool isTap) {
    if (flatScreen && flatScreen->planeLayers) flatScreen->planeLayers->DrawPlane(isTap);
}

void MainControlLogic::onEndPlaneLongPressed() {
    if (flatScreen && flatScreen->planeLayers) flatScreen->planeLayers->onEndPlaneLongPressed();
}

void MainControlLogic::RefreshModuleMesh() {
    for (MainModuleLogic* view : {mainSteveModuleLogic, mainAlexModuleLogic})
        if (view) view->refreshMeshState();
}

void MainControlLogic::RefreshModuleParteMesh() {
    for (PartModuleDrawLogic* view : {StevePartModuleDrawLogic, AlexPartModuleDrawLogic})
        if (view) view->refreshMeshState();
}

void MainControlLogic::RefreshPlaneMesh() {
    if (flatScreen && flatScreen->planeLayers) flatScreen->planeLayers->RefreshPlaneMesh();
}

void MainControlLogic::RefreshAllMeshState() {
    RefreshModuleMesh();
    RefreshModuleParteMesh();
    RefreshPlaneMesh();
}

QuickColorTarget* MainControlLogic::quickColorTarget(std::string_view windowName) {
    auto window = windows_.find(windowName);
    return window ? window->gameObject()->GetComponent<QuickColorTarget>() : nullptr;
}

NetWorkUtil::HeaderTable MainControlLogic::getRequestHead() const {
    return {{Config::HASH, std::to_string(Config::SIGN)}, {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
}

void MainControlLogic::playAudioSource() {
    if (Config::IS_OPEN_SOUND) EditorSound::Play();
}
