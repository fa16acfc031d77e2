#pragma once

#include "platform/math/Color.h"
#include "views3d/EditorViewHost.h"

// A 3D editor window as the colour selector panel sees it: it takes a chosen colour into its
// selected quick-colour slot, leaves the eraser for the brush, and tells the colour it paints with
// (the colour the panel starts from).
class ThreeDColorTarget : public QuickColorTarget {
public:
    virtual void linkColorBtnToDraw() = 0;
    virtual Color currentPaintColor() const = 0;
};
