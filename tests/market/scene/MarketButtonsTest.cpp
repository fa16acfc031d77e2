/*
 * Checks the market's windows against their contracts, the lists of controls each window expects.
 * One test compares every contract with the UI package; the other walks through the buttons named
 * in the contracts, clicks each on a newly loaded market and demands that no error was logged.
 * Both take the controls from the contracts, so a button added to one of the listed contracts is
 * covered without a change here.
 */
#include "MarketSceneFixture.h"
#include "common/MarketPrefs.h"
#include "guides/PublicAgreementWindowLogic.h"
#include "guides/ScoreWindowLogic.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditModeInMarketLogic.h"
#include "market/windows/EditSkinLogic.h"
#include "market/windows/EditSkinNameInMarketLogic.h"
#include "market/windows/EditSkinNoMcLogic.h"
#include "market/windows/FeedbackLogic.h"
#include "market/windows/SaveToGalleryTipsInMarketLogic.h"
#include "market/windows/SearchSkinLogic.h"
#include "market/windows/SkinDetailLogic.h"
#include "market/windows/SkinInfoFormLogic.h"
#include "platform/ui/UIContract.h"
#include "platform/ui/UIPackage.h"

// The windows of the market as the package has them, and every button of them clicked on a fresh
// market: a logged error would end the app, so none may come.
namespace {

// Thirteen windows, three more than the click test uses: EditSkinLogic, FeedbackLogic and
// ScoreWindowLogic are only compared with the package.
std::vector<const UIContract*> MarketContracts() {
    return {&SkinMarketControlLogic::Contract(),
            &SkinDetailLogic::Contract(),
            &SearchSkinLogic::Contract(),
            &SkinInfoFormLogic::Contract(),
            &ConfirmDelSkinLogic::Contract(),
            &EditModeInMarketLogic::Contract(),
            &EditSkinLogic::Contract(),
            &EditSkinNoMcLogic::Contract(),
            &EditSkinNameInMarketLogic::Contract(),
            &SaveToGalleryTipsInMarketLogic::Contract(),
            &PublicAgreementWindowLogic::Contract(),
            &FeedbackLogic::Contract(),
            &ScoreWindowLogic::Contract()};
}

class MarketButtonsTest : public MarketSceneFixture {};

TEST_F(MarketButtonsTest, EveryControlOfTheMarketWindowsIsInThePackage) {
    // The package may be loaded already, so it is added only when it is absent.
    if (!UIPackage::HasPackage(Config::UI_PACKAGE))
        UIPackage::AddPackage(SkinMarketControlLogic::PackagePath);
    for (const UIContract* contract : MarketContracts()) {
        // An empty result means that the window matches. On a failure just the first problem is
        // printed, and the loop goes on to the next window.
        const auto problems = CheckContract(*contract);
        EXPECT_TRUE(problems.empty())
            << contract->window << ": " << (problems.empty() ? "" : problems.front());
    }
}

TEST_F(MarketButtonsTest, NoButtonOfTheMarketsWindowsLogsAnError) {
    // Comes first so that the client has an identity; the skin uploaded next has to belong to it
    // for the detail to be the user's own.
    Bootstrap();
    const std::string own = peer->Upload(MarketPrefs::RequestIdent(), "Own", "2");
    // The windows of the market scene with the buttons the market's behaviours bind; the detail
    // of the user's own skin is under each.
    const std::vector<const UIContract*> windows = {&SkinMarketControlLogic::Contract(),
                                                    &SkinDetailLogic::Contract(),
                                                    &SearchSkinLogic::Contract(),
                                                    &SkinInfoFormLogic::Contract(),
                                                    &ConfirmDelSkinLogic::Contract(),
                                                    &EditModeInMarketLogic::Contract(),
                                                    &EditSkinNoMcLogic::Contract(),
                                                    &EditSkinNameInMarketLogic::Contract(),
                                                    &SaveToGalleryTipsInMarketLogic::Contract(),
                                                    &PublicAgreementWindowLogic::Contract()};
    // Counts the clicks, because the loops would also pass if the contracts held no buttons at
    // all.
    int clicked = 0;
    for (const UIContract* contract : windows) {
        for (const UIControlEntry& entry : contract->controls) {
            if (entry.kind != UIKind::Button) continue;
            SCOPED_TRACE(contract->window + "/" + entry.name);
            // Loaded anew for each button, since the click before may have closed a window or
            // changed what is shown.
            LoadMarket();
            SkinDetailLogic::Open(*control(), own);
            RunIdle();
            // The main panel is part of the loaded market and is taken from the control; the other
            // windows are opened by name above the detail.
            UIComponent* window = contract->window == SkinMarketControlLogic::kPanel
                                      ? control()->marketPanel.get()
                                      : control()->openWindowByName(contract->window).get();
            ASSERT_NE(window, nullptr);
            Frame();
            UIButton* button = window->GetButton(entry.name);
            ASSERT_NE(button, nullptr);
            // Clears what the previous click left in the fast-click check, as the clicks here
            // follow each other far quicker than a user's.
            CommonUtils::ResetFastClick();
            button->FireClick();
            RunIdle();
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
            // Emptied so that an error is reported for the button that caused it and not again for
            // the following ones.
            errors.clear();
            ++clicked;
        }
    }
    EXPECT_GT(clicked, 40);
}

}  // namespace
