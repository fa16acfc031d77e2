/*
 * Runs web requests as coroutines on one persistent object. Post and GetTexture prepare a request
 * with its time-out and body cap, then start a routine that gives it to client_ and waits until it
 * is done before calling back. Update steps that same client every frame, so the waiting routines
 * depend on this object staying alive and updated.
 */
#include "market/NetWorkUtil.h"

#include <array>
#include <string_view>

#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"

namespace {

// Where the platforms keep an application's own files.
constexpr std::array<std::string_view, 5> kLocalPathPrefixes = {"/storage/emulated/0", "data/data/", "/Users",
                                                                "/var", "/data"};

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of failing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Of the listed prefixes only "data/data/" lacks a leading slash, so it is the one the final test
// would not catch by itself.
bool isLocalPath(std::string_view url) {
    for (std::string_view prefix : kLocalPathPrefixes) {
        if (startsWith(url, prefix)) return true;
    }
    // Any other absolute path of this machine: a picked picture, the game's skin folder setting,
    // the editing skin beside the data folder. Left unchanged it could never load.
    return startsWith(url, "/");
}

// A named awaiter: GCC 12 destroys a temporary awaiter of a co_await expression twice.
WaitUntil untilFinished(const std::shared_ptr<WebRequest>& request) {
    // The lambda holds its own shared_ptr, which keeps the request alive as long as the awaiter
    // exists.
    return WaitUntil{[request] { return request->isDone(); }};
}

}  // namespace

ObjectRef<NetWorkUtil> NetWorkUtil::instance;

const NetWorkUtil::ResultCallback NetWorkUtil::commonUWRBack = [](const WebRequest& request, const Handler& a,
                                                                  const std::optional<std::string>&) {
    if (a) a(request);
};

NetWorkUtil* NetWorkUtil::Instance() {
    NetWorkUtil* current = instance.get();
    // An instance already being destroyed is not handed out; a new holder object replaces it, with
    // the default time-outs and no requests in flight.
    if (current && !current->isDestroying()) return current;
    GameObject* holder = GameObject::Create("NetWorkUtil");
    // Without this a scene load would destroy the holder together with its running routines.
    Object::DontDestroyOnLoad(holder);
    current = holder->AddComponent<NetWorkUtil>();
    instance = current;
    return current;
}

void NetWorkUtil::Post(const std::string& serverURL, std::vector<MultipartFormSection>& form,
                       ResultCallback actionResult, Handler a, const HeaderTable& headerTable,
                       const std::string& /*extraLogStr*/) {
    // The sections move into the request instead of being copied: a form can hold a whole PNG.
    std::vector<MultipartFormSection> sections = std::move(form);
    // A moved-from vector has an unspecified content, so clear() is what guarantees the caller an
    // empty list.
    form.clear();
    auto request = WebRequest::PostMultipart(serverURL, std::move(sections));
    request->setTimeout(postTimeout_);
    request->setMaxBodyBytes(kAnswerMaxBytes);
    TraverseHeaderTbl(*request, headerTable);
    StartCoroutine(PostRoutine(std::move(request), std::move(actionResult), std::move(a)));
}

// The parameters are taken by value because the coroutine outlives the Post call that started it;
// references to Post's locals would dangle after the first wait.
Coroutine NetWorkUtil::PostRoutine(std::shared_ptr<WebRequest> request, ResultCallback actionResult,
                                   Handler a) {
    client_.Send(request);
    WaitUntil wait = untilFinished(request);
    co_await wait;
    // The handler a is reached only through actionResult, so leaving actionResult null means a is
    // not called either.
    if (!actionResult) co_return;
    Debug::Log("actionResult ========================= not null");
    actionResult(*request, a, std::nullopt);
}

void NetWorkUtil::GetTexture(const std::string& url, TextureCallback actionResult) {
    // An empty address is only logged; the request is still made, so the callback receives its
    // outcome like any other.
    if (url.empty()) Debug::LogError(" NetWorkUtil GetTexture emptyString");
    Debug::Log("_GetTexture == " + url);
    std::string requestUrl = url;
    if (std::optional<std::string> fileUrl = LocalFileUrl(url)) {
        requestUrl = std::move(*fileUrl);
        Debug::Log("_GetTexture == " + requestUrl);
    }
    auto request = WebRequest::GetTexture(std::move(requestUrl));
    request->setTimeout(textureTimeout_);
    request->setMaxBodyBytes(kPictureMaxBytes);
    StartCoroutine(GetTextureRoutine(std::move(request), std::move(actionResult)));
}

Coroutine NetWorkUtil::GetTextureRoutine(std::shared_ptr<WebRequest> request, TextureCallback actionResult) {
    client_.Send(request);
    WaitUntil wait = untilFinished(request);
    co_await wait;
    // Stays null unless the request succeeded, which is how the receiver learns of a failure.
    std::shared_ptr<Texture2D> texture;
    if (request->result() == WebRequestResult::Success) {
        texture = request->texture();
    } else {
        Debug::Log("_GetTexture request failed == " + request->url() + " " + request->error());
    }
    request.reset();
    if (!actionResult) co_return;
    actionResult(std::move(texture));
    Debug::Log("_GetTexture actionResult CallBack");
}

void NetWorkUtil::TraverseHeaderTbl(WebRequest& uwr, const HeaderTable& headerTbl) {
    // A refused header is logged and skipped, and the rest of the table is still applied.
    for (const auto& [name, value] : headerTbl) {
        // The value is left out of the log line: headers may carry identification values.
        if (!uwr.SetRequestHeader(name, value.value_or("")))
            Debug::LogWarning("Request header refused: " + name);
    }
}

std::optional<std::string> NetWorkUtil::LocalFileUrl(const std::string& url) {
    if (!isLocalPath(url)) return std::nullopt;
    return "file://" + WebRequest::EscapePath(url);
}

void NetWorkUtil::SetTimeouts(std::chrono::milliseconds post, std::chrono::milliseconds texture) {
    // Requests copy the time-out when they are created, so those already started keep their old
    // value.
    postTimeout_ = post;
    textureTimeout_ = texture;
}

void NetWorkUtil::Update() {
    client_.Step();
}
