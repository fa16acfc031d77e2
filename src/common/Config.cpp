/*
 * Holds the window table and the quick-colour keys, and builds file paths from the platform
 * folders and the game folder settings. Window lookups go from a name to a row through FindWindow,
 * then from the row to a behaviour class through logicFor. The tables are constant data that lives
 * for the whole run, so the spans and row pointers handed out stay valid. The path functions keep
 * nothing: each call reads the current folder, so a folder changed later takes effect on the next
 * call.
 */
#include "common/Config.h"

#include <algorithm>
#include <array>

#include "platform/runtime/Application.h"

namespace {

// Every package window: field, window name, and its behaviour in the menu, editor and market scenes.
constexpr std::array<WindowEntry, 38> kWindows = {{
    {"THREE_D_ACTIVITY", Config::THREE_D_ACTIVITY, "", "ThreeDActivityLogic", ""},
    {"THREE_D_PART_ACTIVITY", Config::THREE_D_PART_ACTIVITY, "", "ThreeDPartsActivityLogic", ""},
    {"MY_SKINS", Config::MY_SKINS, "", "MySkinsLogic", ""},
    {"MENU", Config::MENU, "MenuLogic", "", ""},
    {"NEW_CHARACTER", Config::NEW_CHARACTER, "", "NewCharacterLogic", ""},
    {"EXPORT_CHARACTER", Config::EXPORT_CHARACTER, "", "ExportSkinLogic", ""},
    {"EXPORT_CHARACTER_NO_MC", Config::EXPORT_CHARACTER_NO_MC, "", "ExportSkinNoMcLogic", ""},
    {"EXPORT_MC_TIPS", Config::EXPORT_MC_TIPS, "", "ExportMcTipsLogic", "ExportMcTipsLogic"},
    {"EXPORT_GALLERY_TIPS", Config::EXPORT_GALLERY_TIPS, "", "SaveToGalleryTipsLogic",
     "SaveToGalleryTipsInMarketLogic"},
    {"EDIT_CHARACTER", Config::EDIT_CHARACTER, "", "", "EditSkinLogic"},
    {"EDIT_CHARACTER_NO_MC", Config::EDIT_CHARACTER_NO_MC, "", "", "EditSkinNoMcLogic"},
    {"FEEDBACK", Config::FEEDBACK, "", "FeedbackLogic", ""},
    {"LOADING", Config::LOADING, "", "LoadingLogic", "LoadingLogic"},
    {"USER_MANUAL", Config::USER_MANUAL, "UserManualLogic", "", ""},
    {"GESTURE_VIDEO", Config::GESTURE_VIDEO, "GestureVideoLogic", "", ""},
    {"DRAW_VIDEO", Config::DRAW_VIDEO, "DrawVideoLogic", "", ""},
    {"TO_MC_VIDEO", Config::TO_MC_VIDEO, "ToMcVideoLogic", "", ""},
    {"COMMON_ERRORS", Config::COMMON_ERRORS, "CommonErrorLogic", "", ""},
    {"SKIN_DETAIL", Config::SKIN_DETAIL, "", "", "SkinDetailLogic"},
    {"EDIT_INFO", Config::EDIT_INFO, "", "UploadSkinLogic", "EditSkinInfoLogic"},
    {"FAIL_WINDOW", Config::FAIL_WINDOW, "", "FailWindowLogic", ""},
    {"TIPS_WINDOW", Config::TIPS_WINDOW, "", "ConfirmDelMySkinLogic", "ConfirmDelSkinLogic"},
    {"PUBLIC_AGREEMENT", Config::PUBLIC_AGREEMENT, "", "PublicAgreementWindowLogic",
     "PublicAgreementWindowLogic"},
    {"SAVE_TO_MY_SKIN", Config::SAVE_TO_MY_SKIN, "", "EditSkinNameLogic", "EditSkinNameInMarketLogic"},
    {"SIZE_SELECTION", Config::SIZE_SELECTION, "", "SizeSelectionLogic", ""},
    {"MODULE_PARTS", Config::MODULE_PARTS, "", "ModulePartsLogic", ""},
    {"MODULE_PARTS_PLANE", Config::MODULE_PARTS_PLANE, "", "ModulePartsPlaneLogic", ""},
    {"SHOW_PLANE_MODULE", Config::SHOW_PLANE_MODULE, "", "ShowPlaneModuleLogic", ""},
    {"EDIT_MODE", Config::EDIT_MODE, "", "EditModeLogic", "EditModeInMarketLogic"},
    {"SWITCH_EDIT_MODE", Config::SWITCH_EDIT_MODE, "", "SwitchEditModeLogic", ""},
    {"SELECT_ALEX_OR_STEVE", Config::SELECT_ALEX_OR_STEVE, "", "SelectAlexOrSteveLogic", ""},
    {"SCORE_WINDOW", Config::SCORE_WINDOW, "", "ScoreWindowLogic", ""},
    {"FAIL_SAVE_TO_MC", Config::FAIL_SAVE_TO_MC, "", "FailSaveToMcLogic", "FailSaveToMcLogic"},
    {"SETTING", Config::SETTING, "", "SettingLogic", ""},
    {"CHANGE_SIZE", Config::CHANGE_SIZE, "", "ChangeSizeLogic", ""},
    {"SEARCH_SKIN", Config::SEARCH_SKIN, "", "", "SearchSkinLogic"},
    {"GUIDE_PAGE", Config::GUIDE_PAGE, "", "GuideControlLogic", ""},
    {"GUIDE_SHOW", Config::GUIDE_SHOW, "", "GuideShow", ""},
}};

// Element i belongs to slot i + 1, and CommonUtils uses the same index in DEFAULT_QUICK_COLORS, so
// reordering one list alone would give slots the wrong default.
constexpr std::array<const char*, 7> kQuickColorKeys = {
    Config::QUICK_COLOR_1, Config::QUICK_COLOR_2, Config::QUICK_COLOR_3, Config::QUICK_COLOR_4,
    Config::QUICK_COLOR_5, Config::QUICK_COLOR_6, Config::QUICK_COLOR_7};

}  // namespace

// Takes exactly one scene. The EDIT_INFO row, for example, gives an empty text for Menu,
// "UploadSkinLogic" for Editor and "EditSkinInfoLogic" for Market; inScene relies on that empty
// text to mean the window is absent.
std::string_view WindowEntry::logicFor(SceneKind scene) const {
    switch (scene) {
        case SceneKind::Menu:
            return menuLogic;
        case SceneKind::Editor:
            return editorLogic;
        case SceneKind::Market:
            return marketLogic;
    }
    // Reached by a value that is none of the three scenes, such as Editor and Market combined as
    // 6; it counts as a scene without the window.
    return {};
}

void Config::ResetForTests() {
// Each table row becomes one assignment, so X(int, PAINT_SIZE, 1) expands to PAINT_SIZE = 1; and a
// field added to a table is reset without a change here. Setting the shared pointers to nullptr
// drops Config's hold on those objects, while other owners keep theirs.
#define QUILLMAR_CONFIG_RESET(type, name, initial) name = initial;
    QUILLMAR_CONFIG_FIELDS(QUILLMAR_CONFIG_RESET)
#undef QUILLMAR_CONFIG_RESET
}

std::span<const WindowEntry> Config::WINDOWS() {
    return kWindows;
}

// Compares the UI package name, not the field name, and case matters: "h_Menu" finds the MENU row,
// while "MENU" gives nullptr.
const WindowEntry* Config::FindWindow(std::string_view name) {
    const auto it = std::find_if(kWindows.begin(), kWindows.end(),
                                 [name](const WindowEntry& entry) { return entry.name == name; });
    return it == kWindows.end() ? nullptr : &*it;
}

std::span<const char* const> Config::QUICK_COLOR_KEYS() {
    return kQuickColorKeys;
}

std::string Config::SKIN_DIR_PATH() {
    return Application::persistentDataPath() + "/Skin";
}
std::string Config::SKIN_MALE_PATH() {
    return SKIN_DIR_PATH() + "/Male.png";
}
std::string Config::SKIN_FEMALE_PATH() {
    return SKIN_DIR_PATH() + "/Female.png";
}
namespace {
// The data folder without trailing separators ("/" stays "/").
std::string dataFolder() {
    std::string folder = Application::persistentDataPath();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
}  // namespace

std::string Config::EDIT_SKIN_PATH() {
    const std::string folder = dataFolder();
    // Covers three shapes of folder: "/data/files//" gives "/data/files/Editing.png", "/" gives
    // "/Editing.png", and an empty folder gives the relative "Editing.png". The empty test must
    // come first, because back() on an empty string is undefined.
    return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + EDIT_SKIN_FILE_NAME;
}
std::string Config::LEGACY_EDIT_SKIN_PATH() {
    // Trailing separators have to go first: "/data/files/" must give "/data/filesEditing.png",
    // whereas keeping the slash would name the file inside the folder. For "/" or an empty folder
    // this equals EDIT_SKIN_PATH().
    return dataFolder() + EDIT_SKIN_FILE_NAME;
}
std::string Config::CACHE_IMG_DIR() {
    return Application::temporaryCachePath() + "/McSkinCache";
}
std::string Config::PE_MC_SKIN_PATH() {
    // The folder is a setting that can change at run time, so the path is joined on each call
    // rather than stored.
    return PE_MC_SKIN_DIR + "/" + GAME_SKIN_FILE_NAME;
}
std::string Config::PE_MC_SKIN_NEW_PATH() {
    return PE_MC_SKIN_NEW_DIR + "/" + GAME_SKIN_FILE_NAME;
}
