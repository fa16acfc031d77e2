/*
 * Creates web requests, checks and stores their settings, and records how they ended. A factory
 * fixes the kind and URL, the caller then adds headers and limits, and WebClient, as a friend, can
 * reach Finish() and Fail(). The request counts as in progress until one of these stores another
 * result.
 */
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/texture/PngCodec.h"

namespace {

// RFC 9110 token characters.
bool isTokenChar(unsigned char c) {
    // std::isalnum is undefined for negative values, so callers convert each char to unsigned char
    // first.
    if (std::isalnum(c)) return true;
    static constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return kSymbols.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isValidHeaderName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return isTokenChar(static_cast<unsigned char>(c)); });
}

bool isValidHeaderValue(const std::string& value) {
    // The explicit length 3 keeps the NUL in the search set; without it the view would end before
    // the NUL.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isUnreservedOrSlash(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Kind::Get, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url,
                                                      std::vector<MultipartFormSection> form) {
    std::shared_ptr<WebRequest> request(new WebRequest(Kind::PostMultipart, std::move(url)));
    request->form_ = std::move(form);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    std::shared_ptr<WebRequest> request(new WebRequest(Kind::GetTexture, std::move(url)));
    // Capped from the start, so a picture request has a body limit even if setPictureLimits() is
    // never called.
    request->maxBodyBytes_ = static_cast<std::size_t>(PngCodec::kMaxFileBytes);
    return request;
}

void WebRequest::setPictureLimits(PngLimits limits) {
    // Zero means no cap, so it counts as larger than any limit: with maxFileBytes 1000, a cap of 0
    // or 5000 becomes 1000, while 500 stays. This must run before `limits` is moved from.
    if (maxBodyBytes_ == 0 || maxBodyBytes_ > limits.maxFileBytes) maxBodyBytes_ = limits.maxFileBytes;
    pictureLimits_ = std::move(limits);
}

std::string WebRequest::EscapePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char ch : path) {
        // Where char is signed, a byte above 0x7F would be negative and the shift below would
        // index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreservedOrSlash(c)) {
            out.push_back(ch);
            continue;
        }
        // High four bits first, then the low four: a space (0x20) becomes "%20" and the byte 0xC3
        // becomes "%C3".
        out.push_back('%');
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0x0F]);
    }
    return out;
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (!isValidHeaderName(name) || !isValidHeaderValue(value)) return false;
    for (auto& header : headers_) {
        // Names match without regard to case, so setting "accept" after "Accept" replaces the
        // value and keeps the first spelling and position.
        if (!equalsIgnoreCase(header.first, name)) continue;
        header.second = value;
        return true;
    }
    headers_.emplace_back(name, value);
    return true;
}

void WebRequest::Finish(WebRequestResult result, long responseCode, std::string error) {
    result_ = result;
    responseCode_ = responseCode;
    error_ = std::move(error);
}

void WebRequest::Fail(WebRequestResult result, long responseCode, std::string error) {
    // Swapping with an empty vector releases the storage; clear() would keep the capacity that
    // heldBytes() reports.
    std::vector<std::uint8_t>().swap(body_);
    Finish(result, responseCode, std::move(error));
}
