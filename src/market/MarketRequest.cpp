/*
 * Builds a market request as a plain value and sends it through the shared NetWorkUtil, turning
 * the finished web request into a MarketAnswer for the handler.
 */
#include "market/MarketRequest.h"

#include <utility>

#include "common/Config.h"
#include "common/MarketHostCheck.h"
#include "platform/runtime/Debug.h"

MarketRequest MarketRequest::To(const char* endpoint, std::vector<MultipartFormSection> form) {
    return MarketRequest{Config::HOST + endpoint, std::move(form), RequestHead()};
}

NetWorkUtil::HeaderTable MarketRequest::RequestHead() {
    return {{Config::HASH, std::to_string(Config::SIGN)}, {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
}

void MarketRequest::Send(Handler handler) {
    NetWorkUtil* network = NetWorkUtil::Instance();
    if (!MarketHostCheck::Allows(url)) {
        Debug::LogWarning("Market request not sent: the market address is refused: " + url);
        // Post empties the form by moving it out, so the refused path leaves the request in the
        // same state.
        form.clear();
        network->Invoke("refusedMarketRequest", 0.0f, [handler = std::move(handler)] {
            if (handler) handler(MarketAnswer::None());
        });
        return;
    }
    // The callback captures only the handler, not this, so the MarketRequest may be gone before
    // the answer comes.
    network->Post(
        url, form, NetWorkUtil::commonUWRBack,
        [handler = std::move(handler)](const WebRequest& request) {
            if (handler) handler(MarketAnswer::Of(request));
        },
        headers);
}
