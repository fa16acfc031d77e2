#pragma once

#include <functional>
#include <string>
#include <vector>

#include "market/MarketAnswer.h"
#include "market/NetWorkUtil.h"
#include "platform/web/MultipartFormSection.h"

// One market request: a multipart POST to the market base address followed directly by the endpoint
// name, with the two headers of every market request. MarketRequests builds one per endpoint.
class MarketRequest {
public:
    using Handler = std::function<void(const MarketAnswer&)>;

    std::string url;
    std::vector<MultipartFormSection> form;
    NetWorkUtil::HeaderTable headers;

    // Config::HOST + endpoint, the form, RequestHead().
    static MarketRequest To(const char* endpoint, std::vector<MultipartFormSection> form);
    // "hash" = Config::SIGN as decimal text, "package-name" = Config::APP_PACKAGE_NAME.
    static NetWorkUtil::HeaderTable RequestHead();

    // Sends the request through NetWorkUtil (the form moves into it) and calls handler with the
    // answer once it has finished, whatever the outcome. An address MarketHostCheck refuses is never
    // contacted: the refusal is logged and handler gets MarketAnswer::None() after this call returns,
    // in the runtime's delayed-call step.
    void Send(Handler handler);
};
