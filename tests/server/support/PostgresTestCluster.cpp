/*
 * Finds the PostgreSQL programs, creates a cluster in a temporary folder and drives it through
 * shell commands. Shared builds the single instance under a lock; its constructor runs initdb and
 * then starts the server, and its destructor stops the server before removing the folder.
 * NewDatabase and Sql go through psql over the folder's Unix socket. Each command passes through
 * run, which turns a failure into an exception carrying the output.
 */
#include "PostgresTestCluster.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The server programs: QUILLMAR_PG_BINDIR, initdb on the PATH, or Debian's versioned folders.
fs::path findBin() {
    if (const char* dir = std::getenv("QUILLMAR_PG_BINDIR"); dir && fs::exists(fs::path(dir) / "initdb"))
        return dir;
    if (const char* path = std::getenv("PATH")) {
        std::string all = path;
        // An entry without a colon after it ends at the string's size, and the next start lies one
        // past it, which stops the loop. For "/a:/b" the starts are 0 and 3, then 6 against a size
        // of 5.
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(':', start), all.size());
            const fs::path dir = all.substr(start, end - start);
            // A link on the PATH leads to the folder of the server's programs, psql included.
            if (!dir.empty() && fs::exists(dir / "initdb"))
                return fs::canonical(dir / "initdb").parent_path();
            start = end + 1;
        }
    }
    fs::path best;
    std::error_code error;
    // With the error argument a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        const fs::path bin = entry.path() / "bin";
        if (fs::exists(bin / "initdb") && (best.empty() || bin > best)) best = bin;
    }
    return best;
}

// Wraps text as one shell word. A quote inside closes the word, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

PostgresTestCluster* PostgresTestCluster::Shared(std::string& why) {
    static std::mutex mutex;
    static std::unique_ptr<PostgresTestCluster> cluster;
    static std::string failure;
    std::lock_guard lock(mutex);
    if (cluster) return cluster.get();
    // Missing programs are remembered, so later calls get the same reason without another search.
    if (!failure.empty()) {
        why = failure;
        return nullptr;
    }
    const fs::path bin = findBin();
    if (bin.empty()) {
        failure = why =
            "PostgreSQL server programs (initdb, pg_ctl) are not installed; scripts/deps installs them";
        return nullptr;
    }
    std::string pattern = (fs::temp_directory_path() / "quillmar-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the PostgreSQL test folder");
    // The constructor is private, so make_unique could not call it.
    cluster.reset(new PostgresTestCluster(bin, pattern));
    return cluster.get();
}

PostgresTestCluster::PostgresTestCluster(fs::path bin, fs::path folder)
    : bin_(std::move(bin)), folder_(std::move(folder)) {
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        if (!user)
            throw std::runtime_error("running as root, but there is no postgres user to run the server");
        // mkdtemp gives the folder to root with access for its owner only, so the postgres user
        // could not enter it otherwise.
        if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand the test folder to the postgres user");
        asPostgres_ = "runuser -u postgres -- ";
    }
    const std::string data = (folder_ / "data").string();
    run(asPostgres_ + quote((bin_ / "initdb").string()) + " -N -A trust -U quillmar -E UTF8 --locale=C -D " +
        quote(data));
    // -w returns only once the server is ready, so psql can connect at once. The -l log file also
    // keeps the server off the pipe that run reads to its end; holding that pipe open would block
    // run.
    run(asPostgres_ + quote((bin_ / "pg_ctl").string()) + " -D " + quote(data) + " -l " +
        quote((folder_ / "server.log").string()) + " -w -s -o " +
        quote("-k " + folder_.string() + " -c listen_addresses= -c fsync=off -c max_connections=300") +
        " start");
}

PostgresTestCluster::~PostgresTestCluster() {
    try {
        // Fast mode disconnects remaining clients instead of waiting for them to leave.
        run(asPostgres_ + quote((bin_ / "pg_ctl").string()) + " -D " + quote((folder_ / "data").string()) +
            " -m fast -w -s stop");
    } catch (const std::exception&) {
        // The folder goes anyway; a server left running dies with its files.
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string PostgresTestCluster::run(const std::string& command) const {
    std::array<char, 4096> buffer{};
    std::string output;
    // Joining standard error to the output puts the program's own message into the exception
    // below.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command + "\n" + output);
    return output;
}

std::string PostgresTestCluster::url(const std::string& database) const {
    // A host that begins with a slash is taken as the folder of the Unix socket.
    return "postgresql://quillmar@/" + database + "?host=" + folder_.string();
}

std::string PostgresTestCluster::NewDatabase() {
    const std::string name = "market_" + std::to_string(++databases_);
    // CREATE DATABASE needs a connection to an existing database, and initdb always makes
    // "postgres".
    Sql(url("postgres"), "CREATE DATABASE " + name);
    return url(name);
}

std::string PostgresTestCluster::Sql(const std::string& database, const std::string& statement) {
    // -X skips the user's psqlrc, and -q -t -A leave bare values without headings or padding.
    // ON_ERROR_STOP makes a failed statement end psql with an error, which run throws.
    return run(quote((bin_ / "psql").string()) + " -X -q -t -A -v ON_ERROR_STOP=1 -d " + quote(database) +
               " -c " + quote(statement));
}
