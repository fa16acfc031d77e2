// The real quillmar-market program as a process: its start, its stop on SIGTERM with a request in
// flight, seeding, refusals, and two processes serving many clients over one PostgreSQL.
#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <barrier>
#include <thread>

#include "MarketProcess.h"
#include "MarketTestClient.h"
#include "MarketTestFolder.h"
#include "PostgresTestCluster.h"

namespace {

// Starts the market program as separate processes and judges it from outside: by its exit code,
// its printed lines, its answers and the files it leaves. Each test gets its own folder, and
// processes started with the same store address share one store. A test waits for a process to
// report its port before connecting, and ends serving processes with a termination signal followed
// by a wait for exit code 0. Raw socket helpers serve the shutdown test, which must pause in the
// middle of a request; the other requests go through HTTP clients.
class MarketProcessTest : public ::testing::Test {
protected:
    MarketTestFolder folder_{"process"};
    // The address is the same throughout a test, so a second process started with it opens the
    // store the first one used.
    std::string db() const { return "sqlite:" + (folder_.path() / "market.db").string(); }
};

// Gives the test a bare connection on which it decides when each part of a request is sent. A
// failed connect is reported but does not end the test, and the caller closes the descriptor.
int connectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that would
// kill the test program. A failed assertion leaves only this helper; the calling test goes on.
void sendAll(int fd, const std::string& data) {
    ASSERT_EQ(send(fd, data.data(), data.size(), MSG_NOSIGNAL), static_cast<ssize_t>(data.size()));
}

// Reads one HTTP answer (headers and a Content-Length body); empty when the connection closed first.
std::string readAnswer(int fd) {
    std::string in;
    char buffer[4096];
    for (;;) {
        // Searched again after each read, because the headers may arrive in several pieces.
        const std::size_t end = in.find("\r\n\r\n");
        if (end != std::string::npos) {
            const std::size_t at = in.find("Content-Length: ");
            // Skips the 16 characters of "Content-Length: "; stoul then stops at the line's end.
            // Without that header the body counts as empty and the answer ends with its headers.
            const std::size_t length = at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
            // With the blank line found at 80 and a length of 20, the answer is complete at 80 + 4
            // + 20 = 104 bytes. Anything read beyond that is dropped.
            if (in.size() >= end + 4 + length) return in.substr(0, end + 4 + length);
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        // A close or an error before the answer is complete discards the part already read, so a
        // caller never takes a cut answer for a whole one.
        if (n <= 0) return {};
        in.append(buffer, static_cast<std::size_t>(n));
    }
}

// Returns the request line and headers only. The body is used just for its length, so that the
// caller can hold it back and send it later.
std::string appInfoRequest(const std::string& body, const std::string& boundary) {
    return "POST " + std::string(MarketLimits::kApiPath) +
           "getskininfonew HTTP/1.1\r\nHost: 127.0.0.1\r\nhash: " + std::string(MarketLimits::kDefaultSign) +
           "\r\npackage-name: com.test.test\r\nContent-Type: multipart/form-data; boundary=" + boundary +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
}

// Holds a request open between headers and body, stops the program at that point, and then sends
// the rest. The request must still get its full answer before the process ends with code 0.
TEST_F(MarketProcessTest, SigtermLetsTheRequestInFlightFinishAndStopsCleanly) {
    // Port 0 lets the system pick a free port, so tests do not collide; Port() tells which one it
    // was.
    MarketProcess market({"--listen", "127.0.0.1:0", "--db", db(), "--threads", "4"});
    const int port = market.Port();
    ASSERT_GT(port, 0);
    const std::string boundary = "b0undary";
    const std::string body = "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"ident\"\r\n\r\n-1\r\n--" + boundary +
                             "--\r\n";
    const int fd = connectTo(port);
    // The headers ask to go on; the service's "100 Continue" says it has taken the request up.
    std::string headers = appInfoRequest(body, boundary);
    // The headers end with a line break and an empty line. Inserting two characters before the end
    // puts the new header ahead of that empty line; appended after it, the text would count as
    // body.
    headers.insert(headers.size() - 2, "Expect: 100-continue\r\n");
    sendAll(fd, headers);
    const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    std::string interim(goOn.size(), '\0');
    // Reads exactly the 25 bytes of the interim answer. Left in the socket, they would be taken by
    // readAnswer for the final answer, as they end in an empty line and have no Content-Length.
    ASSERT_EQ(recv(fd, interim.data(), interim.size(), MSG_WAITALL), static_cast<ssize_t>(goOn.size()));
    ASSERT_EQ(interim, goOn);
    // The stop comes while the body is still on its way.
    market.Terminate();
    // The body must not leave before the program has noticed the signal. Otherwise the request
    // could finish first and the test would show nothing about stopping.
    ASSERT_TRUE(market.WaitForLine("stopping"));
    sendAll(fd, body);
    const std::string answer = readAnswer(fd);
    close(fd);
    EXPECT_NE(answer.find("HTTP/1.1 200"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"ident\":\""), std::string::npos) << answer;
    // Waiting for the exit comes before reading the lines, so that the last line printed is there
    // to check.
    EXPECT_EQ(market.Wait(), 0);
    const auto lines = market.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "quillmar-market: stopped");
    // The store was closed: no write-ahead log is left beside it.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "market.db-wal"));
}

// Starts the program twice with --seed on one store. The first start adds the samples; the second
// must find the store filled, add nothing and print nothing about samples.
TEST_F(MarketProcessTest, SeedFillsAnEmptyStoreOnce) {
    // Adds up the first page of categories 2 to 7 and reports an empty one. Category 1 is left out
    // because it shows an identity's own skins and the request comes from "-1".
    auto skinsListed = [](int port) {
        MarketTestClient client(port);
        std::size_t total = 0;
        for (int category = 2; category <= 7; ++category) {
            const auto list = client.Post("getskinlistnew", {{"id", std::to_string(category)},
                                                             {"page", "1"},
                                                             {"ident", "-1"},
                                                             {"size", "all"},
                                                             {"order", "view"}});
            const auto ids = MarketTestClient::Ids(list);
            EXPECT_FALSE(ids.empty()) << "category " << category << " is empty";
            total += ids.size();
        }
        return total;
    };
    std::size_t first = 0;
    {
        MarketProcess market({"--listen", "127.0.0.1:0", "--db", db(), "--seed"});
        const int port = market.Port();
        ASSERT_GT(port, 0);
        EXPECT_TRUE(market.WaitForLine("added 60 sample skins"));
        first = skinsListed(port);
        // Only first pages are counted, so the sum may be below the 60 skins added.
        EXPECT_GE(first, 55u);
        market.Terminate();
        EXPECT_EQ(market.Wait(), 0);
    }
    // The first process has exited by now, so this start meets the store as it was left on disk.
    MarketProcess again({"--listen", "127.0.0.1:0", "--db", db(), "--seed"});
    const int port = again.Port();
    ASSERT_GT(port, 0);
    EXPECT_EQ(skinsListed(port), first);
    again.Terminate();
    EXPECT_EQ(again.Wait(), 0);
    for (const std::string& line : again.Lines())
        EXPECT_EQ(line.find("sample skins"), std::string::npos) << line;
}

// Runs the program with arguments it must refuse while another instance keeps serving. The
// refusals must leave both that instance and the store with the newer version as they were.
TEST_F(MarketProcessTest, RefusalsEndTheProgramWithAMessage) {
    MarketProcess holder({"--listen", "127.0.0.1:0", "--db", db()});
    const int taken = holder.Port();
    ASSERT_GT(taken, 0);
    const std::string newer = "sqlite:" + (folder_.path() / "newer.db").string();
    {
        // The inner block closes this handle before the program opens the file. The version number
        // is written into an otherwise empty database.
        SQLite::Database file((folder_.path() / "newer.db").string(),
                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        file.exec("PRAGMA user_version = 7");
    }
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string line;
    };
    // Exit code 1 goes with a start that fails on its port or store, 2 with an option the program
    // does not know, and 0 with the help text. An empty line means that no message is checked.
    const Case cases[] = {
        {"a taken port",
         {"--listen", "127.0.0.1:" + std::to_string(taken), "--db", db()},
         1,
         "cannot listen"},
        {"a newer store", {"--listen", "127.0.0.1:0", "--db", newer}, 1, "newer than this build"},
        {"an unknown kind of store", {"--db", "mysql://x"}, 1, "sqlite:PATH or postgresql://"},
        {"an unknown option", {"--frobnicate"}, 2, "unknown option"},
        {"help", {"--help"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketProcess market(c.args);
        // These runs end by themselves, so the test waits for the exit without sending a signal
        // and looks for the message afterwards.
        EXPECT_EQ(market.Wait(), c.code);
        if (!c.line.empty()) {
            EXPECT_TRUE(market.WaitForLine(c.line));
        }
    }
    SQLite::Database file((folder_.path() / "newer.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(file.execAndGet("PRAGMA user_version").getInt(), 7) << "a newer store was changed";
    // The first instance still answers, although one refused start named both its port and its
    // store.
    EXPECT_EQ(MarketTestClient(taken).Post("getskininfonew", {{"ident", "-1"}}).code(), "200");
    holder.Terminate();
    EXPECT_EQ(holder.Wait(), 0);
}

TEST_F(MarketProcessTest, ServesHttpsWithACertificate) {
    const std::string cert = (folder_.path() / "cert.pem").string(),
                      key = (folder_.path() / "key.pem").string();
    // Makes a self-signed certificate whose alternative name is the address the client connects
    // to, which host verification needs. -nodes leaves the key without a passphrase, so the
    // program can load it unattended.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0)
        << "openssl (scripts/deps installs it) could not make a certificate";
    MarketProcess market(
        {"--listen", "127.0.0.1:0", "--db", db(), "--seed", "--tls-cert", cert, "--tls-key", key});
    const int port = market.Port();
    ASSERT_GT(port, 0);
    EXPECT_TRUE(market.WaitForLine("listening on https://"));
    httplib::SSLClient https("127.0.0.1", port);
    // A self-signed certificate is its own issuer, so naming it as the CA lets verification
    // succeed without touching the system's certificates.
    https.set_ca_cert_path(cert.c_str());
    https.enable_server_certificate_verification(true);
    // Name, content, file name and content type; the last two stay empty for plain form fields.
    httplib::MultipartFormDataItems form{{"id", "6", "", ""},
                                         {"page", "1", "", ""},
                                         {"ident", "-1", "", ""},
                                         {"size", "all", "", ""},
                                         {"order", "view", "", ""}};
    const auto answer = https.Post((std::string(MarketLimits::kApiPath) + "getskinlistnew").c_str(),
                                   MarketTestClient(port).ProtocolHeaders(), form);
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    const auto json = nlohmann::json::parse(answer->body);
    EXPECT_EQ(json.value("error_code", ""), "200");
    ASSERT_FALSE(json["list"].empty());
    const std::string url = json["list"][0].value("image_url", "");
    EXPECT_EQ(url.rfind("https://127.0.0.1:" + std::to_string(port) + "/skins/", 0), 0u) << url;
    const auto picture = https.Get(url.substr(url.find("/skins/")).c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // Plain HTTP on the same port gets no answer.
    EXPECT_EQ(MarketTestClient(port).Post("getskininfonew", {{"ident", "-1"}}).status, 0);
    market.Terminate();
    EXPECT_EQ(market.Wait(), 0);
}

// Two processes share one database while 50 clients report reactions to the same three skins at
// once. The totals must be exact and equal through both processes, which fails if an update is
// lost or a count is kept in one process. The test is skipped when no PostgreSQL cluster can be
// had.
TEST_F(MarketProcessTest, TwoProcessesOnOnePostgresCountEveryReactionExactly) {
    std::string why;
    PostgresTestCluster* cluster = PostgresTestCluster::Shared(why);
    if (!cluster) GTEST_SKIP() << why;
    const std::string url = cluster->NewDatabase();
    MarketProcess a({"--listen", "127.0.0.1:0", "--db", url, "--threads", "16", "--seed"});
    const int portA = a.Port();
    ASSERT_GT(portA, 0);
    // Starts after the first process has reported its port, and without --seed, so only one of the
    // two adds samples.
    MarketProcess b({"--listen", "127.0.0.1:0", "--db", url, "--threads", "16"});
    const int portB = b.Port();
    ASSERT_GT(portB, 0);
    const int ports[] = {portA, portB};

    MarketTestClient owner(portA);
    const std::string ownerIdent = owner.NewIdentity();
    std::vector<std::string> skins;
    for (const char* name : {"Shared One", "Shared Two", "Shared Three"}) {
        const auto answer = owner.Upload(ownerIdent, name);
        ASSERT_EQ(answer.code(), "200") << answer.body;
        skins.push_back(answer.json["data"].value("id", ""));
    }

    constexpr int kClients = 50;
    // The barrier opens when 50 threads have arrived, so its count must equal the number of
    // threads started; with fewer, they would wait forever.
    std::barrier start(kClients);
    // Each thread writes only its own element, so no lock is needed, and the main thread reads
    // them after the joins.
    std::vector<std::string> failures(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            // Even clients begin at the first process and odd ones at the second, then each
            // changes over. Both processes therefore carry load in both rounds.
            MarketTestClient first(ports[i % 2]), second(ports[(i + 1) % 2]);
            const std::string ident = first.NewIdentity();
            // Even clients add a favourite, 25 in total. Every third client dislikes: i = 0, 3,
            // ... 48, which makes 17.
            const int fav = i % 2 == 0 ? 1 : -1, dislike = i % 3 == 0 ? 1 : -1;
            std::vector<std::string> reports1, reports2;
            for (const std::string& id : skins) {
                reports1.push_back(MarketTestClient::Report(id, 2, fav, 1, dislike));
                // The second report repeats the like, which must not count twice, and adds one
                // download to the earlier two. -1 leaves a reaction alone and 0 takes it back: the
                // 9 clients with i divisible by 6 withdraw their dislike, leaving 17 - 9 = 8.
                reports2.push_back(MarketTestClient::Report(id, 1, -1, 1, i % 6 == 0 ? 0 : -1));
            }
            // Identities and reports are ready before this point, so what runs together afterwards
            // is the reporting itself.
            start.arrive_and_wait();
            // Each report through one process, the next through the other, all clients at once.
            const auto one = first.Detail(ident, skins[i % 3], MarketTestClient::Stat(reports1));
            const auto two = second.Detail(ident, skins[(i + 1) % 3], MarketTestClient::Stat(reports2));
            if (one.code() != "200" || two.code() != "200") failures[i] = one.body + " / " + two.body;
        });
    }
    for (std::thread& t : clients) t.join();
    for (int i = 0; i < kClients; ++i) EXPECT_EQ(failures[i], "") << "client " << i;

    // 50 likes, 25 collections, 8 dislikes kept (i % 3 == 0 but not i % 6 == 0), 3 downloads each.
    for (const int port : ports) {
        MarketTestClient reader(port);
        for (const std::string& id : skins) {
            const auto data = reader.Detail("-1", id).json["data"];
            EXPECT_EQ(data.value("like_count", ""), "50") << "skin " << id << " through " << port;
            EXPECT_EQ(data.value("fav_count", ""), "25") << "skin " << id << " through " << port;
            EXPECT_EQ(data.value("dislike_count", ""), "8") << "skin " << id << " through " << port;
            EXPECT_EQ(data.value("download_count", ""), "150") << "skin " << id << " through " << port;
        }
    }

    // An upload through one process is listed by the other.
    MarketTestClient uploader(portB), lister(portA);
    // The identity is made by the second process and later used at the first, so it too must live
    // in the shared database.
    const std::string uploaderIdent = uploader.NewIdentity();
    const auto uploaded = uploader.Upload(uploaderIdent, "Across Instances");
    ASSERT_EQ(uploaded.code(), "200") << uploaded.body;
    const std::string id = uploaded.json["data"].value("id", "");
    const auto newest = lister.Post(
        "getskinlistnew", {{"id", "2"}, {"page", "1"}, {"ident", "-1"}, {"size", "all"}, {"order", "time"}});
    ASSERT_FALSE(MarketTestClient::Ids(newest).empty());
    EXPECT_EQ(MarketTestClient::Ids(newest).front(), id);
    const auto mine = lister.Post(
        "getskinlistnew",
        {{"id", "1"}, {"page", "1"}, {"ident", uploaderIdent}, {"size", "all"}, {"order", "time"}});
    EXPECT_EQ(MarketTestClient::Ids(mine), std::vector<std::string>{id});
    const std::string path = uploaded.json["data"].value("image_url", "");
    // Takes only the path from the address and asks the first process for it, which must serve a
    // picture uploaded through the second.
    const auto picture = lister.Get(path.substr(path.find("/skins/")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);

    a.Terminate();
    b.Terminate();
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);
}

}  // namespace
