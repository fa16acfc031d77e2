/*
 * Tests the feedback window, which lives in the editor scene and not in the market. OpenFeedback
 * loads that scene with the mark that asks for the window, Fill types into its three inputs, and a
 * click on btnSend either raises one toast about a missing input or sends the text to the service.
 * The outcome is read from the toasts and from the log line written for an answer.
 */
#include "MarketSceneFixture.h"
#include "common/ConfigString.h"
#include "market/windows/FeedbackLogic.h"
#include "platform/ui/UITextInput.h"
#include "shell/MainControlLogic.h"

namespace {

class MarketFeedbackTest : public MarketSceneFixture {
protected:
    // The fixture's Window and LogicOf look in the market scene, so the window is fetched here
    // from the editor's MainControlLogic. Any missing link gives null, which the tests assert on.
    FeedbackLogic* OpenFeedback() {
        RegisterScenes();
        // The mark is set before the load, so it is in place when the scene starts.
        Config::SCENES_SWITCH_MARK = Config::OPEN_FEEDBACK;
        SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
        Frames(4);
        Frame(0.3);
        GameObject* go = GameObject::Find(Config::MAIN_ACTIVITY);
        auto* editor = go ? go->GetComponent<MainControlLogic>() : nullptr;
        auto window = editor ? editor->getGComponentByName(Config::FEEDBACK) : nullptr;
        return window ? window->gameObject()->GetComponent<FeedbackLogic>() : nullptr;
    }
    void Fill(FeedbackLogic* feedback, const char* email, const char* title, const char* message) {
        feedback->inputEmail->SetText(email);
        feedback->inputTitle->SetText(title);
        feedback->inputContent->SetText(message);
    }
};

// The inputs are checked in the order email, title, content, and one of blanks alone counts as
// missing. With all three empty just the email is named; a title of a space and a tab is reported
// although the content is filled.
TEST_F(MarketFeedbackTest, OnlyTheFirstMissingInputIsReportedAndNothingIsSent) {
    FeedbackLogic* feedback = OpenFeedback();
    ASSERT_NE(feedback, nullptr);
    ASSERT_EQ(TopName(), Config::FEEDBACK);
    struct Case {
        const char* email;
        const char* title;
        const char* message;
        const char* toast;
    };
    const Case cases[] = {
        {"", "", "", "Please enter your email"},
        {"  ", "Title", "Text", "Please enter your email"},
        {"me@example.org", "", "", "Please enter the title"},
        {"me@example.org", " \t", "Text", "Please enter the title"},
        {"me@example.org", "Title", "   ", "Please enter the content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // Cleared for each case, so the comparison below also fails on a second toast.
        toasts.clear();
        Fill(feedback, c.email, c.title, c.message);
        Click(feedback->window->GetButton("btnSend"));
        // Gives a request sent by mistake the time to be answered, so the count of log lines after
        // the loop would show it.
        RunIdle();
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        // The inputs stay as they were typed.
        EXPECT_EQ(feedback->inputEmail->text(), c.email);
    }
    EXPECT_EQ(LogLines("feedBack ======"), 0);
}

TEST_F(MarketFeedbackTest, ASentFeedbackEmptiesTheInputsAndLeavesForTheMenu) {
    FeedbackLogic* feedback = OpenFeedback();
    ASSERT_NE(feedback, nullptr);
    Fill(feedback, " me@example.org ", "Lovely", "The market works.");
    // The inputs as they are when the success is told, just before the scene changes.
    std::vector<std::string> inputsAtSuccess;
    // This sink replaces the fixture's, so it has to fill toasts itself or the Toasts count below
    // would stay 0. The texts are copied inside the callback because the window may be gone once
    // the scene has changed.
    NativeCall::SetToastSink([&](const std::string& text) {
        toasts.push_back(text);
        if (text == ConfigString::FEEDBACK_SUCCESS)
            for (UITextInput* input : {feedback->inputEmail, feedback->inputTitle, feedback->inputContent})
                inputsAtSuccess.push_back(input->text());
    });
    Click(feedback->window->GetButton("btnSend"));
    ASSERT_TRUE(RunUntil([&] { return LogLines("feedBack ======") == 1; }));
    EXPECT_EQ(Toasts(ConfigString::FEEDBACK_SUCCESS), 1);
    // Exactly three empty texts; a second success toast would have added three more.
    EXPECT_EQ(inputsAtSuccess, (std::vector<std::string>{"", "", ""}));
    // No menu scene yet: the editor opens on the flat editor.
    Frames(4);
    EXPECT_EQ(SceneManager::GetActiveScene().name, Config::SCENE_SKIN_EDIT);
    EXPECT_EQ(TopName(), "");
}

}  // namespace
