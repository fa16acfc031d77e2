/*
 * Turns the command line into an AppOptions value and builds the help text that goes with it.
 * Parse first hands the arguments to AppSettings, then matches what is left against one table, in
 * which each entry holds a flag, its help and the function that stores the value. HelpText walks
 * the same table, so an option added there is both parsed and listed. Mistakes are collected as
 * text and parsing goes on after them. Folders that were not given stay empty until ResolveFolders
 * is called.
 */
#include "app/quillmar/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <functional>

#include "platform/runtime/Application.h"

namespace {

// An option that takes a value. apply stores the text in the options and returns false when it is
// not acceptable, which Parse then reports as a bad value.
struct ValueOption {
    const char* flag;
    const char* valueName;
    const char* help;
    std::function<bool(AppOptions&, const std::string&)> apply;
};

// The text has to be a decimal number from end to end: from_chars must succeed and stop exactly at
// the end, so "12x", " 12" and an empty string all fail.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Built on the first call and kept until the program ends, so the pointers FindOption returns into
// it stay valid.
const std::vector<ValueOption>& Options() {
    static const std::vector<ValueOption> options = {
        {"--data-dir", "DIR", "the persistent data folder (default: the per-user data folder)",
         [](AppOptions& o, const std::string& v) { return !(o.dataDir = v).empty(); }},
        {"--cache-dir", "DIR", "the cache folder (default: the per-user cache folder)",
         [](AppOptions& o, const std::string& v) { return !(o.cacheDir = v).empty(); }},
        {"--scene", "NAME", "the scene to start in (default: the start-up scene PreLoading)",
         [](AppOptions& o, const std::string& v) { return !(o.scene = v).empty(); }},
        {"--switch-mark", "N", "the scene-switch mark the start scene is opened with",
         [](AppOptions& o, const std::string& v) {
             // Parsed into a local first, so that a bad number leaves switchMark without a value.
             int mark = 0;
             if (!ParseInt(v, mark)) return false;
             o.switchMark = mark;
             return true;
         }},
        {"--screenshot", "FILE", "render some frames, save the window as a PNG file and quit",
         [](AppOptions& o, const std::string& v) { return !(o.screenshot = v).empty(); }},
        {"--frames", "N", "frames rendered before the screenshot (default 30)",
         [](AppOptions& o, const std::string& v) { return ParseInt(v, o.frames) && o.frames > 0; }},
        {"--record", "SCRIPT", "play a clip script on the window and save its frames (see --record-dir)",
         [](AppOptions& o, const std::string& v) { return !(o.record = v).empty(); }},
        {"--record-dir", "DIR", "the folder of the recorded frames (default: frames)",
         [](AppOptions& o, const std::string& v) { return !(o.recordDir = v).empty(); }},
        {"--deny-permissions", "LIST",
         "permissions to refuse, comma-separated, * for all, NAME:forever for good",
         [](AppOptions& o, const std::string& v) {
             // Empty text is accepted here, unlike in the other text options.
             o.deniedPermissions = v;
             return true;
         }},
    };
    return options;
}

const ValueOption* FindOption(std::string_view flag) {
    for (const auto& option : Options()) {
        if (flag == option.flag) return &option;
    }
    return nullptr;
}

// The settings file: --settings FILE, else quillmar.conf in the data folder when it exists.
std::string DefaultSettingsFile(const std::vector<std::string>& args) {
    // The data folder decides where the default settings file lies, so it has to be found before
    // the real parsing. Both spellings are looked for and the last one given wins; 11 is the
    // length of "--data-dir=".
    std::string dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) dataDir = args[i + 1];
        if (args[i].rfind("--data-dir=", 0) == 0) dataDir = args[i].substr(11);
    }
    if (dataDir.empty()) dataDir = AppOptions::DefaultDataDir();
    return (std::filesystem::path(dataDir) / AppOptions::kSettingsFileName).string();
}

}  // namespace

std::string AppOptions::DefaultDataDir() {
    return (std::filesystem::path(Application::DefaultDataPath("Quillmar")) / "files").string();
}

void AppOptions::ResolveFolders() {
    if (dataDir.empty()) dataDir = DefaultDataDir();
    if (cacheDir.empty()) cacheDir = Application::DefaultCachePath("Quillmar");
}

AppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    std::vector<std::string> rest;
    // Only the arguments that end up in rest are matched against the option table below.
    options.settings = AppSettings::FromCommandLine(args, DefaultSettingsFile(args), &rest);
    options.warnings = options.settings.errors;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& arg = rest[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Only the first '=' splits, so a value may contain more of them: "--frames=60" gives the
        // flag "--frames" and the value "60". Without one, equals is npos and the flag is the
        // whole argument.
        const std::size_t equals = arg.find('=');
        const std::string flag = arg.substr(0, equals);
        const ValueOption* option = FindOption(flag);
        if (!option) {
            options.errors.push_back("unknown option: " + arg);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < rest.size()) {
            // The next argument becomes the value whatever it looks like, and ++i keeps the loop
            // from reading it again as an option.
            value = rest[++i];
        } else {
            options.errors.push_back(flag + ": missing " + option->valueName);
            continue;
        }
        if (!option->apply(options, value)) options.errors.push_back(flag + ": bad value '" + value + "'");
    }
    return options;
}

std::string AppOptions::HelpText() {
    std::string text =
        "Usage: quillmar [options]\n"
        "Draw character skins for the block game.\n\n"
        "Options:\n"
        "  -h, --help                 show this help and exit\n"
        "  --verbose                  also print the debug lines (the device side's calls)\n"
        "  --settings FILE            the settings file (default: quillmar.conf in the data folder)\n";
    auto line = [&text](const std::string& left, const std::string& help) {
        std::string padded = "  " + left;
        // The help starts at offset 29, in line with the fixed text above. "  --frames N" has 12
        // characters and gets 17 spaces; a left part too long for the column still keeps one
        // space.
        padded.resize(std::max<std::size_t>(padded.size() + 1, 29), ' ');
        text += padded + help + "\n";
    };
    for (const auto& option : Options()) line(std::string(option.flag) + " " + option.valueName, option.help);
    text += "\nSettings (also as key = value lines in the settings file):\n";
    // These options are not in the table, so their lines are written by hand and have to follow
    // any change in AppSettings.
    line("--host URL", "the market service address");
    line("--sign N", "the client identification number");
    line("--score-url URL", "the application's store page (shared and rated)");
    line("--sdk-version N", "the device version number reported to the market");
    line("--game-skin-dir DIR", "the game's skin folder");
    line("--game-skin-new-dir DIR", "the game's newer skin folder");
    line("--gallery-dir DIR", "the gallery album pictures are saved to (default: Pictures/Quillmar)");
    line("--ca-file FILE", "one more trusted certificate file for the market's HTTPS");
    text += "\nEvery option also takes the form --option=value.\n";
    return text;
}
