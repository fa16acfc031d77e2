#pragma once

// A market peer on 127.0.0.1 for the protocol tests: it serves every endpoint under the market's
// path part, records each request as it arrived (path, multipart parts in order, headers) and answers
// with the canned answer the test set for the endpoint. An endpoint can be held until the test lets
// its answers go, one request at a time, in the order they arrived.

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "../platform/web/LocalServer.h"

struct ReceivedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct ReceivedRequest {
    std::string endpoint;
    std::vector<ReceivedPart> parts;
    httplib::Headers headers;

    // The parts' names and contents in the order they arrived.
    std::vector<std::pair<std::string, std::string>> fields() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ReceivedPart& part : parts) out.emplace_back(part.name, part.content);
        return out;
    }
    std::string header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? "(none)" : it->second;
    }
    std::size_t headerCount(const std::string& name) const { return headers.count(name); }
};

struct CannedAnswer {
    std::string body;
    int status = 200;
};

class MarketTestServer {
public:
    static constexpr const char* kPath = "/api/web/index.php/skinservice/";

    MarketTestServer() {
        server_.http().Post(std::string(kPath) + R"(([a-z]+))",
                            [this](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& reader) { Serve(req, res, reader); });
        server_.Start();
    }
    ~MarketTestServer() {
        gates_.OpenAll();
        server_.Stop();
    }

    // The base address the client is configured with.
    std::string base() const { return server_.url(kPath); }
    int port() const { return server_.port(); }

    void Answer(const std::string& endpoint, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        answers_[endpoint] = {std::move(body), status};
    }
    // The requests of an endpoint (the nth request counts from 1) wait until Release(endpoint, n).
    void Hold(const std::string& endpoint) {
        std::lock_guard lock(mutex_);
        held_[endpoint] = true;
    }
    void Release(const std::string& endpoint, int nth) { gates_.Open(endpoint + "#" + std::to_string(nth)); }
    // A held answer of the nth request of the endpoint, set before it is released.
    void AnswerNth(const std::string& endpoint, int nth, std::string body) {
        std::lock_guard lock(mutex_);
        nthAnswers_[endpoint + "#" + std::to_string(nth)] = {std::move(body), 200};
    }

    std::vector<ReceivedRequest> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return received_.size();
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        ReceivedRequest request;
        request.endpoint = req.matches[1];
        request.headers = req.headers;
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    request.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    request.parts.back().content.append(data, length);
                    return true;
                });
        }
        std::string key;
        bool held = false;
        CannedAnswer answer;
        {
            std::lock_guard lock(mutex_);
            const int nth = ++counts_[request.endpoint];
            key = request.endpoint + "#" + std::to_string(nth);
            held = held_[request.endpoint];
            received_.push_back(std::move(request));
            answer = answers_[req.matches[1]];
        }
        if (held) gates_.Wait(key);
        {
            std::lock_guard lock(mutex_);
            if (const auto it = nthAnswers_.find(key); it != nthAnswers_.end()) answer = it->second;
        }
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    }

    std::mutex mutex_;
    std::map<std::string, CannedAnswer> answers_;
    std::map<std::string, CannedAnswer> nthAnswers_;
    std::map<std::string, bool> held_;
    std::map<std::string, int> counts_;
    std::vector<ReceivedRequest> received_;
    Gates gates_;
    LocalServer server_;
};
