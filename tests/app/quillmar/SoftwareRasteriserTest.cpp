#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include <gtest/gtest.h>

#include "app/quillmar/SoftwareRasteriser.h"

namespace {

// The thread count goes into the environment only when the user left it unset; a value of the
// user's (even an empty one) is kept.
TEST(SoftwareRasteriserTest, TheThreadCountIsSetOnlyWhenTheUserSetNone) {
    const char* name = SoftwareRasteriser::kThreadsVariable;
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    struct Case {
        std::optional<QByteArray> user;
        bool chosen;
        QByteArray after;
    };
    const Case cases[] = {
        {std::nullopt, true, QByteArray::number(SoftwareRasteriser::kThreads)},
        {QByteArray("6"), false, QByteArray("6")},
        {QByteArray(""), false, QByteArray("")},
    };
    for (const Case& c : cases) {
        if (c.user) {
            qputenv(name, *c.user);
        } else {
            qunsetenv(name);
        }
        EXPECT_EQ(SoftwareRasteriser::ChooseThreads(), c.chosen) << (c.user ? c.user->constData() : "unset");
        EXPECT_TRUE(qEnvironmentVariableIsSet(name));
        EXPECT_EQ(qgetenv(name), c.after);
    }
    if (saved) {
        qputenv(name, *saved);
    } else {
        qunsetenv(name);
    }
}

}  // namespace
