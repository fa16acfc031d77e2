#pragma once

#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class MarketAnswer;

// The feedback window "h_Feedback" of the editor scene, shown when the scene is entered with the
// scene-switch mark OPEN_FEEDBACK: an e-mail address, a title and a message sent as "feedbacknew".
// Only the first missing input is reported; a failed request keeps the window and its inputs. After
// a successful send, and on close, the inputs are emptied and the menu scene loads.
class FeedbackLogic : public MarketWindowLogic {
public:
    static constexpr const char* kLogPrefix = "feedBack ======";

    std::string email;
    std::string title;
    std::string desc;
    UITextInput* inputEmail = nullptr;
    UITextInput* inputTitle = nullptr;
    UITextInput* inputContent = nullptr;

    FeedbackLogic() : MarketWindowLogic("h_Feedback") {}

    static const UIContract& Contract();

protected:
    void bindControls() override;

private:
    void onSend();
    void onAnswer(const MarketAnswer& answer);
    void emptyInputs();
};
