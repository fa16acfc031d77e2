/*
 * Keeps the player and the request count in function-local statics, created on first use, so calls
 * need no setup.
 */
#include "shell/EditorSound.h"

namespace {
std::function<void()>& player() {
    static std::function<void()> fn;
    return fn;
}
int& count() {
    static int n = 0;
    return n;
}
}  // namespace

void EditorSound::SetPlayer(std::function<void()> fn) {
    player() = std::move(fn);
}

void EditorSound::Play() {
    ++count();
    if (player()) player()();
}

int EditorSound::playCount() {
    return count();
}
