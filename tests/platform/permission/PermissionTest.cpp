/*
 * Checks a permission layer that answers from a deny list, which is set in code or parsed from a
 * setting's text. A request is answered before RequestUserPermission returns, through one of up to
 * three callbacks: granted, denied or refused for good. The deny list is static state that
 * outlives a test, so the fixture empties it afterwards.
 */
#include <gtest/gtest.h>

#include "platform/permission/Permission.h"

namespace {

class PermissionTest : public ::testing::Test {
protected:
    void TearDown() override { Permission::SetDenied({}); }
};

struct DenyCase {
    const char* setting;
    const char* permission;
    bool granted;
};

TEST_F(PermissionTest, TheSettingDeniesExactlyTheListedPermissions) {
    // Entries are split at commas and blanks around them are dropped. The text ",," holds only
    // empty names, which deny nothing, while * denies both permissions tried here. Denying the
    // write permission leaves the read permission granted.
    const DenyCase cases[] = {
        {"", Permission::ExternalStorageWrite, true},
        {"android.permission.WRITE_EXTERNAL_STORAGE", Permission::ExternalStorageWrite, false},
        {"android.permission.WRITE_EXTERNAL_STORAGE", Permission::ExternalStorageRead, true},
        {" android.permission.CAMERA , android.permission.WRITE_EXTERNAL_STORAGE ",
         Permission::ExternalStorageWrite, false},
        {"*", Permission::ExternalStorageRead, false},
        {",,", Permission::ExternalStorageWrite, true},
    };
    for (const auto& c : cases) {
        Permission::SetDeniedFromText(c.setting);
        EXPECT_EQ(Permission::HasUserAuthorizedPermission(c.permission), c.granted)
            << "setting '" << c.setting << "', permission " << c.permission;
    }
}

TEST_F(PermissionTest, ARequestAnswersThroughExactlyOneCallback) {
    for (bool denied : {false, true}) {
        Permission::SetDenied(denied ? std::set<std::string>{Permission::ExternalStorageWrite}
                                     : std::set<std::string>{});
        std::vector<std::string> granted;
        std::vector<std::string> refused;
        // The counter is not reset here, so its increase is checked and not its value.
        const int before = Permission::requestCount();
        // Both callbacks write to locals that are compared right after the call, which works only
        // because the answer does not come later.
        Permission::RequestUserPermission(Permission::ExternalStorageWrite,
                                          {[&](const std::string& p) { granted.push_back(p); },
                                           [&](const std::string& p) { refused.push_back(p); }});
        EXPECT_EQ(Permission::requestCount(), before + 1);
        const std::vector<std::string> expected{Permission::ExternalStorageWrite};
        // Comparing whole vectors catches a second answer as well as one through the wrong
        // callback.
        EXPECT_EQ(granted, denied ? std::vector<std::string>{} : expected) << "denied=" << denied;
        EXPECT_EQ(refused, denied ? expected : std::vector<std::string>{}) << "denied=" << denied;
    }
}

TEST_F(PermissionTest, ARequestWithoutCallbacksIsHarmless) {
    Permission::SetDeniedFromText("*");
    // The request is refused with nobody to tell, so the refusal has to cope with empty callbacks.
    Permission::RequestUserPermission(Permission::ExternalStorageWrite);
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite));
}

// The three answers a request can get, from the setting's text.
struct AnswerCase {
    const char* setting;
    const char* answer;  // "granted", "denied" or "for good"
};

TEST_F(PermissionTest, ARefusalForGoodAnswersThroughItsOwnCallbackOrAsADenial) {
    // The suffix :forever belongs to its own entry: on CAMERA it leaves the write permission
    // granted. Blanks around * and after the suffix do not matter.
    const AnswerCase cases[] = {
        {"", "granted"},
        {"android.permission.WRITE_EXTERNAL_STORAGE", "denied"},
        {"android.permission.WRITE_EXTERNAL_STORAGE:forever", "for good"},
        {" * :forever ", "for good"},
        {"android.permission.CAMERA:forever", "granted"},
    };
    for (const auto& c : cases) {
        Permission::SetDeniedFromText(c.setting);
        std::vector<std::string> answers;
        Permission::RequestUserPermission(Permission::ExternalStorageWrite,
                                          {[&](const std::string&) { answers.push_back("granted"); },
                                           [&](const std::string&) { answers.push_back("denied"); },
                                           [&](const std::string&) { answers.push_back("for good"); }});
        EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << "setting '" << c.setting << "'";
        // A refusal for good counts as not authorised, just like a plain denial.
        EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite),
                  std::string(c.answer) == "granted")
            << c.setting;
    }
    // Without a callback of its own the refusal for good reads as a denial.
    Permission::SetDeniedFromText("*:forever");
    int denied = 0;
    // The granted callback is null and the third is left out, so the denied one has to receive the
    // answer, and exactly once.
    Permission::RequestUserPermission(Permission::ExternalStorageWrite,
                                      {nullptr, [&](const std::string&) { ++denied; }});
    EXPECT_EQ(denied, 1);
}

}  // namespace
