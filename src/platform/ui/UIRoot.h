#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UIComponent;
class UITransition;

// The layers of the UI, bottom to top, above the 3D scene.
enum class UILayer { MainPanel, Windows, ColorSelector, Toast };

// The UI root: the windows shown over the scene, the last child on top. One per process, shared
// by all scenes. Works without a screen (for logic tests); UiStage puts it on a window.
class UIRoot {
public:
    static UIRoot& inst();

    // Adds on top; a child already present moves to the top. Plays the window's opening (fade
    // and scale in over 0.2 s on the runtime clock). The window's own visible flag is kept.
    void AddChild(std::shared_ptr<UIComponent> window);
    void RemoveChild(const UIComponent* window);
    void RemoveChildren();
    // The same, and with dispose every removed window is destroyed too (a scene change).
    void RemoveChildren(bool dispose);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Null outside 0 .. numChildren() - 1.
    UIComponent* GetChildAt(int index) const;
    std::shared_ptr<UIComponent> GetChildShared(int index) const;
    int GetChildIndex(const UIComponent* window) const;
    UIComponent* topWindow() const { return children_.empty() ? nullptr : children_.back().get(); }

    // The scene's main panel (under the windows) and the colour selector overlay (over them).
    void SetLayerContent(UILayer layer, std::shared_ptr<UIComponent> content);
    UIComponent* layerContent(UILayer layer) const;

    // Design size and how it fits the screen: the smaller of the two scale factors, the root
    // growing in the other direction so full-screen windows fill the screen.
    void SetContentScaleFactor(int designWidth, int designHeight);
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    float width() const { return width_; }
    float height() const { return height_; }
    float scale() const { return scale_; }
    // Called by the stage when the screen size changes (pixels).
    void SetScreenSize(float pixelWidth, float pixelHeight);

    // Click sounds of buttons, all at once (UIConfig::buttonSound).
    void EnableSound();
    void DisableSound();

    // A short message near the bottom for 2 s (the stage draws it; one at a time).
    void ShowToast(const std::string& text);
    const std::string& toastText() const { return toastText_; }
    bool toastVisible() const;

    // Once per frame after the runtime's frame: transitions, openings, toasts, textures.
    void Update();
    // True while something of the UI moves on its own (a transition, an opening, a toast), so
    // an idle frame loop knows it must keep drawing.
    bool busy() const {
        return !playing_.empty() || !openings_.empty() || toastVisible() || playingVideos_ > 0;
    }

    // Video players count themselves while playing (they need every frame too).
    void VideoStarted() { ++playingVideos_; }
    void VideoStopped() { playingVideos_ = playingVideos_ > 0 ? playingVideos_ - 1 : 0; }
    // Transitions register while playing.
    void AddPlaying(UITransition* transition);
    void RemovePlaying(UITransition* transition);

    // For the stage: the QML items of a layer change (implementation detail of the stage).
    struct StageLink;
    void SetStageLink(StageLink* link) { stage_ = link; }
    StageLink* stageLink() const { return stage_; }

private:
    UIRoot() = default;
    void Attach(UIComponent* window, UILayer layer);
    void Detach(UIComponent* window);
    void StartOpening(UIComponent* window);
    void StepOpenings(double now);
    // The toast and the openings run on the runtime's time, which a reset of the runtime starts
    // again at 0: what was started before a reset is over (the toast hidden, the window shown).
    bool OnCurrentTimeline() const;
    void LeaveOldTimeline();

    std::vector<std::shared_ptr<UIComponent>> children_;
    std::shared_ptr<UIComponent> layers_[4];
    std::vector<UITransition*> playing_;
    struct Opening {
        UIComponent* window;
        double start;
    };
    std::vector<Opening> openings_;
    int designWidth_ = 720;
    int designHeight_ = 1280;
    float width_ = 720;
    float height_ = 1280;
    float scale_ = 1;
    float screenWidth_ = 720;
    float screenHeight_ = 1280;
    std::string toastText_;
    bool toastVisible_ = false;
    int playingVideos_ = 0;
    double toastUntil_ = 0;
    std::uint64_t timeline_ = 0;  // the Runtime::resetCount() the toast and openings started in
    StageLink* stage_ = nullptr;
};
