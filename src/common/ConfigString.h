/*
 * Keeps the wording of user messages in one place as compile-time C strings, so that other code
 * refers to a message by name. The constants depend on no start-up order, because they are ready
 * before any dynamic initialization runs. Some are complete messages, while a failure text and its
 * reason are two pieces that are joined when shown.
 */
#pragma once

// The texts shown to the user in toasts and dialog titles.
class ConfigString {
public:
    // The class holds no per-object state; its constants are reached through the class name.
    ConfigString() = delete;

    // Each constant points to a null-terminated literal with static lifetime, so the pointer can
    // be kept without copying and must not be freed. Using == on two such pointers compares
    // addresses, not text.
    static constexpr const char* FIAL_GET_SKIN_FROM_MC = "Fail get skin from MC";
    static constexpr const char* ENTER_SKIN_NAME = "Please enter a skin name";
    static constexpr const char* SAVE_TO_MC_SUCCESS = "Save to MinecrafePE success!";
    static constexpr const char* REPEATED_NAME = "The name is repeated.Please modify it";
    static constexpr const char* FEEDBACK_SUCCESS = "Feedback success";
    static constexpr const char* NOTICE = "Notice!";
    static constexpr const char* CONFIRM_DEL = "Confirm delete this Skin?";
    static constexpr const char* EDIT_SKIN_INFO = "Edit Information";
    static constexpr const char* UPLOAD_SKIN = "Upload to Skin Store";
    static constexpr const char* NO_MORE_INFO = "No more skins";
    static constexpr const char* EDIT_SKIN_INFO_SUCCESS = "Edit skin info success!";
    static constexpr const char* SAVE_PHOTO_FAIL = "Save photo fail!";
    static constexpr const char* SAVE_PHOTO_SUCCESS = "Save photo success!";
    static constexpr const char* SAVE_MYSKIN_SUCCESS = "Save my skin success!";
    static constexpr const char* GET_NET_INFO_FAIL = "Fail to get the info";
    static constexpr const char* EXIT_APP = "Press again to exit.";
    static constexpr const char* CONVERT_TIPS = "Only support Convert 64 skin to 128";
    static constexpr const char* ONLY_SUPPORT = "Only support 64 or 128 skin";
    static constexpr const char* NO_SKIN = "Please select a skin first";
    static constexpr const char* NO_PERMISSION = "No permission";
    static constexpr const char* ILLEGAL_STRING = "Contains special characters";
    static constexpr const char* SELECTED_DRAW_MODE = "Please select the draw mode";
    static constexpr const char* SELECTED_SKIN_SIZE = "Please select the skin size";

    // The desktop's own texts. A write into the game's folders that failed: the reason follows.
    static constexpr const char* SAVE_TO_MC_FAIL = "Save to MinecrafePE fail! ";
    // GameSkinFolders::Write throws this as its FileWriteError message. It starts in lower case
    // because it reads as a reason after SAVE_TO_MC_FAIL, whose trailing space separates the two.
    static constexpr const char* NO_GAME_FOLDER = "the game's skin folder is missing";
    // The gallery permission's toast (its log line keeps the original words, see NativeCall).
    static constexpr const char* NO_GALLERY_PERMISSION =
        "No access to the gallery. Please allow it in the settings";
    static constexpr const char* CANNOT_READ_PICTURE = "Cannot read the picture";
    static constexpr const char* CANNOT_OPEN_SKIN = "Cannot open the skin file";
    static constexpr const char* MARKET_NOT_AVAILABLE = "The skin market is not available yet";
};
