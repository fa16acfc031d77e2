#pragma once

// The body-part editor's model view as the flat part chooser drives it: show the part named by
// Config::CURRENT_SHOW_PLANE_PART (and its overlay while the overlay is painted).
class PlanePartModuleView {
public:
    virtual ~PlanePartModuleView() = default;
    virtual void ModulePartDrawShowOrHide() = 0;
    // The model back at its resting turn and zoom (the reset button's pose), so a newly chosen
    // part shows whole.
    virtual void resetRotateZero() = 0;
};
