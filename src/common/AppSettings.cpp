/*
 * Gathers settings from a text file and the command line, checks each value and holds the results
 * in an AppSettings object until Apply publishes them. Both sources end in Set, so a file line and
 * an option obey the same rules. Problems are collected in errors instead of being thrown, and
 * reading goes on with the next line or argument. FromCommandLine loads the file before it applies
 * the options, which is what lets the command line win.
 */
#include "common/AppSettings.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/files/BoundedFile.h"

#include "common/MarketHostCheck.h"

namespace {

// The result is a view into the caller's text. Removing "\r" as well lets files with Windows line
// endings read the same.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Writes out only on success, so Set can pass a live setting and keep its old value on failure.
// "-5" is accepted; "12x" stops before the end, and "+5" or a number too large for int fails in
// from_chars.
bool parseInt(std::string_view text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return false;
    out = value;
    return true;
}

// A URL may hold only visible ASCII, and none of the characters that never stand unescaped in one.
bool isUrlText(std::string_view url) {
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

bool isPort(std::string_view digits) {
    int port = 0;
    // parseInt goes first because it refuses empty text, which keeps front() valid. The length
    // limit turns away padded forms: "000080" has the value 80 but six digits.
    return parseInt(digits, port) && digits.size() <= 5 && port > 0 && port <= 65535 &&
           std::isdigit(static_cast<unsigned char>(digits.front()));
}

// A host name, an IPv4 address or a bracketed IPv6 address, with an optional port; no user name.
bool isAuthority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        // In "[]" the closing bracket sits at index 1, which means an empty address.
        if (close == std::string_view::npos || close == 1) return false;
        const std::string_view address = host.substr(1, close - 1);
        if (address.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) return false;
        const std::string_view after = host.substr(close + 1);
        return after.empty() || (after.front() == ':' && isPort(after.substr(1)));
    }
    // Splitting at the last colon leaves any earlier one in the host, where the character check
    // refuses it. An IPv6 address without brackets fails this way: "::1" gives port "1" and host
    // ":".
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        if (!isPort(host.substr(colon + 1))) return false;
        host = host.substr(0, colon);
    }
    for (char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
    }
    return !host.empty() && host.front() != '.' && host.front() != '-';
}

// An http or https URL with a well-formed host: "https://exa mple/" or "http://:80/" is none.
bool isHttpUrl(std::string_view url) {
    if (!isUrlText(url)) return false;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme) continue;
        const std::string_view rest = url.substr(scheme.size());
        return isAuthority(rest.substr(0, rest.find_first_of("/?#")));
    }
    return false;
}

// A certificate file the web layer can use: readable now, so a wrong path is said at start and
// not at the first request.
std::string certificateFileProblem(const std::string& path) {
    const BoundedFile::Result file = BoundedFile::Read(path);
    if (!file.found) return "cannot read " + path + ": no such file";
    if (!file.ok()) return file.error;
    // Only the opening marker is looked for; the certificate itself is not decoded here.
    if (file.bytes.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        return path + " holds no PEM certificate";
    return {};
}

// Command-line option name to file key.
struct Option {
    std::string_view flag;
    std::string_view key;
};
// Each key must be one that Set handles, otherwise its option would be reported as an unknown
// setting.
constexpr std::array<Option, 8> kOptions = {{{"--host", "host"},
                                             {"--sign", "sign"},
                                             {"--score-url", "score_url"},
                                             {"--sdk-version", "sdk_version"},
                                             {"--game-skin-dir", "game_skin_dir"},
                                             {"--game-skin-new-dir", "game_skin_new_dir"},
                                             {"--gallery-dir", "gallery_dir"},
                                             {"--ca-file", "ca_file"}}};

const Option* findOption(std::string_view flag) {
    for (const Option& option : kOptions) {
        if (option.flag == flag) return &option;
    }
    return nullptr;
}

}  // namespace

std::string AppSettings::MarketBaseAddress(std::string_view url) {
    url = trim(url);
    if (!isHttpUrl(url)) return {};
    const std::string_view path = Config::HOST_PATH;
    // An address that already ends in the fixed path is kept as it is, so the path is not appended
    // twice.
    if (url.size() >= path.size() && url.substr(url.size() - path.size()) == path) return std::string(url);
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    return std::string(url) + std::string(path);
}

bool AppSettings::Set(std::string_view key, std::string_view value) {
    value = trim(value);
    // Records the key, the reason and the trimmed value, then returns false for Set to pass on, as
    // in: sign: not a whole 32-bit number "12x".
    auto reject = [&](std::string_view why) {
        errors.push_back(std::string(key) + ": " + std::string(why) + " \"" + std::string(value) + "\"");
        return false;
    };
    if (key == "host") {
        std::string base = MarketBaseAddress(value);
        if (base.empty()) return reject("not an http(s) address");
        if (!MarketHostCheck::Allows(base)) {
            // Falling back to the default would quietly send the requests somewhere else.
            errors.push_back(MarketHostCheck::RefusalMessage(value));
            // The host stays empty until a later Set brings an accepted one, so a good --host
            // still replaces a refused host from the file. The recorded error remains.
            host.clear();
            return false;
        }
        host = std::move(base);
    } else if (key == "sign") {
        if (!parseInt(value, sign)) return reject("not a whole 32-bit number");
    } else if (key == "score_url") {
        if (!isHttpUrl(value)) return reject("not an http(s) address");
        scoreUrl = std::string(value);
    } else if (key == "sdk_version") {
        if (!parseInt(value, sdkVersion)) return reject("not a whole number");
    } else if (key == "game_skin_dir" || key == "game_skin_new_dir" || key == "gallery_dir") {
        if (value.empty()) return reject("empty folder");
        // Trailing slashes are dropped, so "/skins//" becomes "/skins", but the size check keeps
        // the root folder "/" whole.
        std::string folder(value);
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        (key == "game_skin_dir" ? gameSkinDir
         : key == "gallery_dir" ? galleryDir
                                : gameSkinNewDir) = std::move(folder);
    } else if (key == "ca_file") {
        if (value.empty()) return reject("empty path");
        // The file is read at this point only to check it; what is kept is the path, and a failed
        // check leaves the earlier caFile in place.
        if (const std::string problem = certificateFileProblem(std::string(value)); !problem.empty()) {
            errors.push_back("ca_file: " + problem);
            return false;
        }
        caFile = std::string(value);
    } else {
        errors.push_back("unknown setting \"" + std::string(key) + "\"");
        return false;
    }
    return true;
}

void AppSettings::LoadText(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = trim(text.substr(0, newline));
        // A last line without a newline empties the text, which ends the loop after that line is
        // handled.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            errors.push_back("line " + std::to_string(lineNumber) + ": no \"key = value\"");
            continue;
        }
        // The split is at the first equals sign, so a value may contain more of them, as in a URL
        // with a query. Set trims the value, so only the key is trimmed here.
        Set(trim(line.substr(0, equals)), line.substr(equals + 1));
    }
}

bool AppSettings::LoadFile(const std::string& path) {
    const BoundedFile::Result file = BoundedFile::Read(path, kMaxFileBytes);
    if (!file.ok()) {
        // A folder, a FIFO, a device or a huge file is named with its reason; a missing one is the
        // caller's to judge.
        if (file.found) errors.push_back(file.error);
        return false;
    }
    LoadText(file.bytes);
    return true;
}

std::vector<std::string> AppSettings::ApplyArguments(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        // Without an equals sign the position is npos, and substr then yields the whole argument
        // as the flag.
        const std::string_view flag = std::string_view(arg).substr(0, equals);
        if (flag == "--settings") {
            // The separate form skips its file name too, which would otherwise be returned among
            // the unused arguments.
            if (equals == std::string::npos) ++i;  // the file was read before the options
            continue;
        }
        const Option* option = findOption(flag);
        if (option == nullptr) {
            rest.push_back(arg);
            continue;
        }
        if (equals != std::string::npos) {
            Set(option->key, std::string_view(arg).substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value whatever it looks like, and advancing i
            // keeps it from being read again as an option.
            Set(option->key, args[++i]);
        } else {
            errors.push_back(std::string(flag) + ": missing value");
        }
    }
    return rest;
}

std::string AppSettings::SettingsFileArgument(const std::vector<std::string>& args,
                                              const std::string& fallback) {
    std::string file = fallback;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The last --settings wins, and one with nothing after it is ignored. In the joined form
        // the name starts after the 11 characters of "--settings=".
        if (args[i] == "--settings" && i + 1 < args.size())
            file = args[++i];
        else if (args[i].rfind("--settings=", 0) == 0)
            file = args[i].substr(11);
    }
    return file;
}

// Until this runs, loading and setting change only this object. The folder defaults are read from
// the same Config fields that are written here, so an AppSettings created afterwards starts with
// the applied folders.
void AppSettings::Apply() const {
    Config::HOST = host;
    Config::SIGN = sign;
    Config::SCORE_URL = scoreUrl;
    Config::PE_MC_SKIN_DIR = gameSkinDir;
    Config::PE_MC_SKIN_NEW_DIR = gameSkinNewDir;
    Config::GALLERY_DIR = galleryDir;
    AndroidBridge::SetSdkVersion(sdkVersion);
}

AppSettings AppSettings::FromCommandLine(const std::vector<std::string>& args, const std::string& defaultFile,
                                         std::vector<std::string>* rest) {
    AppSettings settings;
    const std::string file = SettingsFileArgument(args, defaultFile);
    // LoadFile records an error for a path that exists but cannot be used, and none for a missing
    // file. A failure with an unchanged count therefore means a missing file, which is reported
    // only when its name differs from the default.
    const std::size_t before = settings.errors.size();
    if (!settings.LoadFile(file) && file != defaultFile && settings.errors.size() == before)
        settings.errors.push_back("cannot read " + file + ": no such file");
    std::vector<std::string> unused = settings.ApplyArguments(args);
    if (rest != nullptr) *rest = std::move(unused);
    return settings;
}
