#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class SwipeGesture;
class UIComponent;
class UIController;
class UILoader;
class UITextField;
class VideoPlayer;

// The design the tutorial player and the three video guides share: one looping clip per page in
// the window's picture area, the page label ("2 / 4"), the page controller "c1" following the
// page, and paging by swiping. A member differs only in its window, its clips and how a swipe
// turns its pages; the window is found in its scene controller's registry under its name.
class VideoPagerLogic : public MonoBehaviour {
public:
    static constexpr const char* kPictureArea = "zoom1";
    static constexpr const char* kPageLabel = "tvPage";
    static constexpr const char* kPageController = "c1";
    // Moves shorter than this (after rounding) turn no page.
    static constexpr int kMinSwipe = 2;

    // How a swipe turns the pages: not at all (one page), as a guide (a step past the first or
    // last page is ignored) or as the tutorial (clamped, and the clip starts again even when the
    // page stays).
    enum class Paging { None, Guide, Tutorial };

    struct Setup {
        const char* window;
        std::vector<std::string> clips;
        Paging paging;
        // The label of a pager that cannot turn (" 1 / 1"); empty: page number, " / ", total.
        const char* fixedLabel = "";
    };

    ~VideoPagerLogic() override;

    const Setup& setup() const { return setup_; }
    int pageCount() const { return static_cast<int>(setup_.clips.size()); }

    // The engine's player on this window and the window's controls (null until found).
    VideoPlayer* mVideoPlayer = nullptr;
    std::shared_ptr<UIComponent> window;
    UILoader* ZoomLoader = nullptr;
    UITextField* tvPage = nullptr;
    UIController* pageCol = nullptr;
    std::unique_ptr<SwipeGesture> swipeGesture;
    int currentShowPage = 0;
    bool canChange = false;

    // Shows a clip in the picture area: the label first, then the clip prepared and played, the
    // picture shown 0.1 s after playback started.
    virtual void PlawVideo(const std::string& clip);
    // Hands the player's texture to the picture area while the window shows.
    void setVideoToFgui();
    // Stops the player while the window shows.
    virtual void StopVideo();

    // The swipe recogniser's reports.
    void onSwipeBegin();
    void onSwipeMove(float dx, float dy);

    // The page step of a move: +1 (finger moving left: next page), -1 (finger moving right, or any
    // vertical move: previous page), or none for a move too short to count.
    static std::optional<int> SwipeStep(float dx, float dy);
    // Rounds to the nearest integer, halves to the even one (1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
    static int RoundHalfToEven(float value);

    // The contract of a pager window: picture area, page label, page controller and `extra`.
    static UIContract PagerContract(const char* window, std::vector<UIControlEntry> extra);

protected:
    explicit VideoPagerLogic(Setup setup);

    void Awake() override;
    void OnDestroy() override;

    // The window from the scene controller's registry; null while it is not registered.
    virtual std::shared_ptr<UIComponent> findWindow() const = 0;
    // Called once the window is found, for the member's own controls.
    virtual void bindExtra() {}
    // Turns to the page the step asks for (the step is -1 or +1).
    virtual void turnPage(int step);
    // The page shown becomes `page`: the controller follows and its clip plays.
    void showPage(int page);
    // Finds the window and its controls once it is registered; false while it is not.
    bool bind();
    void installSwipe();
    std::string pageLabel() const;

private:
    Setup setup_;
};
