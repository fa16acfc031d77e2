#include "common/MarketHostCheck.h"

#include <gtest/gtest.h>

#include "common/AppSettings.h"
#include "common/Config.h"

namespace {

struct HostCase {
    const char* url;
    bool allowed;
};

const HostCase kHosts[] = {
    {"https://market.example/api/web/index.php/skinservice/", true},
    {"HTTPS://market.example/", true},
    {"https://93.184.216.34:8443/", true},
    {"http://127.0.0.1:8765/api/web/index.php/skinservice/", true},
    {"http://127.0.0.1/", true},
    {"http://127.0.0.1", true},
    {"http://127.255.3.9:1/", true},
    {"http://[::1]:8765/", true},
    {"http://[::1]/", true},
    {"http://[0:0:0:0:0:0:0:1]/", true},
    {"http://[::ffff:127.0.0.1]:80/", true},
    {"http://localhost/", true},
    {"http://LocalHost:8765/x", true},
    {"HTTP://127.0.0.1:9/", true},
    {"http://127.0.0.1:8765?x=1", true},
    {"http://example.com/", false},
    {"http://example.com:8765/api/web/index.php/skinservice/", false},
    {"http://127.0.0.1.evil.com/", false},
    {"http://127.0.0.1.evil.com:8765/", false},
    {"http://localhost.evil.com/", false},
    {"http://localhost./", false},
    {"http://evil.localhost/", false},
    {"http://127.0.0.1@evil.com/", false},
    {"http://user:pw@127.0.0.1/", false},
    {"http://127.0.0.1:8765@evil.com/", false},
    {"http://evil.com#@127.0.0.1/", false},
    {"http://evil.com/127.0.0.1", false},
    {"http://evil.com?127.0.0.1", false},
    {"http://128.0.0.1/", false},
    {"http://126.255.255.255/", false},
    {"http://10.0.0.1/", false},
    {"http://0.0.0.0/", false},
    {"http://127.1/", false},
    {"http://2130706433/", false},
    {"http://0177.0.0.1/", false},
    {"http://[::2]/", false},
    {"http://[::1/", false},
    {"http://[::1]x/", false},
    {"http://127.0.0.1:80x/", false},
    {"http://:8765/", false},
    {"http://", false},
    {"https://", false},
    {"ftp://127.0.0.1/", false},
    {"127.0.0.1:8765", false},
    {"", false},
};

TEST(MarketHostCheck, HttpsOrPlainHttpToThisMachineOnly) {
    for (const HostCase& c : kHosts) EXPECT_EQ(MarketHostCheck::Allows(c.url), c.allowed) << c.url;
}

TEST(MarketHostCheck, LoopbackHostsAreTheWrittenForms) {
    for (const char* host : {"localhost", "LOCALHOST", "127.0.0.1", "127.0.0.53", "[::1]"})
        EXPECT_TRUE(MarketHostCheck::IsLoopbackHost(host)) << host;
    for (const char* host :
         {"", "::1", "127.0.0.1.", "127.0.0", "127.0.0.256", "localhost.", "[]", "[127.0.0.1]"})
        EXPECT_FALSE(MarketHostCheck::IsLoopbackHost(host)) << host;
}

TEST(MarketHostCheck, TheSettingRefusesOtherPlainHttpHostsAndSwitchesTheMarketOff) {
    for (const HostCase& c : kHosts) {
        AppSettings settings;
        const bool set = settings.Set("host", c.url);
        const std::string base = AppSettings::MarketBaseAddress(c.url);
        if (base.empty()) continue;  // no http(s) address: an error of its own, the value stays
        EXPECT_EQ(set, c.allowed) << c.url;
        if (c.allowed) {
            EXPECT_TRUE(settings.errors.empty()) << c.url;
            EXPECT_EQ(settings.host, base);
            continue;
        }
        ASSERT_EQ(settings.errors.size(), 1u) << c.url;
        EXPECT_EQ(settings.errors[0], MarketHostCheck::RefusalMessage(c.url));
        EXPECT_TRUE(settings.host.empty()) << c.url;
    }
}

TEST(MarketHostCheck, TheRefusalSaysWhyAndWhatToDo) {
    const std::string message = MarketHostCheck::RefusalMessage("http://example.com");
    for (const char* part :
         {"host", "http://example.com", "refused", "https", "127.0.0.0/8", "::1", "localhost"})
        EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
}

TEST(MarketHostCheck, ARefusedHostOnTheCommandLineLeavesNoMarketAddress) {
    AppSettings settings;
    settings.ApplyArguments({"--host", "http://market.example:8765"});
    ASSERT_EQ(settings.errors.size(), 1u);
    settings.Apply();
    EXPECT_EQ(Config::HOST, "");
    EXPECT_FALSE(MarketHostCheck::Allows(Config::HOST + Config::GET_APP_INFO));
    AppSettings().Apply();
    EXPECT_EQ(Config::HOST, "http://127.0.0.1:8765/api/web/index.php/skinservice/");
    EXPECT_TRUE(MarketHostCheck::Allows(Config::HOST + Config::GET_APP_INFO));
}

}  // namespace
