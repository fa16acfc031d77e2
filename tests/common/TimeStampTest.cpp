/*
 * Checks that timeStampTostr turns a text of Unix seconds into local date and minute, and gives an
 * empty string for anything that is not a whole number. Each case runs under its own time zone,
 * set for the entire process and put back by a scoped object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "common/CommonUtils.h"

namespace {

// Runs the test in a fixed time zone and puts the previous one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied before setenv, which may invalidate the pointer. An empty optional records that
        // TZ was not set, so the destructor removes it instead of setting it to "".
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

struct StampCase {
    const char* zone;  // POSIX form: "UTC-8" is eight hours east of UTC
    const char* stamp;
    const char* text;
};

// The quotes make an empty stamp or a leading space visible in failure messages.
void PrintTo(const StampCase& c, std::ostream* os) {
    *os << c.zone << " \"" << c.stamp << "\"";
}

class TimeStampTostr : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStampTostr, LocalDateAndMinute) {
    const StampCase& c = GetParam();
    // Needs a name: an unnamed temporary would restore the old zone before the conversion runs.
    const TimeZone zone(c.zone);
    EXPECT_EQ(CommonUtils::timeStampTostr(c.stamp), c.text);
}

// 1700000000 is 22:13:20 UTC, so eight hours east it is already 06:13 the next day. Seconds are
// cut off and not rounded: 1700000039 is 22:13:59 and still gives 22:13. Negative stamps reach
// back before 1970, while spaces, trailing letters and fractions are refused.
INSTANTIATE_TEST_SUITE_P(Table, TimeStampTostr,
                         ::testing::Values(StampCase{"UTC0", "0", "1970-01-01 00:00"},
                                           StampCase{"UTC-8", "0", "1970-01-01 08:00"},
                                           StampCase{"UTC+5", "0", "1969-12-31 19:00"},
                                           StampCase{"UTC-8", "1700000000", "2023-11-15 06:13"},
                                           StampCase{"UTC0", "1700000039", "2023-11-14 22:13"},
                                           StampCase{"UTC0", "-60", "1969-12-31 23:59"},
                                           StampCase{"UTC0", "", ""}, StampCase{"UTC0", "abc", ""},
                                           StampCase{"UTC0", "12a", ""}, StampCase{"UTC0", " 12", ""},
                                           StampCase{"UTC0", "1.5", ""}));

}  // namespace
