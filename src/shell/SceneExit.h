#pragma once

// What the app does with the running scene when it quits on purpose (the window's close button, a
// signal, the menu's back key): the skin being edited is written to the editing file first, as the
// error log handler does before it quits.
class SceneExit {
public:
    SceneExit() = delete;

    // Writes the editor scene's skin being edited; false outside the editor scene, when there is
    // no skin, or when the write failed (logged as a warning, so the quit goes on).
    static bool SaveCurrentWork();
};
