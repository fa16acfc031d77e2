#pragma once

// Whether the runtime has work waiting for future frames: delayed calls, running routines,
// playing tweens or a scene load. The frame loop keeps ticking while it does, and may idle
// otherwise.
class RuntimeActivity {
public:
    RuntimeActivity() = delete;

    static bool Pending();
};
