#pragma once

class LibraryWindowHost;

// Where the library's windows leave to.
class LibraryScenes {
public:
    LibraryScenes() = delete;

    // Loads the menu scene "Splash". While the application has no menu scene, it goes back to the
    // flat editor instead (every window off the screen, the display models hidden; logged), and
    // never ends the application.
    static void LoadMenuScene(LibraryWindowHost& host);
};
