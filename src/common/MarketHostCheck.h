#pragma once

#include <string>
#include <string_view>

// Which market addresses may receive requests. The requests carry this installation's identity, the
// proof of ownership of its uploads, so it must never travel in clear text to another machine: an
// https address is always allowed, a plain http one only when its host is this machine (an IPv4
// address in 127.0.0.0/8, the IPv6 address ::1, or "localhost"). Anything else is refused, and so is
// a text that is no http(s) address at all. The host is read the way the web layer reads it: the
// authority ends at the first "/", "?" or "#"; a plain http address that names a user ("user@host")
// is refused outright.
class MarketHostCheck {
public:
    MarketHostCheck() = delete;

    static bool Allows(std::string_view url);
    // Only the written forms count: "127.0.0.1", "[::1]", "localhost" (any letter case); "127.1",
    // decimal or octal forms and names that merely start like a loopback address are no loopback.
    static bool IsLoopbackHost(std::string_view host);
    // The message shown at start when the address is refused.
    static std::string RefusalMessage(std::string_view url);
};
