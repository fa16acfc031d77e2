#include "service/MarketHttpServer.h"

#include <httplib.h>

#include <stdexcept>

#include "service/MarketLimits.h"

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

std::string apiPattern() {
    std::string path(MarketLimits::kApiPath);
    std::string escaped;
    for (char c : path) {
        if (c == '.') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The message of an answer that no handler wrote: the HTTP status says what went wrong.
std::string_view statusMessage(int status) {
    switch (status) {
        case 400:
            return "The request is malformed";
        case 404:
            return "Unknown endpoint";
        case 405:
            return "Wrong method for this address";
        case 408:
            return "The request took too long to arrive";
        case 413:
            return "The request body is larger than 1 MiB";
        case 414:
            return "The request line is too long";
        default:
            return status >= 500 ? "The market cannot answer right now" : "The request cannot be answered";
    }
}

void setJson(httplib::Response& res, int status, const MarketService::Json& answer) {
    res.status = status;
    res.set_content(answer.dump(), kJson);
}

// The error_code of one of our JSON answers; it is the first field, so a look at the start finds it.
std::string errorCodeOf(const httplib::Response& res) {
    static constexpr std::string_view kKey = "{\"error_code\":\"";
    const std::string& body = res.body;
    if (body.compare(0, kKey.size(), kKey) != 0) return std::to_string(res.status);
    const std::size_t end = body.find('"', kKey.size());
    return end == std::string::npos ? std::to_string(res.status)
                                    : body.substr(kKey.size(), end - kKey.size());
}

MarketRequest formOf(const httplib::Request& req) {
    MarketRequest r;
    for (const auto& [name, part] : req.files) {
        if (part.filename.empty())
            r.fields.emplace(name, part.content);
        else
            r.files.emplace(name, MarketRequest::File{part.filename, part.content_type, part.content});
    }
    for (const auto& [name, value] : req.params) r.fields.emplace(name, value);
    if (req.has_header("hash")) r.hashHeader = req.get_header_value("hash");
    if (req.has_header("package-name")) r.packageName = req.get_header_value("package-name");
    return r;
}

}  // namespace

MarketHttpServer::MarketHttpServer(MarketStore& store, MarketOptions options, RequestLog& log)
    : store_(store), options_(std::move(options)), log_(log) {
    if (options_.tlsCert.empty()) {
        http_ = std::make_unique<httplib::Server>();
    } else {
        auto tls = std::make_unique<httplib::SSLServer>(options_.tlsCert.c_str(), options_.tlsKey.c_str());
        if (!tls->is_valid())
            throw std::runtime_error("cannot use the TLS certificate " + options_.tlsCert + " with its key");
        http_ = std::move(tls);
    }
    const std::size_t threads = static_cast<std::size_t>(options_.threads);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Address reuse for quick restarts, but no port sharing: a second program on a taken port must
    // fail to bind instead of silently splitting the traffic.
    http_->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof yes);
        listenSocket_ = sock;
    });
    // Headers and body go out in separate writes; without this, delayed acknowledgements add ~40 ms.
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(MarketLimits::kMaxBodyBytes);
    http_->set_read_timeout(options_.readTimeoutSeconds, 0);
    http_->set_write_timeout(10, 0);
    // An idle kept-alive connection holds a request thread, and a stop, this long at most.
    http_->set_keep_alive_timeout(2);
    http_->set_keep_alive_max_count(100000);
    routes();
}

MarketHttpServer::~MarketHttpServer() = default;

void MarketHttpServer::routes() {
    const std::string apiPath = apiPattern();
    const std::string pictures(MarketLimits::kPicturePath);
    http_->Post(apiPath + "([A-Za-z0-9_]+)",
                [this](const httplib::Request& req, httplib::Response& res) { api(req, res); });
    http_->Get(pictures + "([A-Za-z0-9_-]{1,64})\\.png",
               [this](const httplib::Request& req, httplib::Response& res) { picture(req, res); });
    const auto wrongMethod = [](const char* allow) {
        return [allow](const httplib::Request&, httplib::Response& res) {
            res.status = 405;
            res.set_header("Allow", allow);
        };
    };
    const std::string anyApi = apiPath + ".*", anyPicture = pictures + ".*";
    http_->Get(anyApi, wrongMethod("POST"));
    http_->Put(anyApi, wrongMethod("POST"));
    http_->Delete(anyApi, wrongMethod("POST"));
    http_->Patch(anyApi, wrongMethod("POST"));
    http_->Post(anyPicture, wrongMethod("GET, HEAD"));
    http_->Put(anyPicture, wrongMethod("GET, HEAD"));
    http_->Delete(anyPicture, wrongMethod("GET, HEAD"));
    http_->Patch(anyPicture, wrongMethod("GET, HEAD"));
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        setJson(res, res.status,
                MarketService::Answer(std::to_string(res.status), statusMessage(res.status)));
    });
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        setJson(res, 500, MarketService::Answer("500", statusMessage(500)));
    });
    http_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart() = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http_->set_logger(
        [this](const httplib::Request& req, const httplib::Response& res) { logLine(req, res); });
}

void MarketHttpServer::api(const httplib::Request& req, httplib::Response& res) {
    const std::string endpoint = req.matches[1];
    if (!service_->HasEndpoint(endpoint)) {
        setJson(res, 404, MarketService::Answer("404", "Unknown endpoint"));
        return;
    }
    // Protocol answers travel as HTTP 200: the client reads the outcome from error_code alone.
    setJson(res, 200, service_->Handle(endpoint, formOf(req)));
}

void MarketHttpServer::picture(const httplib::Request& req, httplib::Response& res) {
    const auto stored = store_.Picture(req.matches[1]);
    if (!stored) {
        setJson(res, 404, MarketService::Answer("404", "No such picture"));
        return;
    }
    // A picture never changes after upload, so any cache may keep it for good.
    res.set_header("ETag", stored->etag);
    res.set_header("Cache-Control", "public, max-age=31536000, immutable");
    if (req.get_header_value("If-None-Match") == stored->etag) {
        res.status = 304;
        return;
    }
    res.status = 200;
    res.set_content(reinterpret_cast<const char*>(stored->png.data()), stored->png.size(), "image/png");
}

std::optional<std::chrono::steady_clock::time_point>& MarketHttpServer::requestStart() {
    thread_local std::optional<std::chrono::steady_clock::time_point> start;
    return start;
}

void MarketHttpServer::logLine(const httplib::Request& req, const httplib::Response& res) {
    std::chrono::duration<double, std::milli> elapsed(-1);
    if (auto& start = requestStart()) {
        elapsed = std::chrono::steady_clock::now() - *start;
        start.reset();
    }
    const std::string_view path = req.path, api = MarketLimits::kApiPath;
    const bool isApi = path.substr(0, api.size()) == api;
    const bool isPicture = path.substr(0, MarketLimits::kPicturePath.size()) == MarketLimits::kPicturePath;
    std::string endpoint = "-";
    if (isApi) {
        // Only known names go into the log; anything else a client sent stays out of it.
        const std::string name(path.substr(api.size()));
        endpoint = service_ && service_->HasEndpoint(name) ? name : "unknown";
    } else if (isPicture) {
        endpoint = "skins";  // the key is a secret of private skins: never logged
    }
    const std::string status = isApi && res.status == 200 ? errorCodeOf(res) : std::to_string(res.status);
    log_.Request(req.method, endpoint, status, elapsed);
}

int MarketHttpServer::Bind() {
    int port = options_.listenPort;
    if (port == 0) {
        port = http_->bind_to_any_port(options_.listenHost);
        if (port < 0) port = 0;
    } else if (!http_->bind_to_port(options_.listenHost, port)) {
        port = 0;
    }
    if (port == 0) {
        throw std::runtime_error("cannot listen on " + options_.listenHost + ":" +
                                 std::to_string(options_.listenPort) +
                                 " (the port is taken or the address is wrong)");
    }
    options_.listenPort = port;
    // The HTTP library listens with a backlog of 5: a burst of new connections would lose SYNs and
    // wait a second for the retry. Listening again on the bound socket widens the queue.
    if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
    service_ = std::make_unique<MarketService>(store_, options_.sign, options_.PictureBase());
    return port;
}

void MarketHttpServer::Serve() {
    serveEntered_ = true;
    if (!stopping_) http_->listen_after_bind();
    serveDone_ = true;
}

void MarketHttpServer::Stop() {
    // Either Serve() sees stopping_ and never listens, or this sees serveEntered_ and waits until the
    // server runs (or Serve() has returned) to stop it: a stop asked early is never lost.
    stopping_ = true;
    if (!serveEntered_) return;
    while (!http_->is_running() && !serveDone_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
}
