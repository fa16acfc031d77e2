#pragma once

// TODO: the start-up stand-in. Until the pre-loading, menu, editor and market scenes exist, the
// app starts in this one placeholder scene: the "h_Welcome" window of the UI package over a slowly
// turning textured test box drawn by the scene renderer. "Start drawing" closes the window to show
// the box (drag turns it, the wheel zooms, a tap brings the window back). The shell's scene
// registration replaces this file.
class StartupScene {
public:
    StartupScene() = delete;

    static constexpr const char* kStartScene = "Welcome";
    // With this scene-switch mark the scene opens on the test box, the window closed.
    static constexpr int kMarkShowBox = 1;

    static void Register();
};
