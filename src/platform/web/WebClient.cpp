/*
 * Runs web requests side by side on one libcurl multi handle that advances only when Step is
 * called. Send wraps a request in a Transfer, which owns the easy handle and the data libcurl
 * points into, and configures it. During Step, appendBody gathers the answer in the request,
 * finish turns libcurl's code and the HTTP status into a result, and the callbacks run last. A
 * request that cannot start waits in a list, so its callback also comes from Step and not from
 * inside Send. The extra CA path is shared by all clients.
 */
#include "platform/web/WebClient.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/runtime/Debug.h"
#include "platform/runtime/SafeCall.h"
#include "platform/texture/PngCodec.h"

namespace {

constexpr long kMaxRedirects = 10;
// Redirects never leave http(s): a remote answer must not point a request at a local file.
constexpr const char* kRemoteProtocols = "http,https";
constexpr const char* kPictureProtocols = "http,https,file";

// A function-local static is built on first use, so the path can be set during static
// initialization too.
std::string& extraCaPath() {
    static std::string path;
    return path;
}

// The static's initializer runs once per process, however many clients are made.
void initCurlOnce() {
    static const bool initialized = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialized;
}

// An empty file counts as read and leaves `out` empty, so callers that need content must test for
// that as well. If the file cannot be opened, `out` is untouched.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

// The system bundle that libcurl would use, followed by the extra file. With CURLOPT_CAINFO_BLOB
// set, libcurl reads the blob instead of its default bundle, so both have to be in it.
std::shared_ptr<const std::string> buildCaBundle(const std::string& extraPath) {
    std::string extra;
    if (!readFile(extraPath, extra) || extra.empty()) {
        Debug::LogWarning("WebClient: cannot read the extra CA file " + extraPath);
        return nullptr;
    }
    std::string bundle;
    // The handle is made only to ask libcurl for its default bundle path. If there is none, or it
    // cannot be read, the result holds the extra certificates alone.
    if (CURL* probe = curl_easy_init()) {
        char* defaultCa = nullptr;
        if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &defaultCa) == CURLE_OK && defaultCa != nullptr) {
            readFile(defaultCa, bundle);
        }
        curl_easy_cleanup(probe);
    }
    // Without the line break, the last END line of the default bundle and the first BEGIN line of
    // the extra file would run together and break the PEM text.
    if (!bundle.empty() && bundle.back() != '\n') bundle.push_back('\n');
    bundle += extra;
    return std::make_shared<const std::string>(std::move(bundle));
}

// Pictures arrive as readable 32-bit RGBA textures whatever the PNG's colour type.
std::shared_ptr<Texture2D> decodePicture(const std::vector<std::uint8_t>& bytes, const PngLimits& limits,
                                         std::string& error) {
    PngDecodeResult decoded = PngCodec::Decode(bytes, limits);
    if (!decoded.ok()) {
        error = decoded.error;
        return nullptr;
    }
    // A texture already in RGBA32 is passed on as it is; other formats are expanded pixel by pixel
    // into a new one.
    if (decoded.texture->format() == TextureFormat::RGBA32) return std::move(decoded.texture);
    auto rgba = std::make_shared<Texture2D>(decoded.texture->width(), decoded.texture->height());
    rgba->SetPixels32(decoded.texture->GetPixels32());
    return rgba;
}

// For example, a header X-Tag with value 5 gives "X-Tag: 5", and with an empty value "X-Tag;".
std::string headerLine(const std::pair<std::string, std::string>& header) {
    // "Name;" is libcurl's way to send a header with an empty value ("Name:" would remove it).
    if (header.second.empty()) return header.first + ";";
    return header.first + ": " + header.second;
}

}  // namespace

struct WebClient::Impl {
    // Lives behind a unique_ptr and must keep its address: libcurl holds raw pointers to it and to
    // errorBuffer for as long as the easy handle exists.
    struct Transfer {
        std::shared_ptr<WebRequest> request;
        Completion onDone;
        CURL* easy = nullptr;
        curl_mime* mime = nullptr;
        curl_slist* headers = nullptr;
        // This transfer's own share of the certificates. libcurl reads them in place, so they must
        // outlive the easy handle even if the client builds a new bundle meanwhile.
        std::shared_ptr<const std::string> caBundle;
        bool bodyTooLong = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};

        // The easy handle goes first because it still refers to the form and the header list.
        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (mime) curl_mime_free(mime);
            if (headers) curl_slist_free_all(headers);
        }
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    // Requests that could not start; they are reported by the next Step, ahead of the others.
    std::vector<std::unique_ptr<Transfer>> failedToStart;
    // The path caBundle was built from; a different path triggers a rebuild.
    std::string caBundlePath;
    std::shared_ptr<const std::string> caBundle;
    bool stepping = false;

    // libcurl's write callback. A limit of 0 means no cap. Comparing with the room left avoids
    // overflow in a sum: with a limit of 1000 and 900 bytes held, a chunk of 100 is taken and one
    // of 200 is refused whole. receivedBytes_ counts the refused chunk too.
    static size_t appendBody(char* data, size_t size, size_t count, void* userData) {
        auto* t = static_cast<Transfer*>(userData);
        const size_t bytes = size * count;
        WebRequest& r = *t->request;
        r.receivedBytes_ += bytes;
        std::vector<std::uint8_t>& body = r.body();
        const std::size_t limit = r.maxBodyBytes();
        if (limit != 0 && bytes > limit - body.size()) {
            t->bodyTooLong = true;
            return 0;  // ends the transfer with a write error
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }

    std::shared_ptr<const std::string> currentCaBundle() {
        const std::string& path = extraCaPath();
        if (path.empty()) return nullptr;
        // The file is read once per path. A failed build is remembered as null, so its warning is
        // not repeated for every request.
        if (path != caBundlePath) {
            caBundlePath = path;
            caBundle = buildCaBundle(path);
        }
        return caBundle;
    }

    bool addForm(Transfer& t) {
        t.mime = curl_mime_init(t.easy);
        if (!t.mime) return false;
        for (const MultipartFormSection& section : t.request->form()) {
            curl_mimepart* part = curl_mime_addpart(t.mime);
            if (!part) return false;
            const auto& data = section.sectionData();
            curl_mime_name(part, section.sectionName().c_str());
            // The size is passed explicitly, so zero bytes inside the data survive. libcurl copies
            // the data into the part.
            curl_mime_data(part, reinterpret_cast<const char*>(data.data()), data.size());
            // A text field gets no file name, which is what makes the receiver treat it as a plain
            // value.
            if (!section.isFile()) continue;
            curl_mime_filename(part, section.fileName().c_str());
            if (!section.contentType().empty()) curl_mime_type(part, section.contentType().c_str());
        }
        return curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime) == CURLE_OK;
    }

    bool addHeaders(Transfer& t) {
        // libcurl would otherwise ask for "100-continue" on large bodies and wait for the answer.
        if (t.request->kind() == WebRequest::Kind::PostMultipart) {
            t.headers = curl_slist_append(t.headers, "Expect:");
        }
        for (const auto& header : t.request->requestHeaders()) {
            // A failed append returns null and leaves the old list intact, so the result is
            // checked before it replaces t.headers; otherwise the destructor would lose the list.
            curl_slist* next = curl_slist_append(t.headers, headerLine(header).c_str());
            if (!next) return false;
            t.headers = next;
        }
        return !t.headers || curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK;
    }

    // Stops at the first option that fails, and Send then reports the request as not started. The
    // Transfer must already be at its final address, since pointers to it are stored here.
    bool configure(Transfer& t) {
        const WebRequest& r = *t.request;
        CURL* e = t.easy;
        const bool picture = r.kind() == WebRequest::Kind::GetTexture;
        bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
        // Only a picture request may name a local file.
        ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR,
                                    picture ? kPictureProtocols : kRemoteProtocols) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kRemoteProtocols) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        // Keeps libcurl from using signals for timeouts, which would disturb a process with
        // several threads.
        ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        // Covers the whole transfer, from connecting to the last byte; 0 means no limit.
        ok =
            ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout().count())) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(kReceiveChunkBytes)) == CURLE_OK;
        // An announced Content-Length above the cap fails the transfer before its body is read.
        if (r.maxBodyBytes() != 0) {
            // An answer that announces no length is still held to the cap by appendBody.
            ok = ok && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                                        static_cast<curl_off_t>(r.maxBodyBytes())) == CURLE_OK;
        }
        ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
        if (ok && (t.caBundle = currentCaBundle())) {
            // NOCOPY makes libcurl keep the pointer instead of duplicating the bundle for each
            // request; t.caBundle keeps those bytes alive.
            curl_blob blob{const_cast<char*>(t.caBundle->data()), t.caBundle->size(), CURL_BLOB_NOCOPY};
            ok = curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob) == CURLE_OK;
        }
        if (ok && r.kind() == WebRequest::Kind::PostMultipart) ok = addForm(t);
        return ok && addHeaders(t);
    }

    static void finish(Transfer& t, CURLcode code) {
        WebRequest& r = *t.request;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Tested before the general error case: a chunk refused by appendBody ends as a write
        // error and would otherwise be reported as a connection failure.
        if (t.bodyTooLong || code == CURLE_FILESIZE_EXCEEDED) {
            return r.Fail(WebRequestResult::DataProcessingError, status, "The answer is longer than allowed");
        }
        if (code == CURLE_OPERATION_TIMEDOUT)
            return r.Fail(WebRequestResult::ConnectionError, status, "Request timeout");
        if (code != CURLE_OK) {
            // The error buffer has the more specific text but may stay empty, in which case the
            // general text for the code is used.
            std::string detail = t.errorBuffer[0] != '\0' ? t.errorBuffer : curl_easy_strerror(code);
            return r.Fail(WebRequestResult::ConnectionError, status, std::move(detail));
        }
        // To libcurl a 404 is a completed transfer with CURLE_OK, so the status is judged here:
        // 399 passes, 400 does not. A local file has status 0 and passes.
        if (status >= 400) {
            return r.Finish(WebRequestResult::ProtocolError, status, "HTTP error " + std::to_string(status));
        }
        if (r.kind() != WebRequest::Kind::GetTexture) return r.Finish(WebRequestResult::Success, status, {});
        std::string decodeError;
        // Decoding happens inside Step, on the thread that calls it.
        r.texture_ = decodePicture(r.downloadedBytes(), r.pictureLimits(), decodeError);
        if (!r.texture_) {
            return r.Fail(WebRequestResult::DataProcessingError, status, "Not a PNG picture: " + decodeError);
        }
        r.Finish(WebRequestResult::Success, status, {});
    }

    static void callBack(Transfer& t) {
        if (!t.onDone) return;
        SafeCall("web request callback", [&t] { t.onDone(*t.request); });
    }
};

WebClient::WebClient() : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
}

WebClient::~WebClient() {
    // Each easy handle has to leave the multi handle before either is cleaned up. The requests are
    // marked as failed, but their callbacks are not called.
    for (auto& t : impl_->running) {
        curl_multi_remove_handle(impl_->multi, t->easy);
        t->request->Fail(WebRequestResult::ConnectionError, 0, "Request aborted");
    }
    impl_->running.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void WebClient::Send(std::shared_ptr<WebRequest> request, Completion onDone) {
    if (!request) return;
    // The mark is not cleared after a failure, so a retry needs a new request object.
    if (request->sent_) {
        Debug::LogWarning("WebClient: a request is sent once; the second send is ignored: " + request->url());
        return;
    }
    request->sent_ = true;
    auto t = std::make_unique<Impl::Transfer>();
    t->request = std::move(request);
    t->onDone = std::move(onDone);
    t->easy = curl_easy_init();
    // The order matters: both handles are checked for null before configure and the multi handle
    // use them.
    const bool started = impl_->multi && t->easy && impl_->configure(*t) &&
                         curl_multi_add_handle(impl_->multi, t->easy) == CURLM_OK;
    if (!started) {
        t->request->Fail(WebRequestResult::ConnectionError, 0, "The request could not be started");
        impl_->failedToStart.push_back(std::move(t));
        return;
    }
    impl_->running.push_back(std::move(t));
}

void WebClient::Step() {
    if (impl_->stepping || !impl_->multi) return;
    impl_->stepping = true;
    // Taking the list over puts these callbacks ahead of those for transfers finishing now. The
    // clear gives the moved-from vector a definite empty state.
    std::vector<std::unique_ptr<Impl::Transfer>> done = std::move(impl_->failedToStart);
    impl_->failedToStart.clear();
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Impl::Transfer* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // Read before the handle is removed, because the message is no longer valid after
        // curl_multi_remove_handle.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(impl_->multi, message->easy_handle);
        for (auto it = impl_->running.begin(); it != impl_->running.end(); ++it) {
            if (it->get() != finished) continue;
            Impl::finish(**it, code);
            // Moving the Transfer to `done` keeps it alive for its callback. The erase invalidates
            // the iterator, hence the break.
            done.push_back(std::move(*it));
            impl_->running.erase(it);
            break;
        }
    }
    // Callbacks run last, so one may Send new requests (they start in the next Step).
    impl_->stepping = false;
    // `done` is local, so a callback that sends a request changes only the client's own lists and
    // not the one being walked.
    for (auto& t : done) Impl::callBack(*t);
}

// A finished request has already left this count when its callback runs.
std::size_t WebClient::inFlight() const {
    return impl_->running.size() + impl_->failedToStart.size();
}

// Takes effect for requests sent from now on; running ones keep the bundle they started with. An
// empty path turns the extra file off.
void WebClient::SetExtraCaFile(std::string path) {
    extraCaPath() = std::move(path);
}

const std::string& WebClient::extraCaFile() {
    return extraCaPath();
}
