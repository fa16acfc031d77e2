/*
 * Turns swipes into page changes and page changes into clips. bind() looks up the window and its
 * controls once and installs the swipe recogniser unless paging is None. A move then runs through
 * SwipeStep, turnPage and showPage to PlawVideo, which writes the label and starts the looping
 * clip; the picture arrives later through the callback registered in Awake. The page number, the
 * bound controls and the one-turn-per-swipe flag are the state these steps share.
 */
#include "guides/VideoPagerLogic.h"

#include <cmath>
#include <cstdlib>

#include "guides/GuideWindows.h"
#include "platform/ui/LoopingClip.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/VideoPlayer.h"

namespace {
constexpr const char* kShowPicture = "setVideoToFgui";
}  // namespace

VideoPagerLogic::VideoPagerLogic(Setup setup) : setup_(std::move(setup)) {}

VideoPagerLogic::~VideoPagerLogic() = default;

UIContract VideoPagerLogic::PagerContract(const char* window, std::vector<UIControlEntry> extra) {
    UIContract contract{
        GuideWindows::PackageName(),
        window,
        {{kPictureArea, UIKind::Loader}, {kPageLabel, UIKind::Text}, {kPageController, UIKind::Controller}}};
    for (auto& entry : extra) contract.controls.push_back(std::move(entry));
    return contract;
}

void VideoPagerLogic::Awake() {
    // The player lives on the window's own object, so it goes with the window.
    mVideoPlayer = LoopingClip::Attach(*this, kShowPicture, [this] { setVideoToFgui(); });
}

void VideoPagerLogic::OnDestroy() {
    // The player is stopped and the recogniser disposed first, so neither goes on working for an
    // object that is being destroyed.
    if (mVideoPlayer) mVideoPlayer->Stop();
    if (swipeGesture) swipeGesture->Dispose();
    swipeGesture.reset();
}

bool VideoPagerLogic::bind() {
    // A set window means everything is bound, so repeated calls cost nothing and install no second
    // recogniser. A failed search changes nothing, and the next PlawVideo tries again.
    if (window) return true;
    auto found = findWindow();
    if (!found) return false;
    window = std::move(found);
    ZoomLoader = window->GetLoader(kPictureArea);
    tvPage = window->GetTextField(kPageLabel);
    pageCol = window->GetController(kPageController);
    if (setup_.paging != Paging::None) installSwipe();
    bindExtra();
    return true;
}

void VideoPagerLogic::installSwipe() {
    swipeGesture = std::make_unique<SwipeGesture>(window.get());
    swipeGesture->onBegin.Add([this] { onSwipeBegin(); });
    swipeGesture->onMove.Add([this](float dx, float dy) { onSwipeMove(dx, dy); });
}

std::string VideoPagerLogic::pageLabel() const {
    // Tests the first character, so fixedLabel may be empty but not null. Otherwise the zero-based
    // page is shown from one: page 1 of 4 clips reads "2 / 4".
    if (*setup_.fixedLabel) return setup_.fixedLabel;
    return std::to_string(currentShowPage + 1) + " / " + std::to_string(pageCount());
}

void VideoPagerLogic::PlawVideo(const std::string& clip) {
    bind();
    const bool tutorial = setup_.paging == Paging::Tutorial;
    // The tutorial writes its label before anything can stop it; the guides need their label.
    if (tutorial && tvPage) tvPage->SetText(pageLabel());
    if (!VideoPlayer::ClipExists(clip) || !mVideoPlayer) return;
    if (!tutorial) {
        if (!tvPage) return;
        tvPage->SetText(pageLabel());
    }
    LoopingClip::Start(*this, kShowPicture, *mVideoPlayer, ZoomLoader, clip);
}

void VideoPagerLogic::setVideoToFgui() {
    if (!GuideWindows::Showing(window.get()) || !mVideoPlayer || !ZoomLoader) return;
    LoopingClip::Reveal(*mVideoPlayer, *ZoomLoader);
}

void VideoPagerLogic::StopVideo() {
    if (GuideWindows::Showing(window.get()) && mVideoPlayer) mVideoPlayer->Stop();
}

// Halving, rounding and doubling can only give an even number: 2.5 becomes 1.25, then 1, then 2,
// while 3.5 becomes 1.75, then 2, then 4.
int VideoPagerLogic::RoundHalfToEven(float value) {
    // std::round takes halves away from zero; a half goes to the even neighbour instead.
    if (std::fabs(value - std::trunc(value)) == 0.5f)
        return static_cast<int>(2.0f * std::round(value / 2.0f));
    return static_cast<int>(std::round(value));
}

// The longer axis decides, and equal lengths count as vertical. For dx = -5, dy = 2, r is -5 and d
// is 5, so the step is +1. A vertical move has d = 0 and so gives -1. The minimum applies after
// rounding: 1.5 becomes 2 and counts, 1.4 becomes 1 and does not.
std::optional<int> VideoPagerLogic::SwipeStep(float dx, float dy) {
    const bool horizontal = std::fabs(dx) > std::fabs(dy);
    const int r = RoundHalfToEven(horizontal ? dx : dy);
    if (std::abs(r) < kMinSwipe) return std::nullopt;
    // A finger moving left (dx < 0) asks for the next page; right, up or down for the previous one.
    const int d = horizontal ? -r : 0;
    return d > 0 ? 1 : -1;
}

void VideoPagerLogic::onSwipeBegin() {
    canChange = true;
}

void VideoPagerLogic::onSwipeMove(float dx, float dy) {
    const std::optional<int> step = SwipeStep(dx, dy);
    // A move too short to count leaves canChange set, so the same swipe can still turn a page once
    // it grows longer.
    if (!step || !canChange) return;
    // One page per swipe.
    canChange = false;
    turnPage(*step);
}

void VideoPagerLogic::turnPage(int step) {
    const int page = currentShowPage + step;
    if (page < 0 || page >= pageCount()) return;
    showPage(page);
}

void VideoPagerLogic::showPage(int page) {
    // Set before PlawVideo, because pageLabel() reads it. The page must already lie within the
    // clips, since the index below is not checked.
    currentShowPage = page;
    if (pageCol) pageCol->SetSelectedIndex(page);
    PlawVideo(setup_.clips[static_cast<std::size_t>(page)]);
}
