#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture/Texture2D.h"

// Records owned by the library and market code; Config only holds them.
struct SkinDetailCountBean;
struct GenderListBean;

// The mutable fields of Config, one table per section: type, name and initial value. The class
// declares each field with its initial value from its table, and Config::ResetForTests() sets every
// field back from the same tables. Initial values name Config's constants in full, so that a table
// reads the same wherever it is expanded.

// Settings in memory (loaded by SettingsPrefs::Load at menu start).
#define QUILLMAR_CONFIG_SETTINGS(X) \
    X(bool, IS_MIRROR_DRAW, false)  \
    X(bool, IS_SHOW_MESH, false)    \
    X(bool, IS_OPEN_SOUND, true)    \
    X(bool, IS_OPEN_VIBRATE, true)

// Tool flags of the whole model, the body part and the flat editor, and the brush sizes: 1, 4 or 9
// pixels (1x1, 2x2, 3x3).
#define QUILLMAR_CONFIG_TOOLS(X)            \
    X(bool, MODULE_DRAW, false)             \
    X(bool, MODULE_PART_DRAW, false)        \
    X(bool, PLANE_DRAW, true)               \
    X(bool, MODULE_MOSAIC_DRAW, false)      \
    X(bool, MODULE_PART_MOSAIC_DRAW, false) \
    X(bool, PLANE_MOSAIC_DRAW, false)       \
    X(bool, MODULE_CLEAR_COLOR, false)      \
    X(bool, MODULE_PART_CLEAR_COLOR, false) \
    X(bool, PLANE_CLEAR_COLOR, false)       \
    X(bool, MODULE_GET_COLOR, false)        \
    X(bool, MODULE_PART_GET_COLOR, false)   \
    X(bool, PLANE_GET_COLOR, false)         \
    X(bool, MODULE_FILL_COLOR, false)       \
    X(bool, MODULE_PART_FILL_COLOR, false)  \
    X(bool, PLANE_FILL_COLOR, false)        \
    X(bool, COLOR_PANEL_IS_SHOW, false)     \
    X(int, PAINT_SIZE, 1)                   \
    X(int, PAINT_MOSAIC_SIZE, 1)            \
    X(int, CLEAR_SIZE, 1)                   \
    X(int, PART_PAINT_SIZE, 1)              \
    X(int, PART_PAINT_MOSAIC_SIZE, 1)       \
    X(int, PART_CLEAR_SIZE, 1)              \
    X(int, PLANE_PAINT_SIZE, 1)             \
    X(int, PLANE_PAINT_MOSAIC_SIZE, 1)      \
    X(int, PLANE_CLEAR_SIZE, 1)

// Editor state. CURRENT_SHOW_PLANE_PART: 1 head, 2 body, 3 left arm, 4 right arm, 5 left leg,
// 6 right leg. HIDE_...: true while the box is shown.
#define QUILLMAR_CONFIG_EDITOR(X)       \
    X(bool, IS_STEVE_SKIN, true)        \
    X(bool, DETAIL_IS_STEVE_SKIN, true) \
    X(bool, IS_DRAW_SKIN_3D, true)      \
    X(bool, IS_DRAW_SKIN_3D_PART, true) \
    X(bool, IS_DRAW_SKIN_PLANE, true)   \
    X(int, CURRENT_SHOW_PLANE_PART, 1)  \
    X(bool, HIDE_STEVE_HEAD, true)      \
    X(bool, HIDE_STEVE_BODY, true)      \
    X(bool, HIDE_STEVE_LEFT_ARM, true)  \
    X(bool, HIDE_STEVE_RIGHT_ARM, true) \
    X(bool, HIDE_STEVE_LEFT_LEG, true)  \
    X(bool, HIDE_STEVE_RIGHT_LEG, true) \
    X(bool, HIDE_ALEX_HEAD, true)       \
    X(bool, HIDE_ALEX_BODY, true)       \
    X(bool, HIDE_ALEX_LEFT_ARM, true)   \
    X(bool, HIDE_ALEX_RIGHT_ARM, true)  \
    X(bool, HIDE_ALEX_LEFT_LEG, true)   \
    X(bool, HIDE_ALEX_RIGHT_LEG, true)  \
    X(bool, MODULE_ROTATE_SELF, false)  \
    X(bool, MODULE_RUN_SELF, false)     \
    X(bool, MODULE_MOVE_SELF, false)

// View geometry.
#define QUILLMAR_CONFIG_VIEW(X)                                                \
    X(float, MAX_PLANE_SCALE, 0.0f)                                            \
    X(float, MIN_PLANE_SCALE, 0.0f)                                            \
    X(float, PLANE_CURRENT_SCALE, 0.0f)                                        \
    X(float, PLANE_CLOTH_CURRENT_SCALE, 0.0f)                                  \
    X(float, MODULE_PART_CURRENT_SCALE, 0.0f)                                  \
    X(glm::vec3, TARGET_SCALE, glm::vec3(1.0f, 1.0f, 1.0f))                    \
    X(float, Position_Z, 29.0f)                                                \
    X(glm::vec3, MODULE_MOVE_VECTOR3, glm::vec3(0.0f, 0.0f, 29.0f))            \
    X(float, Position_Part_Z, 10.0f)                                           \
    X(glm::vec3, MODULE_PART_MOVE_VECTOR3, glm::vec3(0.0f, -0.8f, 10.0f))      \
    X(glm::vec3, PLANE_MOVE_VECTOR3, glm::vec3(0.0f, 0.0f, 0.0f))              \
    X(glm::vec3, MODULE_ROTATE_VECTOR3, glm::vec3(0.0f, 180.0f, 0.0f))         \
    X(glm::vec3, MODULE_PART_ROTATE_VECTOR3, glm::vec3(0.0f, 180.0f, 0.0f))    \
    X(glm::vec3, MODULE_PREVIEW_ROTATE_VECTOR3, glm::vec3(0.0f, 180.0f, 0.0f)) \
    X(glm::vec3, refreshModulePosition, glm::vec3(0.0f, 0.0f, 0.0f))           \
    X(glm::vec3, PlaneCenterPosition, glm::vec3(0.0f, 0.0f, 0.0f))             \
    X(glm::vec3, PlaneClothCenterPosition, glm::vec3(0.0f, 0.0f, 0.0f))        \
    X(float, MaxMeshLineWidth64, 0.04f)                                        \
    X(float, MinMeshLineWidth64, 0.02f)                                        \
    X(float, MeshLineWidth64, 0.04f)                                           \
    X(float, MaxMeshLineWidth128, 0.01f)                                       \
    X(float, MinMeshLineWidth128, 0.002f)                                      \
    X(float, MeshLineWidth128, 0.01f)

// The scene-switch mark and the shared textures (none at start).
#define QUILLMAR_CONFIG_SCENES(X)                                \
    X(int, SCENES_SWITCH_MARK, 0)                                \
    X(std::shared_ptr<Texture2D>, CURRENT_PLANE_SKIN, nullptr)   \
    X(std::shared_ptr<Texture2D>, CURRENT_3D_SKIN, nullptr)      \
    X(std::shared_ptr<Texture2D>, CURRENT_3D_PART_SKIN, nullptr) \
    X(std::shared_ptr<Texture2D>, EXPORT_EDIT_SKIN, nullptr)

// The game's two skin folders: settings with the phone's paths as defaults.
#define QUILLMAR_CONFIG_GAME_FOLDERS(X)                                                \
    X(std::string, PE_MC_SKIN_DIR, "/storage/emulated/0/games/com.mojang/minecraftpe") \
    X(std::string, PE_MC_SKIN_NEW_DIR,                                                 \
      "/storage/emulated/0/Android/data/com.mojang.minecraftpe/files/games/com.mojang/minecraftpe")

// The gallery's folder, a setting: empty means the user's pictures folder with the application's
// album in it (see MediaGallery).
#define QUILLMAR_CONFIG_GALLERY(X) X(std::string, GALLERY_DIR, "")

// The market service's settings and state: the base address, the sign and the score page are
// settings (AppSettings fills them at start-up), then the report of the skin shown in the detail
// window (or none) and the download count.
#define QUILLMAR_CONFIG_MARKET(X)                                                      \
    X(std::string, HOST, std::string(Config::DEFAULT_HOST_ORIGIN) + Config::HOST_PATH) \
    X(int, SIGN, Config::DEFAULT_SIGN)                                                 \
    X(std::string, SCORE_URL, Config::DEFAULT_SCORE_URL)                               \
    X(std::shared_ptr<SkinDetailCountBean>, UploadDetailDataBean, nullptr)             \
    X(int, CURRENT_DOWNLOAD_COUNT, 0)

// Every table above.
#define QUILLMAR_CONFIG_FIELDS(X)   \
    QUILLMAR_CONFIG_SETTINGS(X)     \
    QUILLMAR_CONFIG_TOOLS(X)        \
    QUILLMAR_CONFIG_EDITOR(X)       \
    QUILLMAR_CONFIG_VIEW(X)         \
    QUILLMAR_CONFIG_SCENES(X)       \
    QUILLMAR_CONFIG_GAME_FOLDERS(X) \
    QUILLMAR_CONFIG_GALLERY(X)      \
    QUILLMAR_CONFIG_MARKET(X)

#define QUILLMAR_CONFIG_DECLARE(type, name, initial) static inline type name = initial;

// The scenes a window can live in, as bits.
enum class SceneKind : unsigned { Menu = 1, Editor = 2, Market = 4 };

// One row of the window table: the window's name in the UI package and the behaviour class attached
// to it in each scene (empty where the window does not exist in that scene).
struct WindowEntry {
    std::string_view field;
    std::string_view name;
    std::string_view menuLogic;
    std::string_view editorLogic;
    std::string_view marketLogic;

    std::string_view logicFor(SceneKind scene) const;
    bool inScene(SceneKind scene) const { return !logicFor(scene).empty(); }
};

// The process-wide holder of constants and shared editor state. Nothing resets it on a scene change;
// one scene tells the next what to open through SCENES_SWITCH_MARK and the shared textures.
//
// Texts are constexpr C strings so that they compare with and append to std::string and pass as
// preference keys. Paths built from the platform folders are functions, so they always follow the
// folders the application set at start-up. HOST, SIGN, SCORE_URL and the game's skin folders are
// settings: AppSettings fills them at start-up; their initial values in the tables are the defaults.
class Config {
public:
    Config() = delete;

    // --- Scene objects and scene names ---
    static constexpr const char* SPLASH = "Splash";
    static constexpr const char* SPLASH_ACTIVITY = "h_Index";
    static constexpr const char* MAIN_ACTIVITY = "MainActivity";
    static constexpr const char* SKIN_MARKET_ACTIVITY = "SkinMarketActivity";
    static constexpr const char* SCENE_SPLASH = "Splash";
    static constexpr const char* SCENE_SKIN_EDIT = "SkinEdit";
    static constexpr const char* SCENE_SKIN_MARKET = "SkinMarket";
    static constexpr const char* UI_PACKAGE = "Quillmar";

    // --- Window names (see WINDOWS() for the behaviours and scenes) ---
    static constexpr const char* THREE_D_ACTIVITY = "h_Index_3d";
    static constexpr const char* THREE_D_PART_ACTIVITY = "h_Index_3DBodyPart";
    static constexpr const char* MY_SKINS = "h_MySkins";
    static constexpr const char* MENU = "h_Menu";
    static constexpr const char* NEW_CHARACTER = "h_NewCharacter";
    static constexpr const char* EXPORT_CHARACTER = "h_Exportcharacter";
    static constexpr const char* EXPORT_CHARACTER_NO_MC = "h_Exportcharactert_nomc";
    static constexpr const char* EXPORT_MC_TIPS = "h_ToMinecraft_hint";
    static constexpr const char* EXPORT_GALLERY_TIPS = "h_ToGallery_hint";
    static constexpr const char* EDIT_CHARACTER = "h_EditCharacter";
    static constexpr const char* EDIT_CHARACTER_NO_MC = "h_EditCharactert_nomc";
    static constexpr const char* FEEDBACK = "h_Feedback";
    static constexpr const char* LOADING = "h_load";
    static constexpr const char* USER_MANUAL = "h_UserManual";
    static constexpr const char* GESTURE_VIDEO = "h_GestureGuide";
    static constexpr const char* DRAW_VIDEO = "h_DrawingGuide";
    static constexpr const char* TO_MC_VIDEO = "h_ImportGuide";
    static constexpr const char* COMMON_ERRORS = "h_CommonErrors";
    static constexpr const char* SKIN_DETAIL = "h_SkinDetails";
    static constexpr const char* EDIT_INFO = "h_UploadtoSkinStore";
    static constexpr const char* FAIL_WINDOW = "h_FailGallery";
    static constexpr const char* TIPS_WINDOW = "h_SuccessGallery";
    static constexpr const char* PUBLIC_AGREEMENT = "h_PublicAgreement";
    static constexpr const char* SAVE_TO_MY_SKIN = "h_SavetoMySkins";
    static constexpr const char* SIZE_SELECTION = "h_SelectTemplate";
    static constexpr const char* MODULE_PARTS = "h_HideShowBodyParts";
    static constexpr const char* MODULE_PARTS_PLANE = "h_HideShowBodyParts_Flat";
    static constexpr const char* SHOW_PLANE_MODULE = "h_look";
    static constexpr const char* EDIT_MODE = "h_Select_Template1";
    static constexpr const char* SWITCH_EDIT_MODE = "h_switch_template";
    static constexpr const char* SELECT_ALEX_OR_STEVE = "h_selectmodel";
    static constexpr const char* SCORE_WINDOW = "h_score";
    static constexpr const char* FAIL_SAVE_TO_MC = "h_FailMinecraft";
    static constexpr const char* SETTING = "h_setting";
    static constexpr const char* CHANGE_SIZE = "h_Size_Conversion";
    static constexpr const char* SEARCH_SKIN = "h_search";
    static constexpr const char* GUIDE_PAGE = "h_IndexTutorial";
    static constexpr const char* GUIDE_SHOW = "h_Tutorial";

    // Every package window with its behaviour per scene, in the order of the fields above.
    static std::span<const WindowEntry> WINDOWS();
    // The row of a window name, or nullptr.
    static const WindowEntry* FindWindow(std::string_view name);

    // --- Preference keys ---
    static constexpr const char* OPEN_APP_TIMES = "open_app_times";
    static constexpr const char* IS_FIRST_TIME_OPEN_APP = "isFirstOpen2";
    static constexpr const char* IS_FIRST_TIME_TO_MC = "isFirsToMc";
    static constexpr const char* MIRROR_DRAW_STATE = "mirrorDrawState";
    static constexpr const char* MESH_STATE = "MeshState";
    static constexpr const char* SOUND_STATE = "SoundState";
    static constexpr const char* VIBRATE_STATE = "VirbateState";
    static constexpr const char* MOSAIC_COLOR_RANGE = "Mosaic_color_range";
    static constexpr const char* QUICK_COLOR_1 = "quick_color1";
    static constexpr const char* QUICK_COLOR_2 = "quick_color2";
    static constexpr const char* QUICK_COLOR_3 = "quick_color3";
    static constexpr const char* QUICK_COLOR_4 = "quick_color4";
    static constexpr const char* QUICK_COLOR_5 = "quick_color5";
    static constexpr const char* QUICK_COLOR_6 = "quick_color6";
    static constexpr const char* QUICK_COLOR_7 = "quick_color7";
    static constexpr const char* IS_STEVE_OR_ALEX = "is_steve_or_alex";
    static constexpr const char* IDENT_ID = "ident";
    static constexpr const char* APP_INFO = "app_info";
    static constexpr const char* SKIN_MARKET_LIST = "skin_market_list";
    static constexpr const char* SKIN_DETAIL_INFO = "skin_detail_info";
    static constexpr const char* UploadDetailDataBeanList = "upload_detail_count_list";

    // The seven quick-colour keys, slot 1 first.
    static std::span<const char* const> QUICK_COLOR_KEYS();

    // Defaults of the int and float preferences when the key is missing.
    static constexpr int OPEN_APP_TIMES_DEFAULT = 0;
    static constexpr int FIRST_TIME_DEFAULT = -1;
    static constexpr float MOSAIC_COLOR_RANGE_DEFAULT = 20.0f;

    // --- Setting words and the model marker's words ---
    static constexpr const char* OPEN_MIRROR_DRAW = "OpenMirrorDraw";
    static constexpr const char* CLOSE_MIRROR_DRAW = "CloseMirrorDraw";
    static constexpr const char* SHOW_MESH = "ShowMesh";
    static constexpr const char* HIDDEN_MESH = "HiddenMesh";
    static constexpr const char* OPEN_SOUND = "OpenSound";
    static constexpr const char* CLOSE_SOUND = "CloseSound";
    static constexpr const char* OPEN_VIBRATE = "OpenVibrate";
    static constexpr const char* CLOSE_VIBRATE = "CloseVibrate";
    static constexpr const char* IS_STEVE = "isSteve";
    static constexpr const char* IS_ALEX = "isAlex";

    // --- Settings in memory (loaded by SettingsPrefs::Load at menu start) ---
    QUILLMAR_CONFIG_SETTINGS(QUILLMAR_CONFIG_DECLARE)

    // --- Tool flags (whole model, body part, flat) and brush sizes ---
    QUILLMAR_CONFIG_TOOLS(QUILLMAR_CONFIG_DECLARE)

    // --- Editor state ---
    QUILLMAR_CONFIG_EDITOR(QUILLMAR_CONFIG_DECLARE)

    // --- View geometry ---
    static constexpr int MAX_SCALE = 120;
    static constexpr int MIN_SCALE = 20;
    static constexpr int MAX_PART_SCALE = 120;
    static constexpr int MIN_PART_SCALE = 40;
    static constexpr float MAX_SCALE_64 = 7.2f;
    static constexpr float MAX_SCALE_128 = 3.6f;
    QUILLMAR_CONFIG_VIEW(QUILLMAR_CONFIG_DECLARE)

    // --- Scene-switch marks and the shared textures ---
    QUILLMAR_CONFIG_SCENES(QUILLMAR_CONFIG_DECLARE)
    static constexpr int OPEN_PLANE_EDIT = 100001;
    static constexpr int OPEN_MODULE_EDIT = 100002;
    static constexpr int OPEN_MODULE_PART_EDIT = 100003;
    static constexpr int OPEN_SPLASH = 100004;
    static constexpr int OPEN_MY_SKIN = 100006;
    static constexpr int OPEN_FEEDBACK = 100007;
    static constexpr int OPEN_TO_HD = 100009;

    // --- Files and folders ---
    // Application::persistentDataPath() + "/Skin".
    static std::string SKIN_DIR_PATH();
    static std::string SKIN_MALE_PATH();
    static std::string SKIN_FEMALE_PATH();
    // "Editing.png" inside the data folder.
    static std::string EDIT_SKIN_PATH();
    // Where earlier versions kept the editing file: the data folder's path with "Editing.png" joined
    // to it without a separator, beside the folder. Read once at start and moved inside.
    static std::string LEGACY_EDIT_SKIN_PATH();
    // Application::temporaryCachePath() + "/McSkinCache".
    static std::string CACHE_IMG_DIR();
    QUILLMAR_CONFIG_GAME_FOLDERS(QUILLMAR_CONFIG_DECLARE)
    static std::string PE_MC_SKIN_PATH();
    static std::string PE_MC_SKIN_NEW_PATH();
    static constexpr const char* EDIT_SKIN_FILE_NAME = "Editing.png";
    // The error logs' folder inside the data folder.
    static constexpr const char* LOG_FOLDER_NAME = "logs";
    static constexpr const char* GAME_SKIN_FILE_NAME = "custom.png";
    QUILLMAR_CONFIG_GALLERY(QUILLMAR_CONFIG_DECLARE)
    // The application's product name: the gallery album is named after it.
    static constexpr const char* PRODUCT_NAME = "Quillmar";

    // --- Market service ---
    // The fixed path part of the market base address; AppSettings joins it to the configured origin.
    static constexpr const char* HOST_PATH = "/api/web/index.php/skinservice/";
    static constexpr const char* DEFAULT_HOST_ORIGIN = "http://127.0.0.1:8765";
    static constexpr int DEFAULT_SIGN = 739216458;
    static constexpr const char* DEFAULT_SCORE_URL = "https://quillmar.example/store/quillmar";
    QUILLMAR_CONFIG_MARKET(QUILLMAR_CONFIG_DECLARE)
    static constexpr const char* GET_APP_INFO = "getskininfonew";
    static constexpr const char* GET_SKIN_LIST = "getskinlistnew";
    static constexpr const char* GET_SKIN_DETAIL = "detailnew";
    static constexpr const char* FEED_BACK_API = "feedbacknew";
    static constexpr const char* UPLOAD_SKIN = "uploadfilenew";
    static constexpr const char* UPDATE_SKIN_INFO = "updateskinnew";
    static constexpr const char* DELETE_SKIN_API = "deleteskinnew";
    static constexpr const char* GET_SEARCH_SKIN = "getsearchinfo";
    static constexpr const char* HASH = "hash";
    static constexpr const char* PACKAGE_NAME = "package-name";
    static constexpr const char* APP_PACKAGE_NAME = "com.test.test";

    // The market categories of this run. Declared only: the market code that defines GenderListBean
    // defines this member too (std::vector<GenderListBean> Config::GenderList;).
    static std::vector<GenderListBean> GenderList;

    // Sets every field of the tables above back to its initial value, so that each test starts
    // from the state the app starts in. GenderList is not among them: its record type belongs to
    // the market code.
    static void ResetForTests();
};

#undef QUILLMAR_CONFIG_DECLARE
