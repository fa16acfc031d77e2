#pragma once

// Mesa's software OpenGL rasteriser (llvmpipe, the renderer without a GPU, as under Xvfb) starts
// one drawing thread per core unless LP_NUM_THREADS says otherwise. For the application's frames
// (a 450 x 800 window, a few draws) more threads cost more CPU per frame than they save: handing
// every frame's tiles to 15 threads and waiting for them all outweighs the drawing itself. With
// none, llvmpipe draws on the thread that renders (the main thread here): no hand-over at all, the
// least CPU per frame, and about 4 ms of a 16 ms frame at this size.
// The variable steers llvmpipe only; other OpenGL drivers never read it.
class SoftwareRasteriser {
public:
    SoftwareRasteriser() = delete;

    static constexpr const char* kThreadsVariable = "LP_NUM_THREADS";
    // The count that cost the least CPU per displayed frame in the frame benchmark.
    static constexpr int kThreads = 0;

    // Sets LP_NUM_THREADS to kThreads unless the user set it. Must run before the first OpenGL
    // context exists (llvmpipe reads it once) and before other threads start. True when it set it.
    static bool ChooseThreads();
};
