/*
 * Paints one face of a skin as a grid of cells and keeps grid, texture engine, undo history and
 * live preview in step. setTextutreSkin builds the engine, refreshPart then loads one face into
 * the cells, and drawPlane turns a touch into setColor calls, which change the cell, write the
 * texel and record the change. saveOperationToStack closes the recorded changes into one step;
 * lastStep and nextStep move steps between two stacks and replay them through setColor. The engine
 * keeps its own history, so steps are saved and replayed on both sides together.
 */
#include "flat/PlaneDrawView.h"

#include <algorithm>
#include <utility>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "engine/SkinMirror.h"
#include "flat/PlaneDrawHost.h"
#include "platform/input/Input.h"
#include "platform/runtime/GameObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/MeshCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/texture/Texture2D.h"

namespace {

constexpr std::array<glm::ivec2, 4> kBlock4 = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
constexpr std::array<glm::ivec2, 9> kBlock9 = {
    {{-1, 0}, {-1, -1}, {-1, 1}, {0, 0}, {0, -1}, {0, 1}, {1, 0}, {1, -1}, {1, 1}}};

// The same point type holds a texel when it comes from the engine's face list and a grid cell (i,
// j) when it comes from the history.
glm::ivec2 cellOf(const OperationItem::Point& point) {
    return {static_cast<int>(point.pointXY.x), static_cast<int>(point.pointXY.y)};
}

}  // namespace

PlaneDrawView::PlaneDrawView(const PlaneDrawLayer& layer)
    : TransparentColor(layer.transparentColor), layer_(layer) {}

void PlaneDrawView::Awake() {
    ensureGrid();
}

// Both Awake and refreshPart come through here, so a face can be shown before Awake has run; the
// flag prevents a second grid.
void PlaneDrawView::ensureGrid() {
    if (gridCreated_) return;
    gridCreated_ = true;
    grid_.Create(transform(), layer_.sortingOrder, layer_.checker, layer_.lineBars);
}

void PlaneDrawView::Start() {
    host();
    if (!mainCamera) mainCamera = Camera::main();
    findPreviews();
    pointPreview();
}

void PlaneDrawView::Update() {
    if (!planeSteveModuleRefreshLogic && !planeAlexModuleRefreshLogic) findPreviews();
    pointPreview();
}

// The lookup is repeated on each call until a host is found, then the pointer is kept; callers
// must handle null.
PlaneDrawHost* PlaneDrawView::host() {
    if (mainControl) return mainControl;
    MainActivity = GameObject::Find(Config::MAIN_ACTIVITY);
    if (MainActivity) mainControl = MainActivity->GetComponent<PlaneDrawHost>();
    return mainControl;
}

void PlaneDrawView::findPreviews() {
    PlaneDrawHost* control = host();
    if (!control) return;
    const auto previewOf = [](GameObject* go) { return go ? go->GetComponent<PlaneDrawPreview>() : nullptr; };
    planeSteveModuleRefreshLogic = previewOf(control->getStevePlaneModuleRefresh());
    planeAlexModuleRefreshLogic = previewOf(control->getAlexPlaneModuleRefresh());
}

void PlaneDrawView::pointPreview() {
    planeModuleRefreshLogic =
        Config::IS_STEVE_SKIN ? planeSteveModuleRefreshLogic : planeAlexModuleRefreshLogic;
}

void PlaneDrawView::refreshPreview() {
    pointPreview();
    if (planeModuleRefreshLogic && mTexture2D) planeModuleRefreshLogic->setTextureSkin(mTexture2D);
}

bool PlaneDrawView::layerPainted() const {
    return Config::IS_DRAW_SKIN_PLANE == layer_.isDrawSkin;
}

void PlaneDrawView::setTextutreSkin(std::shared_ptr<Texture2D> texture, bool isNewSkin) {
    if (!texture) return;
    mTexture2DWidth = texture->width();
    // An RGBA32 texture is kept as the caller's own object, so views given the same one share it;
    // other formats are duplicated first. The width is read above, before the move empties the
    // pointer.
    mTexture2D = texture->format() == TextureFormat::RGBA32 ? std::move(texture)
                                                            : CommonUtils::duplicateTexture(*texture);
    skinTools = std::make_unique<SkinToolsPlane>(mTexture2D);
    mTexture2D->setFilterMode(FilterMode::Point);
    // The engine's history went with the old engine; cell steps without it would write the old
    // skin's colours into this one.
    clearHistory();
    // A reload after a layer switch stops here and so keeps the current zoom and unit size.
    if (!isNewSkin) return;
    if (mTexture2DWidth == 64) {
        Config::MAX_PLANE_SCALE = Config::MAX_SCALE_64;
        Config::MIN_PLANE_SCALE = Config::MAX_SCALE_64 / 3.0f;
        Config::PLANE_CURRENT_SCALE = Config::MIN_PLANE_SCALE;
        CurrentUnitSize = 8.0f;
    } else {
        Config::MAX_PLANE_SCALE = Config::MAX_SCALE_128;
        Config::MIN_PLANE_SCALE = 1.2f;
        Config::PLANE_CURRENT_SCALE = 1.2f;
        CurrentUnitSize = 16.0f;
    }
    Config::MeshLineWidth64 = Config::MaxMeshLineWidth64;
}

// The open stroke is dropped too. Its change set is sized by the face, so refreshPart sets width
// and height before calling this.
void PlaneDrawView::clearHistory() {
    lastStepStack.clear();
    nextStepStack.clear();
    mStackPointList = PointChangeSet(width, height);
}

void PlaneDrawView::refreshPart(SkinParts face) {
    if (!skinTools) return;
    SkinPartsChoose = face;
    const glm::ivec2 size =
        layer_.isDrawSkin ? skinTools->getPartSize(face) : skinTools->getClothPartSize(face);
    width = size.x;
    height = size.y;

    ensureGrid();
    const bool turnedOver = IsBottomFace(face);
    transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, turnedOver ? 180.0f : 0.0f));
    grid_.Build(width, height, layer_.pitch, turnedOver);
    refreshMeshState();
    transform()->SetLocalScale(Vector3(Config::MIN_PLANE_SCALE));
    clearHistory();

    const auto& points = layer_.isDrawSkin ? skinTools->getSkinPlane(face) : skinTools->getClothPlane(face);
    auto& cells = grid_.cells();
    // Point k belongs to cell k, counted up one column after another: with height 8, k = 10 is
    // column 1, row 2. The smaller count guards against lists of different length.
    const std::size_t count = std::min(points.size(), cells.size());
    for (std::size_t k = 0; k < count; ++k) {
        const glm::ivec2 texel = cellOf(points[k]);
        cells[k].SetColor(points[k].defaultColor);
        cells[k].SetDefaultColor(points[k].defaultColor);
        cells[k].SetVector2Int(texel.x, texel.y);
    }
    grid_.Flush();
    showFaceFrame();
}

// The tool flags are tested one by one, so several may act on a single touch; picking comes last
// and reads the colour already painted. Without a tap the changes stay open until
// saveOperationToStack is called.
void PlaneDrawView::drawPlane(bool isTap) {
    if (!layerPainted() || Config::COLOR_PANEL_IS_SHOW) return;
    PlaneDrawCell* cell = touchedCell();
    if (!cell) return;
    if (Config::PLANE_DRAW) stamp(cell, Config::PLANE_PAINT_SIZE, paintColor);
    if (Config::PLANE_MOSAIC_DRAW) stamp(cell, Config::PLANE_PAINT_MOSAIC_SIZE, paintColor);
    if (Config::PLANE_CLEAR_COLOR) stamp(cell, Config::PLANE_CLEAR_SIZE, TransparentColor);
    if (Config::PLANE_FILL_COLOR) fill();
    if (Config::PLANE_GET_COLOR) pick(*cell);
    grid_.Flush();
    if (isTap) saveOperationToStack();
}

PlaneDrawCell* PlaneDrawView::touchedCell() {
    if (!skinTools || grid_.size() == 0) return nullptr;
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera) return nullptr;
    RaycastHit pointerHit;
    // The hit itself is not used, but a miss ends the search. A touch is needed as well, so a
    // mouse pointer alone paints nothing.
    if (!Physics::Raycast(mainCamera->ScreenPointToRay(Vector2(Input::mousePosition())), pointerHit))
        return nullptr;
    if (Input::touchCount() < 1) return nullptr;
    const Ray ray = mainCamera->ScreenPointToRay(Input::GetTouch(0).position);
    // The nearest object under the finger must be a cell; both layers lie in one plane, so the
    // hit that names the cell is this view's own grid's.
    RaycastHit nearest;
    if (!Physics::Raycast(ray, nearest) || !nearest.gameObject ||
        !nearest.gameObject->CompareTag(PlaneDrawGrid::kPixelTag))
        return nullptr;
    GameObject* go = grid_.gridObject();
    const auto* collider = go ? go->GetComponent<MeshCollider>() : nullptr;
    if (!collider || !collider->enabled() || !go->activeInHierarchy()) return nullptr;
    if (!collider->Raycast(ray, hit, Physics::kInfinity)) return nullptr;
    const auto* renderer = go->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->material()) return nullptr;
    return grid_.cellAt(hit.textureCoord);
}

// Size 1 is one cell, 4 is the 2 x 2 block with the touched cell at its lowest column and row, and
// any other size is the 3 x 3 block around it.
void PlaneDrawView::stamp(PlaneDrawCell* cell, int size, const Color& color) {
    if (size == 1)
        setColor(cell, color, false);
    else
        SetColorPixels(cell, color, size != 4);
}

void PlaneDrawView::SetColorPixels(PlaneDrawCell* cell, const Color& color, bool is9Pixels) {
    if (!cell) return;
    const auto paint = [&](const auto& block) {
        // Cells outside the grid come back null and setColor skips them: on an 8 x 8 grid a 2 x 2
        // stamp at (7, 7) paints one cell.
        for (const glm::ivec2& d : block) setColor(grid_.at(cell->i + d.x, cell->j + d.y), color, false);
    };
    if (is9Pixels)
        paint(kBlock9);
    else
        paint(kBlock4);
}

void PlaneDrawView::fill() {
    nextStepStack.clear();
    skinTools->ClearNextStep();
    for (PlaneDrawCell& cell : grid_.cells()) setColor(&cell, paintColor, false);
}

void PlaneDrawView::pick(const PlaneDrawCell& cell) {
    paintColor = cell.GetColor();
    if (PlaneDrawHost* control = host()) control->setQuickColor(paintColor);
}

// A replay uses the stored colour unchanged and records nothing, otherwise undo would add changes
// to the history. New paint is recorded after the mosaic change, so redo repeats the drawn colour
// without computing it again.
void PlaneDrawView::setColor(PlaneDrawCell* cell, const Color& color, bool isBackOrNext) {
    if (!cell) return;
    const Color drawn =
        !isBackOrNext && Config::PLANE_MOSAIC_DRAW ? CommonUtils::getMosaicColor(color) : color;
    // Undo needs the old colour, so it is read before the cell changes; the cell changes before
    // writeTexel, which hands the engine the cell and no separate colour.
    const Color before = cell->GetColor();
    cell->SetColor(drawn);
    writeTexel(*cell, isBackOrNext);
    if (isBackOrNext) return;
    mStackPointList.add(cell->i, cell->j, before, drawn, {});
    if (!Config::IS_MIRROR_DRAW || !SkinMirror::IsCentreFace(SkinPartsChoose)) return;
    // The engine has already written the mirrored texel; only the mirror cell is coloured here.
    if (PlaneDrawCell* mirror = grid_.at(width - 1 - cell->i, cell->j)) {
        mStackPointList.add(mirror->i, mirror->j, mirror->GetColor(), drawn, {});
        mirror->SetColor(drawn);
    }
}

void PlaneDrawView::writeTexel(const PlaneDrawCell& cell, bool isBackOrNext) {
    if (!skinTools) return;
    if (layer_.isDrawSkin)
        skinTools->setPartToTexture2D(SkinPartsChoose, &cell, isBackOrNext);
    else
        skinTools->setClothPartToTexture2D(SkinPartsChoose, &cell, isBackOrNext);
}

void PlaneDrawView::saveOperationToStack() {
    if (mStackPointList.empty() || !layerPainted()) return;
    lastStepStack.push_back(OperationItem{mStackPointList.take()});
    refreshPreview();
    if (skinTools) skinTools->saveOperationToStack();
}

void PlaneDrawView::replayCells(const OperationItem& step, bool undo) {
    for (const auto& point : step.pointList) {
        const glm::ivec2 ij = cellOf(point);
        setColor(grid_.at(ij.x, ij.y), undo ? point.defaultColor : point.drawColor, true);
    }
    grid_.Flush();
}

void PlaneDrawView::lastStep() {
    if (lastStepStack.empty()) {
        // A layer may let the engine undo alone once its own stack is empty; canUndo applies the
        // same rule.
        if (layer_.engineUndoWhenEmpty && skinTools) skinTools->lastStep();
        return;
    }
    nextStepStack.push_back(std::move(lastStepStack.back()));
    lastStepStack.pop_back();
    // The step is replayed from its new place; replaying leaves both stacks alone, so the
    // reference stays valid throughout.
    replayCells(nextStepStack.back(), true);
    refreshPreview();
    if (skinTools) skinTools->lastStep();
}

void PlaneDrawView::nextStep() {
    if (nextStepStack.empty()) return;
    lastStepStack.push_back(std::move(nextStepStack.back()));
    nextStepStack.pop_back();
    replayCells(lastStepStack.back(), false);
    refreshPreview();
    if (skinTools) skinTools->nextStep();
}

bool PlaneDrawView::canUndo() const {
    if (!lastStepStack.empty()) return true;
    return layer_.engineUndoWhenEmpty && skinTools && skinTools->undoCount() > 0;
}

bool PlaneDrawView::canRedo() const {
    return !nextStepStack.empty();
}

void PlaneDrawView::refreshMeshState() {
    grid_.SetGridLines(Config::IS_SHOW_MESH ? Config::MeshLineWidth64 : Material::kNoGridLine,
                       Material::kNoGridLine);
}

std::optional<std::size_t> PlaneDrawView::frameShape() const {
    return PlaneDrawFrames::ShapeFor(width, height, CurrentUnitSize);
}

void PlaneDrawView::showFrame(bool show) {
    // Every frame but the one of the face's shape off; each is switched only when it changes, so
    // calling this every frame costs next to nothing.
    const std::optional<std::size_t> shape = show ? frameShape() : std::nullopt;
    const auto all = frames();
    for (std::size_t k = 0; k < all.size(); ++k) {
        // With show false, or a face size that matches no shape, the index is empty and each frame
        // goes off.
        const bool on = shape && *shape == k;
        if (all[k] && all[k]->activeSelf() != on) all[k]->SetActive(on);
    }
}
