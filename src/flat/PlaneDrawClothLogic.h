#pragma once

#include "flat/PlaneDrawView.h"

// The flat view of the overlay layer, on the scene object "PixelClothParent", one unit nearer the
// camera than the base view: face rectangles from the overlay table, cells of pitch 0.206 (the
// grid is 3 % larger and covers the base grid), the eraser paints transparent black, its grid
// lines show over transparent cells too, and a red box frames the grid while the overlay is
// painted.
//
// Beside the gesture recogniser it takes the drags of a swipe over the flat editor's main panel,
// which the flat editor's screen recognises and hands on: each move paints as a drag, the end of
// the swipe closes the stroke. And each frame, while the overlay is painted and the colour panel
// is closed, a stroke is closed once no pointer is held (the touch count is not 1).
class PlaneDrawClothLogic : public PlaneDrawView {
public:
    static constexpr PlaneDrawLayer kLayer{false, 0.206f, Color{0.0f, 0.0f, 0.0f, 0.0f}, 12, false,
                                           true,  true};

    GameObject* RedBox400_400 = nullptr;
    GameObject* RedBox150_200 = nullptr;
    GameObject* RedBox200_200 = nullptr;
    GameObject* RedBox400_600 = nullptr;
    GameObject* RedBox400_200 = nullptr;
    GameObject* RedBox200_600 = nullptr;
    GameObject* RedBox150_600 = nullptr;

    PlaneDrawClothLogic();

    // Paints at the touched cell while the overlay layer is painted; a tap also closes the stroke.
    void DrawPlaneCloth(bool isTap) { drawPlane(isTap); }
    void setRedBoxSize(bool show) { showFrame(show); }
    // A move of a swipe over the main panel: paints at the touched cell as a drag does.
    void onPanelSwipeMove() { DrawPlaneCloth(false); }
    // The end of that swipe: closes the stroke while the overlay layer is painted.
    void onPanelSwipeEnd();

    std::array<GameObject*, PlaneDrawFrames::kShapeCount> frames() const override {
        return {RedBox400_400, RedBox150_200, RedBox200_200, RedBox400_600,
                RedBox400_200, RedBox200_600, RedBox150_600};
    }

protected:
    void Update() override;
    void showFaceFrame() override;

private:
    void closeReleasedStroke();
};
