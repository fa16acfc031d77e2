/*
 * Turns a finished web request into an answer and the answer into a typed record. Of decides
 * whether there is text to keep, Record parses it silently, and Read adds the log line, the status
 * test and the toasts on top of Record.
 */
#include "market/MarketAnswer.h"

#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/AppInfoBean.h"
#include "market/FeedBackBean.h"
#include "market/MarketJson.h"
#include "market/MarketLog.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"
#include "platform/web/WebRequest.h"

MarketAnswer MarketAnswer::Of(const WebRequest& request) {
    // An HTTP error status still carries the service's answer; a broken or timed-out transfer may
    // hold part of one, which is never read.
    const WebRequestResult result = request.result();
    if (result != WebRequestResult::Success && result != WebRequestResult::ProtocolError) return None();
    return Text(request.text());
}

MarketAnswer MarketAnswer::Text(std::string text) {
    return MarketAnswer(true, std::move(text));
}

MarketAnswer MarketAnswer::None() {
    return MarketAnswer(false, {});
}

// The templates are defined here and not in the header, so a new record type needs its own
// instantiation lines at the end, or its callers do not link.
template <class Bean>
std::optional<Bean> MarketAnswer::Record() const {
    if (!received_) return std::nullopt;
    return MarketJson::Parse<Bean>(text_);
}

template <class Bean>
std::optional<Bean> MarketAnswer::Read(std::string_view logPrefix) const {
    // Logged before parsing, so text that gives no record still appears in the log.
    MarketLog::Answer(logPrefix, text_);
    std::optional<Bean> record = Record<Bean>();
    if (!record) {
        NativeCall::ShowToast(ConfigString::GET_NET_INFO_FAIL);
        return std::nullopt;
    }
    // An answer with a code such as "404" was received and parsed but still yields none, so
    // callers only handle successful records.
    if (!IsSuccess(*record)) {
        NativeCall::ShowToast(record->error_msg);
        return std::nullopt;
    }
    return record;
}

// The answer records.
template std::optional<AppInfoBean> MarketAnswer::Record<AppInfoBean>() const;
template std::optional<SkinListBean> MarketAnswer::Record<SkinListBean>() const;
template std::optional<SkinDetailBean> MarketAnswer::Record<SkinDetailBean>() const;
template std::optional<UploadBean> MarketAnswer::Record<UploadBean>() const;
template std::optional<FeedBackBean> MarketAnswer::Record<FeedBackBean>() const;
template std::optional<AppInfoBean> MarketAnswer::Read<AppInfoBean>(std::string_view) const;
template std::optional<SkinListBean> MarketAnswer::Read<SkinListBean>(std::string_view) const;
template std::optional<SkinDetailBean> MarketAnswer::Read<SkinDetailBean>(std::string_view) const;
template std::optional<UploadBean> MarketAnswer::Read<UploadBean>(std::string_view) const;
template std::optional<FeedBackBean> MarketAnswer::Read<FeedBackBean>(std::string_view) const;
