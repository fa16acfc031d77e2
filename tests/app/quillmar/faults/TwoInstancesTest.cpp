#include "FaultFixture.h"

namespace {

using TwoInstancesTest = FaultFixture;

// One app per data folder: a second start on it says so and exits with 1, and the first window is
// asked to come forward; another folder starts as usual, and a killed first app frees its folder.
TEST_F(TwoInstancesTest, ASecondStartOnTheSameFolderIsRefusedAndTheFirstComesForward) {
    ChildProcess& first = startApp("first");
    ASSERT_FALSE(windowOf(first).empty()) << errOf("first");

    EXPECT_EQ(screenshotRun("second"), 1);
    EXPECT_NE(
        errOf("second").find("quillmar: Quillmar is already running with the data folder " + data.string()),
        std::string::npos)
        << errOf("second");
    EXPECT_TRUE(waitForErr(first, "first", "the window comes forward")) << errOf("first");
    EXPECT_TRUE(first.running());

    EXPECT_EQ(screenshotRun("elsewhere", root / "other"), 0) << errOf("elsewhere");

    first.signal(SIGKILL);
    ASSERT_TRUE(first.wait(std::chrono::seconds(30)));
    EXPECT_EQ(screenshotRun("after"), 0) << errOf("after");
    expectFilesValid(data, "after");
}

}  // namespace
