#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/AndroidBridge.h"
#include "common/Config.h"

// The settings whose values are this installation's: the market address, the client identification
// number, the store page, the device's version number and the game's skin folders.
//
// Sources, later ones winning: the defaults below, a settings file, the command line. The file holds
// "key = value" lines; blank lines and lines starting with "#" are skipped. Keys:
//   host = http://127.0.0.1:8765        market origin; the fixed path part is appended. It must be
//                                       https, or plain http to this machine (MarketHostCheck); any
//                                       other address is refused and switches the market off (empty)
//   sign = 739216458                    client identification number (32-bit signed decimal)
//   score_url = https://...             store page opened by the rating window
//   sdk_version = 29                    device version number
//   game_skin_dir = /path               the game's skin folder
//   game_skin_new_dir = /path           the game's newer skin folder
//   gallery_dir = /path                 the gallery album (default: the Pictures folder's "Quillmar")
//   ca_file = /path/ca.pem              one more trusted certificate file for the market's HTTPS
// Command-line options: --host URL, --sign N, --score-url URL, --sdk-version N, --game-skin-dir DIR,
// --game-skin-new-dir DIR, --gallery-dir DIR, --ca-file FILE, each also as --name=value; --settings FILE
// names the file.
//
// Addresses must be http(s) URLs with a well-formed host and no spaces. The certificate file must be
// readable and hold a PEM certificate when it is set, so that a wrong one is reported at start; it
// is only stored here: the app hands it to the web layer (WebClient::SetExtraCaFile) when it is not
// empty. The system's trusted certificates stay in use.
class AppSettings {
public:
    std::string host = std::string(Config::DEFAULT_HOST_ORIGIN) + Config::HOST_PATH;
    int sign = Config::DEFAULT_SIGN;
    std::string scoreUrl = Config::DEFAULT_SCORE_URL;
    int sdkVersion = AndroidBridge::DEFAULT_SDK_VERSION;
    std::string gameSkinDir = Config::PE_MC_SKIN_DIR;
    std::string gameSkinNewDir = Config::PE_MC_SKIN_NEW_DIR;
    // Empty: the user's pictures folder with the application's album (MediaGallery::Folder).
    std::string galleryDir;
    // Empty: only the system's trusted certificates.
    std::string caFile;

    // Problems met while reading (unknown key, bad number, bad address); the value stays as it was,
    // except for a refused market address, which leaves host empty.
    std::vector<std::string> errors;

    // Reads the file when it is a regular file of at most kMaxFileBytes, opened without blocking;
    // false (and nothing changed) otherwise. Something at the path that is no such file (a folder,
    // a FIFO, a device) is recorded as an error with its reason; a missing file is not.
    bool LoadFile(const std::string& path);
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    void LoadText(std::string_view text);
    // Applies the options it knows and returns the other arguments in order. A known option with a
    // missing value is an error.
    std::vector<std::string> ApplyArguments(const std::vector<std::string>& args);
    // Sets one setting by its file key; false (with an error recorded) for an unknown key or bad value.
    bool Set(std::string_view key, std::string_view value);

    // Copies the values into Config and AndroidBridge (caFile is the app's to apply).
    void Apply() const;

    // The usual start-up: the file named by --settings (else defaultFile; a missing default file is
    // no error), then the options; the arguments it did not use go to *rest when given.
    static AppSettings FromCommandLine(const std::vector<std::string>& args, const std::string& defaultFile,
                                       std::vector<std::string>* rest = nullptr);
    // The settings file's name in the data folder, when --settings names none.
    static constexpr const char* DEFAULT_FILE_NAME = "quillmar.conf";

    // The value of --settings in args, or fallback.
    static std::string SettingsFileArgument(const std::vector<std::string>& args,
                                            const std::string& fallback);
    // The market base address for an origin or a full address: an http(s) URL with the fixed path
    // part; empty when the text is no http(s) URL.
    static std::string MarketBaseAddress(std::string_view url);
};
