/*
 * Decides whether a market address may be contacted. Allows looks at the scheme first: https
 * passes without a host check, while for plain http the authority is cut out, split into host and
 * port, and the host tested for loopback. Text that cannot be parsed at any step is refused.
 */
#include "common/MarketHostCheck.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

std::string lowercase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The prefix must be given in lower case, since only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && lowercase(text.substr(0, prefix.size())) == prefix;
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool isLoopbackIpv4(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool isLoopbackIpv6(const std::string& text) {
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&address)) return true;
    // ::ffff:127.x.y.z reaches the IPv4 loopback.
    if (!IN6_IS_ADDR_V4MAPPED(&address)) return false;
    // In a mapped address bytes 12 to 15 hold the IPv4 address, so byte 12 is its first octet.
    return address.s6_addr[12] == 127;
}

// The host of an authority "host[:port]" or "[v6][:port]"; false when the port part is not digits
// or the text has no host.
bool splitHost(std::string_view authority, std::string& host) {
    std::string_view rest;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay in the host, because IsLoopbackHost uses them to tell IPv6 from IPv4.
        // "[::1]:8080" gives host "[::1]" and rest ":8080".
        host = std::string(authority.substr(0, close + 1));
        rest = authority.substr(close + 1);
    } else {
        const std::size_t colon = authority.find(':');
        host = std::string(authority.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
    }
    if (host.empty()) return false;
    if (rest.empty()) return true;
    // A bare colon with no digits also passes, as allDigits is true for empty text.
    return rest.front() == ':' && allDigits(rest.substr(1));
}

}  // namespace

bool MarketHostCheck::IsLoopbackHost(std::string_view host) {
    if (lowercase(host) == "localhost") return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return isLoopbackIpv6(std::string(host.substr(1, host.size() - 2)));
    return isLoopbackIpv4(std::string(host));
}

bool MarketHostCheck::Allows(std::string_view url) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (startsWithNoCase(url, https)) return url.size() > https.size();
    if (!startsWithNoCase(url, http)) return false;
    const std::string_view afterScheme = url.substr(http.size());
    // With no delimiter find_first_of returns npos, and substr then takes the whole remainder.
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    std::string host;
    return splitHost(authority, host) && IsLoopbackHost(host);
}

std::string MarketHostCheck::RefusalMessage(std::string_view url) {
    return "host: \"" + std::string(url) +
           "\" is refused: plain http would send this installation's identity in clear text to another "
           "machine; use an https address (plain http only to this machine: 127.0.0.0/8, ::1, "
           "localhost). The market is off until then.";
}
