/*
 * Collects an e-mail address, a title and a message, and sends them as feedback. onSend copies the
 * trimmed inputs into the members, walks the table kRequired over those members and sends only
 * when none is empty. onAnswer ends a successful send by emptying the inputs and loading the menu
 * scene.
 */
#include "market/windows/FeedbackLogic.h"

#include <optional>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/FeedBackBean.h"
#include "market/InputText.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/MarketScenes.h"
#include "platform/runtime/SafeCall.h"
#include "platform/ui/UITextInput.h"

namespace {
// The inputs in the order they are checked, with the toast of a missing one.
struct Required {
    // A pointer to member lets the constant table name a field without an instance; onSend applies
    // it to itself with this->*.
    std::string FeedbackLogic::*value;
    const char* missing;
};
// The row order decides which toast shows: with title and content both empty, the loop stops at
// the title.
const Required kRequired[] = {
    {&FeedbackLogic::email, "Please enter your email"},
    {&FeedbackLogic::title, "Please enter the title"},
    {&FeedbackLogic::desc, "Please enter the content"},
};
}  // namespace

const UIContract& FeedbackLogic::Contract() {
    // No "quit" transition is listed, as this window is left by loading the menu scene and not
    // through closeWithAnimation.
    static const UIContract contract{Config::UI_PACKAGE,
                                     Config::FEEDBACK,
                                     {{"btnClose", UIKind::Button},
                                      {"btnSend", UIKind::Button},
                                      {"btnShare", UIKind::Button},
                                      {"inputEmail", UIKind::Input},
                                      {"inputTitle", UIKind::Input},
                                      {"inputContent", UIKind::Input}}};
    return contract;
}

void FeedbackLogic::bindControls() {
    inputEmail = Input("inputEmail");
    inputTitle = Input("inputTitle");
    inputContent = Input("inputContent");
    onClick(Button("btnSend"), [this] { onSend(); });
    onClick(Button("btnClose"), [this] {
        emptyInputs();
        MarketScenes::LoadMenu();
    });
    // Sharing needs nothing from the window, so it captures nothing and leaves the inputs as they
    // are.
    onClick(Button("btnShare"), [] { CommonUtils::showShareDialog(); });
}

void FeedbackLogic::emptyInputs() {
    for (UITextInput* input : {inputEmail, inputTitle, inputContent})
        if (input) input->SetText("");
}

void FeedbackLogic::onSend() {
    // A missing control gives the empty text, so the check below reports it just like an input
    // left blank.
    email = inputEmail ? InputText::Trimmed(inputEmail->text()) : std::string();
    title = inputTitle ? InputText::Trimmed(inputTitle->text()) : std::string();
    desc = inputContent ? InputText::Trimmed(inputContent->text()) : std::string();
    for (const Required& required : kRequired) {
        // The members are already set at this point, so they hold the latest texts even when the
        // send is refused.
        if (!(this->*required.value).empty()) continue;
        NativeCall::ShowToast(required.missing);
        return;
    }
    // Closing loads another scene while the request may still be running, so the callback must be
    // able to find the window gone.
    ObjectRef<FeedbackLogic> self(this);
    MarketRequests::FeedBack(email, title, desc).Send([self](const MarketAnswer& answer) {
        if (FeedbackLogic* logic = self.get()) SafeCall("feedback answer", [&] { logic->onAnswer(answer); });
    });
}

void FeedbackLogic::onAnswer(const MarketAnswer& answer) {
    if (!answer.Read<FeedBackBean>(kLogPrefix)) return;
    emptyInputs();
    NativeCall::ShowToast(ConfigString::FEEDBACK_SUCCESS);
    MarketScenes::LoadMenu();
}
