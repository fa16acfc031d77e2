#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/OperationItem.h"
#include "engine/PointChangeSet.h"
#include "engine/SkinParts.h"
#include "flat/PlaneDrawFrames.h"
#include "flat/PlaneDrawGrid.h"
#include "flat/SkinToolsPlane.h"
#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/scene/RaycastHit.h"

class Camera;
class GameObject;
class PlaneDrawHost;
class PlaneDrawPreview;
class Texture2D;

// What tells the two flat layer views apart.
struct PlaneDrawLayer {
    bool isDrawSkin;           // base layer (true) or overlay layer
    float pitch;               // cell pitch and size in the view's units
    Color transparentColor;    // the eraser's colour
    int sortingOrder;          // draw order of the cells
    bool checker;              // a checkerboard shows through transparent cells
    bool lineBars;             // grid lines drawn as bars over the cells
    bool engineUndoWhenEmpty;  // undo with an empty view history still undoes the engine's step
};

// One flat layer view: one face of one body part as a grid of cells, one per texel, painted cell
// by cell with brush, mosaic, eraser, fill and colour picker. Every change goes through the view's
// SkinToolsPlane into the skin texture. The view keeps its own history of cells (i, j) beside the
// engine's history of texels; showing a face empties both.
//
// PlaneDrawLogic (base layer) and PlaneDrawClothLogic (overlay layer) are this design with their
// layer's values and frames.
class PlaneDrawView : public MonoBehaviour {
public:
    PlaneDrawHost* mainControl = nullptr;
    GameObject* MainActivity = nullptr;
    Camera* mainCamera = nullptr;
    PlaneDrawPreview* planeSteveModuleRefreshLogic = nullptr;
    PlaneDrawPreview* planeAlexModuleRefreshLogic = nullptr;
    PlaneDrawPreview* planeModuleRefreshLogic = nullptr;

    std::shared_ptr<Texture2D> mTexture2D;
    int mTexture2DWidth = 0;
    std::unique_ptr<SkinToolsPlane> skinTools;
    SkinParts SkinPartsChoose = SkinParts::FACE;
    int width = 8;
    int height = 8;
    Color paintColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color TransparentColor;
    std::vector<OperationItem> lastStepStack;  // back() is the top
    std::vector<OperationItem> nextStepStack;
    PointChangeSet mStackPointList{8, 8};
    float DefauleUnitSize = 8.0f;
    float CurrentUnitSize = 8.0f;
    RaycastHit hit;

    // Loads a skin texture (a non-RGBA one is copied) and builds a new engine over it. A new skin
    // also sets the flat zoom range and the grid-line width. Nothing changes on screen until a
    // face is shown. A null texture is ignored.
    void setTextutreSkin(std::shared_ptr<Texture2D> texture, bool isNewSkin);
    // Shows a face: rebuilds the grid, colours it from the texture, empties both histories and
    // shows the frame. Without a texture nothing happens.
    void refreshPart(SkinParts face);
    // Closes the open stroke as one undo step (only while this view's layer is painted).
    void saveOperationToStack();
    void lastStep();
    void nextStep();
    // Colours one cell and its texel; isBackOrNext replays without recording or mirroring.
    void setColor(PlaneDrawCell* cell, const Color& color, bool isBackOrNext);
    // The 3 x 3 (is9Pixels) or 2 x 2 block at a cell, clipped to the grid.
    void SetColorPixels(PlaneDrawCell* cell, const Color& color, bool is9Pixels);
    // Grid lines on or off by Config::IS_SHOW_MESH.
    void refreshMeshState();
    void setPaintColor(const Color& color) { paintColor = color; }
    const std::shared_ptr<Texture2D>& getPlaneTexture2D() const { return mTexture2D; }

    // pixels[i, j] (null outside the grid) and pixelList.
    PlaneDrawCell* pixels(int i, int j) { return grid_.at(i, j); }
    std::vector<PlaneDrawCell>& pixelList() { return grid_.cells(); }
    PlaneDrawGrid& grid() { return grid_; }
    const PlaneDrawLayer& layer() const { return layer_; }
    // This view's layer is the one being painted.
    bool layerPainted() const;
    // The seven frames of this view in PlaneDrawFrames' shape order (null where not set).
    virtual std::array<GameObject*, PlaneDrawFrames::kShapeCount> frames() const = 0;
    // The frame that fits the shown face, if any.
    std::optional<std::size_t> frameShape() const;

    static bool IsBottomFace(SkinParts face) { return ToIndex(face) % 6 == 5; }

protected:
    explicit PlaneDrawView(const PlaneDrawLayer& layer);

    void Awake() override;
    void Start() override;
    void Update() override;

    // The touch handling shared by DrawPlaneSkin and DrawPlaneCloth.
    void drawPlane(bool isTap);
    // Hides all frames, then shows the one of the face's shape when `show`.
    void showFrame(bool show);
    // The frame step of showing a face.
    virtual void showFaceFrame() = 0;
    PlaneDrawHost* host();

private:
    void ensureGrid();
    void findPreviews();
    void pointPreview();
    void refreshPreview();
    PlaneDrawCell* touchedCell();
    void stamp(PlaneDrawCell* cell, int size, const Color& color);
    void fill();
    void pick(const PlaneDrawCell& cell);
    void writeTexel(const PlaneDrawCell& cell, bool isBackOrNext);
    void replayCells(const OperationItem& step, bool undo);
    void clearHistory();

    PlaneDrawLayer layer_;
    PlaneDrawGrid grid_;
    bool gridCreated_ = false;
};
