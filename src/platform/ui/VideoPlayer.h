#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIEvent.h"

class Texture2D;

// Plays a short clip into a texture, stepped by the runtime clock (so tests step it exactly).
// Clips are resources of the build named by path without extension ("Video/v_1"). The player sits
// on a runtime object and plays while that object is active:
//
//     player->SetClip("Video/v_1");
//     player->Prepare();                       // the first frame comes in a later frame
//     player->prepareCompleted.Add([=] { player->Play(); loader->SetTexture(player->texture()); });
//
// The texture is the player's target: one RGBA texture of the clip's size whose pixels change with
// every shown frame (its change counter moves), smoothly filtered for scaling.
class VideoPlayer : public MonoBehaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The clip to play; setting one stops the player and forgets its preparation.
    void SetClip(const std::string& clip);
    const std::string& clip() const { return clip_; }
    // Whether the build has a clip of that path.
    static bool ClipExists(const std::string& clip);

    // The engine's settings of a player. Nothing plays before Play() (play on awake is off);
    // waiting for the first frame means the clock of a run starts when its first frame shows.
    bool playOnAwake = false;
    bool waitForFirstFrame = true;
    bool isLooping = true;
    // When a frame of the game takes longer than a clip frame, the late clip frames are decoded
    // but not shown, so the clip keeps its pace.
    bool skipOnDrop = true;

    // Starts preparing the clip: in the player's next Update the clip is opened and its first
    // frame decoded into the texture; then prepareCompleted runs. A missing or unreadable clip
    // never completes (a warning in the log).
    void Prepare();
    bool isPrepared() const;
    UIEvent<> prepareCompleted;

    // Plays from the shown frame; prepares first when needed.
    void Play();
    // Stops, back at the first frame and unprepared; the texture keeps the last picture.
    void Stop();
    bool isPlaying() const;

    // The target texture, or null before the first preparation (or after ReleaseTexture).
    std::shared_ptr<Texture2D> texture() const;
    // Lets the texture go; the next preparation makes a new one.
    void ReleaseTexture();

    // The frame shown (from 0), the clip's frames and the seconds of one run; -1 / 0 / 0 until
    // prepared.
    int frame() const;
    int frameCount() const;
    double length() const;
    // How many times the clip started again from its first frame.
    int loopsCompleted() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Impl;  // the decoder, in the toolkit's implementation
    std::unique_ptr<Impl> impl_;
    std::string clip_;
};
