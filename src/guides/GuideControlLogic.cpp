/*
 * Shows the first-start tutorial and takes it down again. ShowIfDue makes and registers the frame,
 * Start finds it in the registry and puts the player window above it, and finish removes both. The
 * host's guide registry is the link between the steps, so a window has to be registered before its
 * behaviour looks itself up.
 */
#include "guides/GuideControlLogic.h"

#include "common/Config.h"
#include "common/SettingsPrefs.h"
#include "guides/GuideShow.h"
#include "guides/GuideWindows.h"
#include "guides/TutorialHost.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"

const UIContract& GuideControlLogic::Contract() {
    static const UIContract contract{
        GuideWindows::PackageName(), Config::GUIDE_PAGE, {{kClose, UIKind::Button}}};
    return contract;
}

std::shared_ptr<UIComponent> GuideControlLogic::ShowIfDue(TutorialHost& host) {
    if (SettingsPrefs::FirstTimeOpenApp() != Config::FIRST_TIME_DEFAULT) return nullptr;
    auto frame = GuideWindows::Create<GuideControlLogic>(Config::GUIDE_PAGE);
    if (!frame) return nullptr;
    host.putGuideGComponent(Config::GUIDE_PAGE, frame);
    host.ShowGComponent(frame);
    // Marked as seen only once the frame is shown, so a frame that could not be made leaves the
    // tutorial due at the next start.
    SettingsPrefs::SetFirstTimeOpenAppDone();
    return frame;
}

void GuideControlLogic::Start() {
    mainControl = TutorialHost::Find();
    if (!mainControl) return;
    guideControlPage = mainControl->getGuideGComponent(Config::GUIDE_PAGE);
    if (!guideControlPage) return;
    btnClose = guideControlPage->GetButton(kClose);
    if (btnClose) btnClose->onClick.Add([this] { finish(); });
    auto player = GuideWindows::Create<GuideShow>(Config::GUIDE_SHOW);
    if (!player) return;
    mainControl->putGuideGComponent(Config::GUIDE_SHOW, player);
    mainControl->ShowGComponent(player);
}

void GuideControlLogic::finish() {
    // This copy keeps the frame alive while the registry and the member let go of it, until
    // Dispose below. Since the member is reset, a second call finds null and returns.
    const std::shared_ptr<UIComponent> frame = guideControlPage;
    if (!mainControl || !frame) return;
    // The player window never outlives the frame (its skip button takes it down first; the frame's
    // own close button would otherwise leave it on the root).
    if (auto player = mainControl->getGuideGComponent(Config::GUIDE_SHOW)) {
        mainControl->removeGuideGComponent(Config::GUIDE_SHOW);
        player->Dispose();
    }
    mainControl->HideGComponent(frame.get());
    mainControl->removeGuideGComponent(Config::GUIDE_PAGE);
    guideControlPage.reset();
    frame->Dispose();
}
