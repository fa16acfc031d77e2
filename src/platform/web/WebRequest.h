#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/texture/PngLimits.h"
#include "platform/texture/Texture2D.h"
#include "platform/web/MultipartFormSection.h"

enum class WebRequestResult {
    InProgress,
    Success,
    // No answer: unreachable host, refused or dropped connection, TLS failure, time-out, bad URL.
    ConnectionError,
    // The server answered with an HTTP error status (400 and above).
    ProtocolError,
    // The answer arrived but could not be used (a picture request whose body is not a picture).
    DataProcessingError,
};

// One web request: what to send, and once a WebClient has finished it, what came back.
// Made by the factories below, configured, then handed to WebClient::Send.
class WebRequest {
public:
    enum class Kind { Get, PostMultipart, GetTexture };

    // A GET over http or https; the body is kept in memory.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST of a multipart/form-data body over http or https.
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartFormSection> form);
    // A GET over http, https or file whose body is decoded as a PNG into a readable RGBA texture.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    // Percent-encodes every byte of a local path except unreserved characters and "/", so that
    // "file://" + the result names exactly that file even when it holds spaces, "#", "?" or "%".
    static std::string EscapePath(std::string_view path);

    Kind kind() const { return kind_; }
    const std::string& url() const { return url_; }
    const std::vector<MultipartFormSection>& form() const { return form_; }

    // Sets (or replaces) a header; an empty value sends the header with an empty value. A name that
    // is not an HTTP token, or a value holding CR, LF or NUL, is refused (false, nothing set), so
    // no text can smuggle further header lines into the request.
    bool SetRequestHeader(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

    // The whole request, connection included, must finish within this time; zero means no limit.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    // A longer answer body ends the request as a DataProcessingError, and it is judged while the
    // answer arrives: a Content-Length above the cap fails the request before any body byte is
    // taken, and a body without one is stopped as soon as it passes the cap. Zero means no limit.
    // Picture requests start with the largest file the PNG decoder accepts.
    void setMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
    std::size_t maxBodyBytes() const { return maxBodyBytes_; }

    // What the picture of a GetTexture request may be (PngLimits::Skin() for a skin picture); the
    // general limits until set. The header is judged before any pixel memory is allocated, and a
    // body cap above the limits' file size comes down to it.
    void setPictureLimits(PngLimits limits);
    const PngLimits& pictureLimits() const { return pictureLimits_; }

    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    // The HTTP status; 0 when no HTTP answer came (and for file URLs).
    long responseCode() const { return responseCode_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& downloadedBytes() const { return body_; }
    // Answer body bytes that reached the request, those refused for passing the cap included.
    std::size_t receivedBytes() const { return receivedBytes_; }
    // Memory the request holds for the answer body; zero after any failure but an HTTP error
    // status, whose answer is kept.
    std::size_t heldBytes() const { return body_.capacity(); }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    // The decoded picture of a successful GetTexture request, else null.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    friend class WebClient;

    WebRequest(Kind kind, std::string url) : kind_(kind), url_(std::move(url)) {}

    void Finish(WebRequestResult result, long responseCode, std::string error);
    // Finishes as a failure and gives back the memory of the body received so far.
    void Fail(WebRequestResult result, long responseCode, std::string error);
    std::vector<std::uint8_t>& body() { return body_; }

    Kind kind_;
    std::string url_;
    std::vector<MultipartFormSection> form_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::chrono::milliseconds timeout_{0};
    std::size_t maxBodyBytes_ = 0;
    PngLimits pictureLimits_;
    bool sent_ = false;

    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::vector<std::uint8_t> body_;
    std::size_t receivedBytes_ = 0;
    std::shared_ptr<Texture2D> texture_;
};
