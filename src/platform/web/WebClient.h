#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/WebRequest.h"

// Runs web requests over one libcurl multi handle without threads and without ever blocking:
// Send() starts a request, Step() (once per frame, on the main thread) moves every transfer on as
// far as it can without waiting and calls the completion of each request that finished, in the
// order in which they finished. Any number of requests may be in flight.
//
// A request's body cap (WebRequest::setMaxBodyBytes) is kept while the answer arrives; a failed
// request gives back the memory of its body.
//
// Certificates are always checked (peer and host name). SetExtraCaFile adds one more trusted
// CA certificate file to the system's bundle for the requests sent afterwards.
class WebClient {
public:
    using Completion = std::function<void(WebRequest&)>;

    // The most answer bytes one receive hands to a request: a request with a body cap stops after
    // at most the cap and one such chunk have arrived.
    static constexpr std::size_t kReceiveChunkBytes = 16 * 1024;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The request is finished by a later Step(), never inside Send, even when it cannot start.
    // A request is sent once: sending it again (here or on another client) is ignored.
    void Send(std::shared_ptr<WebRequest> request, Completion onDone = {});
    void Step();
    // Requests sent and not yet called back.
    std::size_t inFlight() const;

    // A PEM file of CA certificates trusted in addition to the system's; empty for none.
    static void SetExtraCaFile(std::string path);
    static const std::string& extraCaFile();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
