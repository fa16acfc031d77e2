/*
 * Turns the command line and optional config files into one MarketOptions. Parse sets the computed
 * defaults, applies the files, then applies the arguments. Both sources look names up in the same
 * table and call the same setters, so a value is checked alike wherever it comes from. A setter
 * returns an empty string on success or the message for the operator, and the first message ends
 * parsing. DbConnections and PictureBase work out their results when called, from whatever the
 * fields hold by then.
 */
#include "service/MarketOptions.h"

#include <array>
#include <fstream>
#include <sstream>

#include "service/MarketLimits.h"
#include "service/MarketText.h"

namespace {

// One setting: its name (the option without "--", the key in the file) and how it is read.
using Setter = std::string (*)(MarketOptions&, const std::string&);

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8765" gives host
// "::1" and port 8765. Nothing is stored until both parts pass.
std::string setListen(MarketOptions& o, const std::string& value) {
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) return "--listen needs ADDR:PORT";
    std::string host = value.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const auto port = MarketText::SmallNumber(value.substr(colon + 1));
    if (!port || *port > 65535) return "--listen needs a port from 0 to 65535";
    o.listenHost = host;
    o.listenPort = *port;
    return {};
}

std::string setDb(MarketOptions& o, const std::string& value) {
    if (value.empty()) return "--db needs sqlite:PATH or postgresql://...";
    o.db = value;
    return {};
}

std::string setSign(MarketOptions& o, const std::string& value) {
    if (value.empty()) return "--sign needs a value";
    o.sign = value;
    return {};
}

std::string setPublicUrl(MarketOptions& o, const std::string& value) {
    if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0)
        return "--public-url must start with http:// or https://";
    o.publicUrl = value.back() == '/' ? value : value + "/";
    return {};
}

std::string setTlsCert(MarketOptions& o, const std::string& value) {
    o.tlsCert = value;
    return {};
}

std::string setTlsKey(MarketOptions& o, const std::string& value) {
    o.tlsKey = value;
    return {};
}

std::string setThreads(MarketOptions& o, const std::string& value) {
    const auto n = MarketText::SmallNumber(value);
    if (!n || *n < 1 || *n > 1024) return "--threads needs a number from 1 to 1024";
    o.threads = *n;
    return {};
}

std::string setDbConnections(MarketOptions& o, const std::string& value) {
    const auto n = MarketText::SmallNumber(value);
    // Zero is refused because DbConnections takes a count that is not positive as "not set".
    if (!n || *n < 1 || *n > 1024) return "--db-connections needs a number from 1 to 1024";
    o.dbConnections = *n;
    return {};
}

std::string setReadTimeout(MarketOptions& o, const std::string& value) {
    const auto n = MarketText::SmallNumber(value);
    if (!n || *n < 1 || *n > 3600) return "--read-timeout needs seconds from 1 to 3600";
    o.readTimeoutSeconds = *n;
    return {};
}

// Reached from a config file only: Parse handles "--seed" itself, without a value, which is why
// the message has no dashes.
std::string setSeed(MarketOptions& o, const std::string& value) {
    if (value != "true" && value != "false") return "seed must be true or false";
    o.seed = value == "true";
    return {};
}

struct Setting {
    const char* name;
    Setter set;
    const char* help;
};

// A row here makes a setting known to the file, the command line and the help text at once. Keep
// the array size equal to the rows: a spare element would hand find a null name.
constexpr std::array<Setting, 10> kSettings{{
    {"listen", setListen, "ADDR:PORT to listen on (default 127.0.0.1:8765; port 0 = any free one)"},
    {"db", setDb, "sqlite:PATH or postgresql://... (default sqlite:<data folder>/quillmar-market/market.db)"},
    {"sign", setSign, "the value the \"hash\" header must carry (default the client's default)"},
    {"public-url", setPublicUrl, "the address image_url values start with (default the listening address)"},
    {"tls-cert", setTlsCert, "PEM certificate: serve HTTPS (needs --tls-key)"},
    {"tls-key", setTlsKey, "PEM private key of the certificate"},
    {"threads", setThreads, "request threads (default 64)"},
    {"db-connections", setDbConnections,
     "database connections this process opens at most (default: SQLite one per thread, PostgreSQL 16)"},
    {"read-timeout", setReadTimeout, "seconds a request may take to arrive (default 10)"},
    {"seed", setSeed, "true adds the sample skins to an empty store (on the command line: --seed)"},
}};

const Setting* find(const std::string& name) {
    for (const Setting& s : kSettings)
        if (name == s.name) return &s;
    return nullptr;
}

// Stops at the first bad line, with the settings of earlier lines already applied, so the options
// mean nothing until the error has been checked.
std::string applyFile(MarketOptions& o, const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read the config file " + path;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string trimmed = MarketText::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // Only the first "=" splits the line, so a database address may contain more of them.
        const std::size_t equals = trimmed.find('=');
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (equals == std::string::npos) return where + "expected key = value";
        const std::string key = MarketText::Trim(trimmed.substr(0, equals));
        const Setting* setting = find(key);
        if (!setting) return where + "unknown key " + key;
        if (std::string error = setting->set(o, MarketText::Trim(trimmed.substr(equals + 1))); !error.empty())
            return where + error;
    }
    return {};
}

}  // namespace

// An empty variable counts as unset. With only HOME=/home/user the result is
// "sqlite:/home/user/.local/share/quillmar-market/market.db"; with neither variable the path
// starts at the working directory.
std::string MarketOptions::DefaultDb(const Environment& environment) {
    std::string db = "sqlite:";
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty()) {
        db += *xdg;
    } else if (auto home = environment("HOME"); home && !home->empty()) {
        db += *home;
        db += "/.local/share";
    } else {
        db += '.';
    }
    db += "/quillmar-market/market.db";
    return db;
}

MarketOptions::Parsed MarketOptions::Parse(const std::vector<std::string>& args,
                                           const Environment& environment) {
    Parsed parsed;
    MarketOptions& o = parsed.options;
    o.db = DefaultDb(environment);
    o.sign = std::string(MarketLimits::kDefaultSign);
    // The file first, so that the command line wins.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--config") continue;
        // Several files apply in the order given, a later one overriding an earlier one. A
        // "--config" in last place is left to the loop below, which reports the missing value.
        if (std::string error = applyFile(o, args[i + 1]); !error.empty()) return {o, error};
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a wrong option after "--help" is still reported as an error.
            o.help = true;
            continue;
        }
        if (arg == "--seed") {
            o.seed = true;
            continue;
        }
        const Setting* setting = arg.rfind("--", 0) == 0 ? find(arg.substr(2)) : nullptr;
        if (!setting && arg != "--config") return {o, "unknown option " + arg + " (see --help)"};
        if (i + 1 >= args.size()) return {o, arg + " needs a value"};
        const std::string& value = args[++i];
        if (!setting) continue;  // --config, read above
        if (std::string error = setting->set(o, value); !error.empty()) return {o, error};
    }
    // Checked only now because the certificate may come from the file and the key from the command
    // line.
    if (o.tlsCert.empty() != o.tlsKey.empty()) return {o, "--tls-cert and --tls-key go together"};
    return parsed;
}

std::string MarketOptions::Usage() {
    std::ostringstream out;
    out << "Usage: quillmar-market [options]\n"
           "The reference market service of Quillmar.\n\n"
           "  --config FILE          read key = value settings (keys: the option names below)\n";
    for (const Setting& s : kSettings) {
        std::string name = "--";
        name += s.name;
        if (std::string_view(s.name) != "seed") name += " VALUE";
        // Pads to 23 columns but always leaves a space: "--db-connections VALUE" has 22 characters
        // and just fits.
        name.resize(std::max<std::size_t>(name.size() + 1, 23), ' ');
        out << "  " << name << s.help << "\n";
    }
    out << "  --help                 this text\n";
    return out.str();
}

std::size_t MarketOptions::DbConnections() const {
    if (dbConnections > 0) return static_cast<std::size_t>(dbConnections);
    return static_cast<std::size_t>(db.rfind("sqlite:", 0) == 0 ? threads : 16);
}

std::string MarketOptions::PictureBase() const {
    if (!publicUrl.empty()) return publicUrl;
    const bool v6 = listenHost.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + listenHost + "]" : listenHost;
    return std::string(tlsCert.empty() ? "http://" : "https://") + host + ":" + std::to_string(listenPort) +
           "/";
}
