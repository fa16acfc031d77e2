#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/ObjectRef.h"
#include "platform/texture/Texture2D.h"
#include "platform/web/MultipartFormSection.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebRequest.h"

// The one way the application sends web requests and loads pictures by URL, remote or local.
// A single object that survives scene changes; every request runs as a routine stepped once per
// frame on the main thread, and its callback comes on the main thread when it has finished.
// Nothing is parsed, retried, queued or cancelled here.
class NetWorkUtil : public Behaviour {
public:
    // (finished request)
    using Handler = std::function<void(const WebRequest&)>;
    // (finished request, handler, log text)
    using ResultCallback =
        std::function<void(const WebRequest&, const Handler&, const std::optional<std::string>&)>;
    // (texture or none); the receiver owns the texture.
    using TextureCallback = std::function<void(std::shared_ptr<Texture2D>)>;
    // Header names and values in the order they are applied; a missing value is sent empty.
    using HeaderTable = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr std::chrono::milliseconds kPostTimeout{15000};
    static constexpr std::chrono::milliseconds kTextureTimeout{5000};
    // The body caps by use: a market answer, and a skin picture (at most 128 x 128 pixels). A longer
    // answer ends the request as a failure while it arrives.
    static constexpr std::size_t kAnswerMaxBytes = 1024 * 1024;
    static constexpr std::size_t kPictureMaxBytes = 256 * 1024;

    // Calls the handler (when given) with the finished request; the log text is ignored.
    static const ResultCallback commonUWRBack;

    // The single instance, made on first use on a new object kept across scene loads.
    static NetWorkUtil* Instance();

    // Multipart POST of `form` to serverURL, its answer capped at kAnswerMaxBytes. The sections move
    // into the request, leaving the caller's list empty. actionResult (when given) runs after the
    // request finished, whatever the outcome, with the request, `a` and no log text.
    void Post(const std::string& serverURL, std::vector<MultipartFormSection>& form,
              ResultCallback actionResult, Handler a = {}, const HeaderTable& headerTable = {},
              const std::string& extraLogStr = {});

    // GET of a picture decoded into a readable texture, its file capped at kPictureMaxBytes; local
    // paths load through file URLs.
    // actionResult (when given) is always called: with the texture, or none after a failure.
    void GetTexture(const std::string& url, TextureCallback actionResult);

    // Sets every header of the table on the request, in table order.
    static void TraverseHeaderTbl(WebRequest& uwr, const HeaderTable& headerTbl);

    // The URL a picture request uses for a local path: a path with one of the known prefixes, or any
    // other absolute path, becomes "file://" + the path. Characters that would change the meaning
    // of a URL ("%", "#", "?", spaces and the like) are percent-encoded so that the URL names
    // exactly that file. Returns nullopt when the url is to be used unchanged.
    static std::optional<std::string> LocalFileUrl(const std::string& url);

    // Time-outs of later requests; the defaults are kPostTimeout and kTextureTimeout.
    void SetTimeouts(std::chrono::milliseconds post, std::chrono::milliseconds texture);
    std::chrono::milliseconds postTimeout() const { return postTimeout_; }
    std::chrono::milliseconds textureTimeout() const { return textureTimeout_; }
    // Requests sent and not yet finished.
    std::size_t inFlight() const { return client_.inFlight(); }

protected:
    void Update() override;

private:
    Coroutine PostRoutine(std::shared_ptr<WebRequest> request, ResultCallback actionResult, Handler a);
    Coroutine GetTextureRoutine(std::shared_ptr<WebRequest> request, TextureCallback actionResult);

    static ObjectRef<NetWorkUtil> instance;

    WebClient client_;
    std::chrono::milliseconds postTimeout_ = kPostTimeout;
    std::chrono::milliseconds textureTimeout_ = kTextureTimeout;
};
