#pragma once

#include <functional>
#include <string>

class Behaviour;
class UILoader;
class VideoPlayer;

// A help window's looping clip on its picture area. The area stays hidden while the clip prepares
// and shows the clip's picture kShowDelay seconds after playback starts, so the window never shows
// a stale or empty frame:
//
//     mVideoPlayer = LoopingClip::Attach(*this, "showPicture", [this] { showPicture(); });
//     LoopingClip::Start(*this, "showPicture", *mVideoPlayer, ZoomLoader, "Video/v_6");
//     // in showPicture, once the window is still shown: LoopingClip::Reveal(*mVideoPlayer, *ZoomLoader)
class LoopingClip {
public:
    static constexpr float kShowDelay = 0.1f;

    // Adds the player to the owner's object. Once a clip is prepared the player plays it, and
    // kShowDelay seconds later the owner calls `reveal`, registered under `revealName`.
    static VideoPlayer* Attach(Behaviour& owner, const char* revealName, std::function<void()> reveal);
    // Plays `clip` in a loop from its start, `surface` (when there is one) hidden until the reveal.
    // A player that is prepared at once plays at once; otherwise its preparation plays it.
    static void Start(Behaviour& owner, const char* revealName, VideoPlayer& player, UILoader* surface,
                      const std::string& clip);
    // Shows the player's picture on the surface.
    static void Reveal(VideoPlayer& player, UILoader& surface);
};
