#pragma once

// A server on 127.0.0.1 that answers with bodies larger than a client wants, for the body cap tests.
// Every path answers GET and POST alike:
//   /sized/N/length   N body bytes announced by a Content-Length
//   /sized/N/chunked  N body bytes in chunks, no Content-Length
//   /sized/N/close    N body bytes ended by closing the connection, no Content-Length
//   /endless          chunks without end, until the client goes
//   /claims/N         a Content-Length of N, then not one body byte until the server stops
//   /stall/N          N body bytes in chunks, then nothing until the server stops
// The body is filler text, or the test's own bytes (SetBody) repeated and cut to length.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

#include "LocalServer.h"

class HostileServer {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    HostileServer() {
        Route(R"(/sized/(\d+)/(length|chunked|close))",
              [this](const httplib::Request& req, httplib::Response& res) {
                  Sized(std::stoull(req.matches[1]), req.matches[2], res);
              });
        Route("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](std::size_t offset, httplib::DataSink& sink) {
                                                 if (ending_) return false;
                                                 const std::string block = Bytes(offset, kChunkBytes);
                                                 return sink.write(block.data(), block.size());
                                             });
        });
        Route(R"(/claims/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            res.set_content_provider(std::stoull(req.matches[1]), "application/json",
                                     [this](std::size_t, std::size_t, httplib::DataSink&) {
                                         gates_.Wait("end");
                                         return false;
                                     });
        });
        Route(R"(/stall/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::size_t size = std::stoull(req.matches[1]);
            res.set_chunked_content_provider("application/json",
                                             [this, size](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset < size) {
                                                     const std::string block = Bytes(offset, size - offset);
                                                     return sink.write(block.data(), block.size());
                                                 }
                                                 gates_.Wait("end");
                                                 return false;
                                             });
        });
        // One answer per connection, so a body that ends with the connection ends at once.
        server_.http().set_keep_alive_max_count(1);
        server_.Start();
    }
    // Providers still waiting give up first, so the server can stop.
    ~HostileServer() {
        ending_ = true;
        gates_.OpenAll();
        server_.Stop();
    }

    std::string url(const std::string& path) const { return server_.url(path); }
    // The bytes the answers are made of (repeated and cut to each answer's length).
    void SetBody(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }

private:
    template <class Handler>
    void Route(const std::string& pattern, Handler handler) {
        server_.http().Get(pattern, handler);
        server_.http().Post(pattern, handler);
    }

    // `length` bytes of the body starting at `offset`.
    std::string Bytes(std::size_t offset, std::size_t length) {
        std::lock_guard lock(mutex_);
        std::string out;
        out.reserve(length);
        while (out.size() < length) {
            const std::size_t at = (offset + out.size()) % body_.size();
            out.append(body_, at, std::min(body_.size() - at, length - out.size()));
        }
        return out;
    }

    void Sized(std::size_t size, const std::string& framing, httplib::Response& res) {
        if (framing == "length") {
            res.set_content(Bytes(0, size), "application/octet-stream");
            return;
        }
        auto provider = [this, size](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= size) {
                sink.done();
                return true;
            }
            const std::string block = Bytes(offset, std::min(kChunkBytes, size - offset));
            return sink.write(block.data(), block.size());
        };
        if (framing == "chunked")
            res.set_chunked_content_provider("application/octet-stream", provider);
        else
            res.set_content_provider("application/octet-stream", provider);
    }

    std::mutex mutex_;
    std::string body_ = R"({"error_code":"200","filler":"0123456789abcdef"})";
    std::atomic<bool> ending_ = false;
    Gates gates_;
    LocalServer server_;
};
