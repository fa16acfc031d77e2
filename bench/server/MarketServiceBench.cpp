// Load benchmarks of the market service, run as a real process on loopback: getskinlistnew over
// 10 000 skins in SQLite at 64 concurrent connections (latency percentiles from wrk), picture GETs
// against nginx serving the same bytes as static files, and the service's resident memory.
// Needs wrk and nginx (scripts/deps installs both); run the release build:
//   build/release/bench/server/market_service_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/texture/PngCodec.h"
#include "service/MarketSecrets.h"
#include "service/SampleSkinPainter.h"
#include "service/SampleSkins.h"
#include "service/SqliteMarketStore.h"

namespace fs = std::filesystem;

namespace {

// Also the bound of the fill loop in Market; the int products computed there from the index stay
// far below overflow at this size.
constexpr int kSkins = 10000;
// wrk shares these connections among its four threads, so 16 on each.
constexpr int kConnections = 64;
constexpr const char* kDuration = "10s";

// Runs a shell command to its end and returns what it printed. Error output is merged in, so a
// failing tool's message lands in the result; the exit status is dropped, and a pipe that cannot
// be opened gives an empty string.
std::string run(const std::string& command) {
    std::array<char, 4096> buffer{};
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

// The shell's lookup takes a bare name from PATH as well as an absolute path, so both forms of the
// nginx name work.
bool have(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Binding to port 0, left by the zeroed address, makes the kernel choose a port, and getsockname
// reads it back. The socket is closed before returning so that the started program can bind the
// port itself.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Tests for a completed TCP connect alone; no HTTP request is sent.
bool answers(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// A program started in the background, ended with SIGTERM.
struct Process {
    pid_t pid = -1;
    // The parent returns right after the fork, without knowing whether the program started;
    // callers find that out by waiting for its port. The child sends both output streams to the
    // log before it becomes the program.
    Process(std::vector<std::string> args, const fs::path& log) {
        pid = fork();
        if (pid == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers the
            // child inherited from the benchmark.
            _exit(127);
        }
    }
    // Blocks until the program has really ended, so it leaves no zombie and no longer uses its
    // folder when the Market declared before it is destroyed.
    ~Process() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    // Kilobytes of a /proc/<pid>/status line such as VmRSS or VmHWM.
    long memoryKb(const std::string& key) const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        // The colon in the prefix keeps a key from matching a longer name. stol skips the padding
        // and stops at the unit. Without a matching line the result is -1.
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
        return -1;
    }
};

// Up to 300 tries with 20 ms pauses, so a program that never listens is given up after about 6
// seconds.
bool waitForPort(int port) {
    for (int i = 0; i < 300; ++i) {
        if (answers(port)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A store with kSkins skins spread over the 64-pixel categories, pictures from the sample painter.
struct Market {
    fs::path folder;
    // Picture keys of the first 100 skins, the ones the picture benchmark requests.
    std::vector<std::string> keys;
    // One encoded PNG for each sample, at the sample's own index in the catalog.
    std::vector<std::vector<std::uint8_t>> pictures;

    Market() {
        // mkdtemp writes the unique suffix into the string itself, hence the mutable local copy.
        std::string pattern = (fs::temp_directory_path() / "quillmar-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // Local to the constructor, so this store is closed before the service opens the same
        // database.
        SqliteMarketStore store(folder / "market.db", 1);
        const auto samples = SampleSkins::Catalog();
        std::vector<NewSkin> skins;
        for (int i = 0; i < kSkins; ++i) {
            const auto& sample = samples[static_cast<std::size_t>(i) % samples.size()];
            NewSkin s;
            // 500 owners with 20 skins each.
            s.ownerHash = MarketSecrets::Hash("owner " + std::to_string(i % 500));
            s.categoryId = sample.categoryId;
            s.name = sample.name + " " + std::to_string(i);
            s.description = "Description";
            // Every tenth skin is private, which leaves 9000 public ones.
            s.isPublic = i % 10 != 0;
            s.sex = sample.look.isSteve ? 1 : 2;
            s.size = sample.look.size;
            // Times lie 37 seconds apart, so no two skins share one and ordering by time has no
            // ties.
            s.uploadedAt = 1700000000 + i * 37;
            // Scatters the counts so that order by downloads differs from order by upload: skins
            // 0, 1 and 2 get 0, 2919 and 838. As 7919 and 5000 share no factor, each count from 0
            // to 4999 occurs exactly twice.
            s.downloads = (i * 7919) % 5000;
            s.pictureKey = MarketSecrets::NewToken();
            // Painting and encoding happen only on the first pass through the samples. The picture
            // must be appended before the next line reads it; later skins reuse it by the same
            // remainder.
            if (i < static_cast<int>(samples.size()))
                pictures.push_back(PngCodec::Encode(*SampleSkinPainter::Paint(sample.look)).bytes);
            s.png = pictures[static_cast<std::size_t>(i) % samples.size()];
            s.etag = MarketSecrets::EntityTag(s.png);
            // Must come before the skin is moved into the list.
            if (i < 100) keys.push_back(s.pictureKey);
            skins.push_back(std::move(s));
        }
        store.AddSkins(skins);
    }
    ~Market() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

struct WrkResult {
    // Values stay 0 when their line is not found in wrk's output; the benchmarks take a rate of 0
    // as a failed run.
    double requestsPerSecond = 0, p50 = 0, p99 = 0;  // milliseconds
    std::string output;
};

// Brings wrk's units to one scale: 850 us becomes 0.85, 1.2 s becomes 1200, and ms passes
// unchanged.
double milliseconds(const std::string& value, const std::string& unit) {
    const double v = std::stod(value);
    if (unit == "us") return v / 1000;
    if (unit == "s") return v * 1000;
    return v;
}

WrkResult wrk(const fs::path& script, const std::string& url) {
    WrkResult r;
    // The --latency option makes wrk print the percentile lines that the patterns below look for.
    r.output = run("wrk -t4 -c" + std::to_string(kConnections) + " -d" + kDuration + " --latency -s " +
                   script.string() + " " + url);
    // Matches point into r.output, so that string must not change while they are read.
    std::smatch m;
    if (std::regex_search(r.output, m, std::regex(R"(Requests/sec:\s+([0-9.]+))")))
        r.requestsPerSecond = std::stod(m[1]);
    if (std::regex_search(r.output, m, std::regex(R"(\n\s+50%\s+([0-9.]+)(us|ms|s))")))
        r.p50 = milliseconds(m[1], m[2]);
    if (std::regex_search(r.output, m, std::regex(R"(\n\s+99%\s+([0-9.]+)(us|ms|s))")))
        r.p99 = milliseconds(m[1], m[2]);
    return r;
}

// Sets port even on failure. If the service does not answer in time, the result is null and the
// local process object ends the child on return.
std::unique_ptr<Process> startMarket(const Market& market, int& port) {
    port = freePort();
    auto process = std::make_unique<Process>(
        std::vector<std::string>{QUILLMAR_MARKET_PROGRAM, "--listen", "127.0.0.1:" + std::to_string(port),
                                 "--db", "sqlite:" + (market.folder / "market.db").string()},
        market.folder / "market.log");
    return waitForPort(port) ? std::move(process) : nullptr;
}

void SkinListAt64Connections(benchmark::State& state) {
    if (!have("wrk")) return state.SkipWithError("wrk is not installed (scripts/deps installs it)");
    Market market;
    int port = 0;
    // Declared after market, so the service is stopped before its database folder is removed.
    auto service = startMarket(market, port);
    if (!service) return state.SkipWithError("the market service did not start");
    // Every request another page of another category, in either order.
    const fs::path script = market.folder / "list.lua";
    // The temporary stream closes at the end of this statement, so wrk finds a complete script.
    // The counter gives categories 2 to 5 and pages 1 to 10: n = 1 asks for category 3, page 2, by
    // time. The combinations repeat after 20 requests.
    std::ofstream(script) << R"(
local n = 0
request = function()
  n = n + 1
  local b = "BOUNDARY"
  local function field(name, value)
    return "--" .. b .. "\r\nContent-Disposition: form-data; name=\"" .. name .. "\"\r\n\r\n" .. value .. "\r\n"
  end
  local body = field("id", tostring(2 + n % 4)) .. field("page", tostring(1 + n % 10)) ..
    field("ident", "-1") .. field("size", "all") .. field("order", (n % 2 == 0) and "view" or "time") ..
    "--" .. b .. "--\r\n"
  return wrk.format("POST", "/api/web/index.php/skinservice/getskinlistnew",
    {["hash"] = "739216458", ["package-name"] = "com.test.test",
     ["Content-Type"] = "multipart/form-data; boundary=" .. b}, body)
end
)";
    WrkResult result;
    for (auto _ : state) {
        result = wrk(script, "http://127.0.0.1:" + std::to_string(port));
        // wrk runs for a fixed duration, so elapsed time says nothing about speed. A constant
        // satisfies manual timing, and the results go into the counters.
        state.SetIterationTime(1);
    }
    // wrk's own output becomes the error message.
    if (result.requestsPerSecond <= 0) return state.SkipWithError(result.output.c_str());
    state.counters["p50_ms"] = result.p50;
    state.counters["p99_ms"] = result.p99;
    state.counters["requests_per_s"] = result.requestsPerSecond;
    // Read while the service still runs, since its /proc entry goes with it; kilobytes divided by
    // 1024 give megabytes.
    state.counters["rss_MB"] = static_cast<double>(service->memoryKb("VmRSS")) / 1024;
    state.counters["peak_rss_MB"] = static_cast<double>(service->memoryKb("VmHWM")) / 1024;
}

// wrk cycles over the first hundred pictures.
fs::path pictureScript(const Market& market) {
    const fs::path script = market.folder / "pictures.lua";
    std::ofstream out(script);
    out << "local keys = {";
    for (const std::string& key : market.keys) out << "\"" << key << "\",";
    // Lua tables start at 1, hence the added one: with 100 keys, n = 1 takes the second key and n
    // = 100 the first.
    out << "}\nlocal n = 0\nrequest = function()\n  n = n + 1\n"
           "  return wrk.format(\"GET\", \"/skins/\" .. keys[1 + n % #keys] .. \".png\")\nend\n";
    return script;
}

void PicturesAgainstNginx(benchmark::State& state) {
    if (!have("wrk")) return state.SkipWithError("wrk is not installed (scripts/deps installs it)");
    // /usr/sbin is often not in an ordinary user's PATH, so the full path is tried first.
    const std::string nginx = fs::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
    if (!have(nginx.c_str())) return state.SkipWithError("nginx is not installed (scripts/deps installs it)");
    Market market;
    // The same bytes as static files.
    const fs::path root = market.folder / "static";
    fs::create_directories(root / "skins");
    {
        // The inner block closes this store before the service starts. Files are named as in the
        // service's URLs, so one wrk script fits both servers.
        SqliteMarketStore store(market.folder / "market.db", 1);
        for (const std::string& key : market.keys) {
            const auto picture = store.Picture(key);
            std::ofstream(root / "skins" / (key + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(picture->png.data()),
                       static_cast<std::streamsize>(picture->png.size()));
        }
    }
    const int nginxPort = freePort();
    const fs::path config = market.folder / "nginx.conf";
    // "daemon off" keeps nginx in the forked process, so Process signals the right pid. Under
    // root, "user root" lets the workers enter the folder, which mkdtemp opens to its owner alone.
    // The pid, log and temporary paths lie in that folder, so no system directory has to be
    // writable.
    std::ofstream(config) << (geteuid() == 0 ? "user root;\n" : "") << "worker_processes auto;\ndaemon off;\n"
                          << "pid " << (market.folder / "nginx.pid").string() << ";\n"
                          << "error_log " << (market.folder / "nginx.error.log").string() << ";\n"
                          << "events { worker_connections 1024; }\n"
                          << "http {\n  access_log off;\n  sendfile on;\n"
                          << "  client_body_temp_path " << market.folder.string() << ";\n"
                          << "  proxy_temp_path " << market.folder.string() << ";\n"
                          << "  fastcgi_temp_path " << market.folder.string() << ";\n"
                          << "  uwsgi_temp_path " << market.folder.string() << ";\n"
                          << "  scgi_temp_path " << market.folder.string() << ";\n"
                          << "  types { image/png png; }\n"
                          << "  server {\n    listen 127.0.0.1:" << nginxPort << ";\n    root "
                          << root.string() << ";\n  }\n}\n";
    Process server({nginx, "-p", market.folder.string(), "-c", config.string()}, market.folder / "nginx.out");
    int port = 0;
    auto service = startMarket(market, port);
    // startMarket has already waited for the service, so only nginx is waited for here.
    if (!service || !waitForPort(nginxPort)) return state.SkipWithError("the service or nginx did not start");
    const fs::path script = pictureScript(market);
    WrkResult ours, theirs;
    for (auto _ : state) {
        // The two servers are loaded one after the other, so they do not compete for the processor
        // under load.
        ours = wrk(script, "http://127.0.0.1:" + std::to_string(port));
        theirs = wrk(script, "http://127.0.0.1:" + std::to_string(nginxPort));
        state.SetIterationTime(1);
    }
    // Also keeps the ratio below from dividing by zero.
    if (ours.requestsPerSecond <= 0 || theirs.requestsPerSecond <= 0)
        return state.SkipWithError((ours.output + theirs.output).c_str());
    state.counters["service_per_s"] = ours.requestsPerSecond;
    state.counters["nginx_per_s"] = theirs.requestsPerSecond;
    // A value of 0.5 means the service answers half as many requests per second as nginx.
    state.counters["service_to_nginx"] = ours.requestsPerSecond / theirs.requestsPerSecond;
    state.counters["service_p99_ms"] = ours.p99;
    state.counters["rss_MB"] = static_cast<double>(service->memoryKb("VmRSS")) / 1024;
}

}  // namespace

// One iteration is enough, because wrk already repeats the request for its whole duration.
BENCHMARK(SkinListAt64Connections)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(PicturesAgainstNginx)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
