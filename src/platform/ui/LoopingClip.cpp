/*
 * Starts a looping clip behind a hidden surface and schedules its reveal by name on the owner.
 * Attach() comes first, as its callback takes over when Start() finds the clip still preparing.
 */
#include "platform/ui/LoopingClip.h"

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/VideoPlayer.h"

VideoPlayer* LoopingClip::Attach(Behaviour& owner, const char* revealName, std::function<void()> reveal) {
    auto* player = owner.gameObject()->AddComponent<VideoPlayer>();
    // The callback below keeps the revealName pointer, not a copy, so the text must live as long
    // as the player; a string literal does.
    owner.RegisterInvokable(revealName, std::move(reveal));
    // The owner outlives its own object's components, so the player's callback may name both.
    player->prepareCompleted.Add([&owner, player, revealName] {
        player->Play();
        owner.Invoke(revealName, kShowDelay);
    });
    return player;
}

void LoopingClip::Start(Behaviour& owner, const char* revealName, VideoPlayer& player, UILoader* surface,
                        const std::string& clip) {
    if (player.texture()) player.ReleaseTexture();
    player.SetClip(clip);
    player.playOnAwake = false;
    player.waitForFirstFrame = true;
    player.isLooping = true;
    player.skipOnDrop = true;
    player.Prepare();
    if (surface) surface->SetVisible(false);
    // Not prepared yet: the callback from Attach() makes the same two calls later.
    if (!player.isPrepared()) return;
    player.Play();
    owner.Invoke(revealName, kShowDelay);
}

void LoopingClip::Reveal(VideoPlayer& player, UILoader& surface) {
    surface.SetVisible(true);
    surface.SetTexture(player.texture());
}
