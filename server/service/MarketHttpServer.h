#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "service/MarketOptions.h"
#include "service/MarketService.h"
#include "service/MarketStore.h"
#include "service/RequestLog.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The service on HTTP (or HTTPS with a certificate): the protocol's endpoints as POSTs under the API
// path, the skin pictures as GETs with immutable cache headers, and a JSON answer for everything
// else: unknown endpoints, wrong methods, bodies over 1 MiB and malformed requests. A sender slower
// than the read time-out loses its connection.
class MarketHttpServer {
public:
    MarketHttpServer(MarketStore& store, MarketOptions options, RequestLog& log);
    ~MarketHttpServer();

    // Binds the listening socket and returns its port (the free one picked for port 0). Throws
    // std::runtime_error with a message for the operator when it cannot.
    int Bind();
    // Serves until Stop(); the requests in flight finish before it returns.
    void Serve();
    // Safe from any thread, also before Serve() runs.
    void Stop();

    MarketService& service() { return *service_; }

private:
    void routes();
    void api(const httplib::Request& req, httplib::Response& res);
    void picture(const httplib::Request& req, httplib::Response& res);
    void logLine(const httplib::Request& req, const httplib::Response& res);
    // When the current request of the calling request thread began; a thread serves one request at
    // a time, so its own slot needs no lock.
    static std::optional<std::chrono::steady_clock::time_point>& requestStart();

    MarketStore& store_;
    MarketOptions options_;
    RequestLog& log_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<MarketService> service_;
    int listenSocket_ = -1;
    // Stop() and Serve() may race; each sees the other's flag (see Stop).
    std::atomic<bool> stopping_{false}, serveEntered_{false}, serveDone_{false};
};
