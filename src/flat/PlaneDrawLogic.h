#pragma once

#include "flat/PlaneDrawView.h"

// The flat view of the base layer, on the scene object "PixelParent": face rectangles from the
// base table, cells of pitch 0.2, the eraser paints transparent white, a checkerboard shows
// through transparent cells, and the dashed outline of the face's shape frames the grid.
class PlaneDrawLogic : public PlaneDrawView {
public:
    static constexpr PlaneDrawLayer kLayer{true, 0.2f, Color{1.0f, 1.0f, 1.0f, 0.0f}, 11, true, false, false};

    GameObject* DashLine400_400 = nullptr;
    GameObject* DashLine150_200 = nullptr;
    GameObject* DashLine200_200 = nullptr;
    GameObject* DashLine400_600 = nullptr;
    GameObject* DashLine400_200 = nullptr;
    GameObject* DashLine200_600 = nullptr;
    GameObject* DashLine150_600 = nullptr;

    PlaneDrawLogic() : PlaneDrawView(kLayer) {}

    // Paints at the touched cell while the base layer is painted; a tap also closes the stroke.
    void DrawPlaneSkin(bool isTap) { drawPlane(isTap); }
    void setDashLineSize(bool show) { showFrame(show); }

    std::array<GameObject*, PlaneDrawFrames::kShapeCount> frames() const override {
        return {DashLine400_400, DashLine150_200, DashLine200_200, DashLine400_600,
                DashLine400_200, DashLine200_600, DashLine150_600};
    }

protected:
    void showFaceFrame() override { setDashLineSize(true); }
};
