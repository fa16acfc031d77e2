#pragma once

// What a finger did since the previous frame.
enum class TouchPhase {
    Began,       // touched down in this frame
    Moved,       // moved since the previous frame
    Stationary,  // down, but at the same position as in the previous frame
    Ended,       // lifted; reported for one frame, then the touch is gone
    Canceled,    // taken away by the system (focus lost); reported for one frame, then gone
};
