/*
 * Holds the windows and layer contents on screen, places them on the stage, and runs the opening
 * effect, the toast and the playing transitions. The order of children_ is the stacking order
 * given to the stage, with the newest window last. Update is meant to be called regularly: it
 * advances the timed state against Time and then refreshes the texture views. Start times are
 * valid only for one runtime timeline, so LeaveOldTimeline settles what is left over after a reset
 * before new times are used.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UITransition.h"
#include "platform/ui_qt/ClickSound.h"
#include "platform/ui_qt/TextureView.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UiStageLink.h"

namespace {
constexpr double kOpeningSeconds = 0.2;
constexpr double kToastSeconds = 2.0;
constexpr double kOpeningScale = 0.96;

// Starts fast and slows towards the end: t = 0.5 already gives 0.75.
double outQuad(double t) {
    return 1.0 - (1.0 - t) * (1.0 - t);
}

// Draws the effect at t from 0 to 1, clamping values outside. At t = 0.5 opacity is 0.75 and scale
// is 0.96 + 0.04 * 0.75 = 0.99; at t = 1 both are 1.
void showOpening(UIComponent* window, double t) {
    QQuickItem* item = window->impl().item;
    if (!item) return;
    const double e = outQuad(std::clamp(t, 0.0, 1.0));
    item->setOpacity(e);
    item->setTransformOrigin(QQuickItem::Center);
    item->setScale(kOpeningScale + (1.0 - kOpeningScale) * e);
}
}  // namespace

UIRoot& UIRoot::inst() {
    // Never destroyed: windows may be released during static destruction.
    static UIRoot* root = new UIRoot;
    return *root;
}

void UIRoot::AddChild(std::shared_ptr<UIComponent> window) {
    if (!window || !window->isValid()) return;
    auto found = std::find(children_.begin(), children_.end(), window);
    // Adding a window that is already present moves it to the end and plays its opening again.
    if (found != children_.end()) children_.erase(found);
    children_.push_back(window);
    // Moving a window shifts the indexes of others, so the whole list is attached again with fresh
    // order values.
    for (int i = 0; i < numChildren(); ++i) Attach(children_[i].get(), UILayer::Windows);
    StartOpening(window.get());
}

void UIRoot::RemoveChild(const UIComponent* window) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [window](const auto& child) { return child.get() == window; });
    if (found == children_.end()) return;
    auto keep = *found;  // alive until detached
    children_.erase(found);
    // An Opening holds a bare window pointer, so it must go before the window can be released.
    std::erase_if(openings_, [window](const Opening& o) { return o.window == window; });
    Detach(keep.get());
}

void UIRoot::RemoveChildren() {
    RemoveChildren(false);
}

void UIRoot::RemoveChildren(bool dispose) {
    while (!children_.empty()) {
        // The local shared_ptr keeps the window alive for Dispose after RemoveChild has dropped
        // the root's own reference.
        auto window = children_.back();
        RemoveChild(window.get());
        if (dispose) window->Dispose();
    }
}

UIComponent* UIRoot::GetChildAt(int index) const {
    return GetChildShared(index).get();
}

std::shared_ptr<UIComponent> UIRoot::GetChildShared(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int UIRoot::GetChildIndex(const UIComponent* window) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == window) return i;
    return -1;
}

void UIRoot::SetLayerContent(UILayer layer, std::shared_ptr<UIComponent> content) {
    auto& slot = layers_[static_cast<int>(layer)];
    // Setting the same content again must not detach and reattach it.
    if (slot == content) return;
    if (slot) Detach(slot.get());
    slot = std::move(content);
    if (slot) Attach(slot.get(), layer);
}

UIComponent* UIRoot::layerContent(UILayer layer) const {
    return layers_[static_cast<int>(layer)].get();
}

void UIRoot::SetContentScaleFactor(int designWidth, int designHeight) {
    // At least 1, because SetScreenSize divides by these values.
    designWidth_ = std::max(1, designWidth);
    designHeight_ = std::max(1, designHeight);
    SetScreenSize(screenWidth_, screenHeight_);
}

void UIRoot::SetScreenSize(float pixelWidth, float pixelHeight) {
    screenWidth_ = std::max(1.0f, pixelWidth);
    screenHeight_ = std::max(1.0f, pixelHeight);
    // The smaller ratio makes the whole design fit, and the root grows along the other axis. A
    // 1000 x 500 design on a 2000 x 1500 screen has ratios 2 and 3, so the scale is 2 and the root
    // measures 1000 x 750.
    scale_ = std::min(screenWidth_ / designWidth_, screenHeight_ / designHeight_);
    width_ = screenWidth_ / scale_;
    height_ = screenHeight_ / scale_;
}

void UIRoot::EnableSound() {
    UIConfig::SetButtonSound(true);
}
void UIRoot::DisableSound() {
    UIConfig::SetButtonSound(false);
}

void UIRoot::ShowToast(const std::string& text) {
    // Must come first: on a stale timeline the new toast would count as hidden and be cleared by
    // the next Update. A second toast replaces the first and restarts its time.
    LeaveOldTimeline();
    toastText_ = text;
    toastVisible_ = true;
    toastUntil_ = Time::timeAsDouble() + kToastSeconds;
}

// Checks the timeline too, so a toast from before a reset is hidden even if Update has not run
// since.
bool UIRoot::toastVisible() const {
    return toastVisible_ && OnCurrentTimeline();
}

bool UIRoot::OnCurrentTimeline() const {
    return timeline_ == Runtime::resetCount();
}

void UIRoot::LeaveOldTimeline() {
    if (OnCurrentTimeline()) return;
    timeline_ = Runtime::resetCount();
    toastVisible_ = false;
    // Start times from the old timeline can't be compared with the new clock, so windows still
    // opening jump to their final look instead of staying half transparent.
    for (const Opening& opening : openings_) showOpening(opening.window, 1.0);
    openings_.clear();
}

void UIRoot::Update() {
    LeaveOldTimeline();
    const double now = Time::timeAsDouble();
    // Copy: a transition's completion may start or stop others.
    const auto playing = playing_;
    // A completion may also destroy a transition, whose destructor takes it off playing_. The copy
    // would still hold that pointer, so each one is looked up in the live list before use.
    for (UITransition* transition : playing)
        if (std::find(playing_.begin(), playing_.end(), transition) != playing_.end())
            transition->Advance(now);
    StepOpenings(now);
    if (toastVisible_ && now + Time::kDueTolerance >= toastUntil_) toastVisible_ = false;
    TextureView::RefreshAll();
}

// Adding twice has no effect, so a transition restarted while playing still advances once per
// Update.
void UIRoot::AddPlaying(UITransition* transition) {
    if (std::find(playing_.begin(), playing_.end(), transition) == playing_.end())
        playing_.push_back(transition);
}

void UIRoot::RemovePlaying(UITransition* transition) {
    std::erase(playing_, transition);
}

void UIRoot::Attach(UIComponent* window, UILayer layer) {
    if (!stage_ || !window->impl().item) return;
    // The root may have changed size while the window was off the stage.
    if (window->fullScreen()) window->MakeFullScreen();
    // Windows are ordered by their place in children_, so a window must be in the list before it
    // is attached. Other layers hold a single content and use 0.
    const int order = layer == UILayer::Windows ? GetChildIndex(window) : 0;
    stage_->AttachItem(window->impl().item, layer, order);
}

void UIRoot::Detach(UIComponent* window) {
    if (stage_ && window->impl().item) stage_->DetachItem(window->impl().item);
}

void UIRoot::StartOpening(UIComponent* window) {
    LeaveOldTimeline();
    // A window reopened during its effect starts over with one entry instead of two competing
    // ones.
    std::erase_if(openings_, [window](const Opening& o) { return o.window == window; });
    openings_.push_back({window, Time::timeAsDouble()});
    showOpening(window, 0.0);
}

void UIRoot::StepOpenings(double now) {
    // Drawing comes before removal, so a frame past the end still draws the clamped final state
    // before the entry is dropped.
    for (const Opening& opening : openings_)
        showOpening(opening.window, (now - opening.start) / kOpeningSeconds);
    std::erase_if(openings_,
                  [now](const Opening& o) { return now - o.start + Time::kDueTolerance >= kOpeningSeconds; });
}
