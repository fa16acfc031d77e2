#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/SkinParts.h"
#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneDrawHost.h"
#include "flat/PlaneDrawLayers.h"
#include "flat/PlaneModuleHost.h"
#include "flat/PlaneModuleScene.h"
#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIContract.h"
#include "screens/EditorToolBar.h"
#include "screens/PlaneEditor.h"

class GameObject;
class PlaneDrawClothLogic;
class SwipeGesture;
class ThreeDScreenHost;
class UIButton;
class UIComponent;
class UIObject;

// The flat editor's screen, a behaviour beside the scene controller on the object named
// Config::MAIN_ACTIVITY. Its window is the scene's main panel "h_Index", made when the scene
// wakes: the editors' tool bar with seven quick colours drives the two flat layers, the face
// buttons show a face of the chosen body part on both, and its other buttons open the 3D
// preview, the part chooser and the scene preview. It places the flat layout, its masks and the
// live preview at the panel's anchors, owns the preview models of the flat editor, and hands the
// moves and the end of a swipe over the panel to the overlay layer's view.
//
// The controller starts it (startScreen) before it opens the first screen and tells it each frame
// whether it is the screen shown (showFlatLayout). Scene objects a scene leaves out are null and
// every step that needs them is skipped.
class FlatEditorScreen : public MonoBehaviour,
                         public EditorToolBar::Screen,
                         public PlaneDrawHost,
                         public PlaneModuleHost,
                         public PlaneEditor {
public:
    static constexpr int kQuickColorCount = 7;

    FlatEditorScreen();
    ~FlatEditorScreen() override;

    // Scene objects, assigned when the scene is built: the flat layout, the preview models and
    // the masks over the panel's edges.
    std::optional<PlaneDrawObjects> flatObjects;
    PlaneModuleScene planeModules;
    GameObject* MaskTop = nullptr;
    GameObject* MaskLeft = nullptr;
    GameObject* MaskRight = nullptr;
    GameObject* MaskBottom = nullptr;

    // The two layers driven through the flat layout's objects, and the face shown.
    std::optional<PlaneDrawLayers> planeLayers;
    SkinParts CurrentSelectSkinPart = SkinParts::FACE;

    // The scene's host, the main panel and its controls (null where the panel lacks one).
    ThreeDScreenHost* mainControlLogic = nullptr;
    std::shared_ptr<UIComponent> mainActivity;
    EditorToolBar toolBar;
    UIButton* btnShowModule = nullptr;
    UIButton* btnSelected = nullptr;
    UIButton* btnSkinScenes = nullptr;
    UIButton* btnReset = nullptr;
    UIButton* SurfaceFront = nullptr;
    UIButton* SurfaceBack = nullptr;
    UIButton* SurfaceLeft = nullptr;
    UIButton* SurfaceRight = nullptr;
    UIButton* SurfaceTop = nullptr;
    UIButton* SurfaceBottom = nullptr;
    UIObject* anchorPlane = nullptr;
    UIObject* anchorPreview = nullptr;
    UIObject* anchorMaskTop = nullptr;
    UIObject* anchorMaskBottom = nullptr;
    UIObject* anchorMaskDraw = nullptr;
    UIObject* anchorMaskClear = nullptr;
    UIObject* anchorMaskMosaicDraw = nullptr;
    // Watches the main panel for swipes.
    std::unique_ptr<SwipeGesture> panelSwipe;

    // The controls of "h_Index" this screen binds, by name and kind.
    static const UIContract& Contract();

    // Finds the host and the preview behaviours, turns the flat objects off, binds the click
    // handlers, fills the quick colours and places the flat objects. Once; the controller calls it
    // at its start, before it opens the first screen.
    void startScreen();
    // Shows the flat layout and opens the screen on the skin.
    void open(std::shared_ptr<Texture2D> texture);
    bool hasLayout() const { return flatObjects.has_value(); }
    // The layers are there but no skin was loaded yet.
    bool needsSkin() const { return planeLayers && !planeLayers->getPlaneEditTexture2D(); }
    // Each frame: the flat layout, its masks, frames and live preview show while this screen is
    // the one shown (no window open), and the main panel is made visible then.
    void showFlatLayout(bool shown);
    void hideOrShowMainActivity(bool isShow);
    GameObject* pixelParent() const { return flatObjects ? flatObjects->PixelParent : nullptr; }
    GameObject* pixelClothParent() const { return flatObjects ? flatObjects->PixelClothParent : nullptr; }
    // The overlay layer's view, or null.
    PlaneDrawClothLogic* clothView() const {
        return flatObjects ? flatObjects->planeDrawClothLogic : nullptr;
    }

    // Loads a skin into both flat layers, shows the front of the shown part, selects the brush and
    // the first quick colour, and hands the skin to the live preview.
    void setPlaneTexture2D(std::shared_ptr<Texture2D> texture) override;
    // The face of Config::CURRENT_SHOW_PLANE_PART named by the selected face button, on both layers.
    void RefreshPlane() override;
    // After a layer switch: the newly painted layer takes the other's texture; the live preview too.
    void SynchronizeSkinAndCloth();
    void resetPlaneSacleAndPosition();
    // The texture of the layer being painted; null before a skin is loaded.
    std::shared_ptr<Texture2D> getPlaneEditTexture2D() const;

    // The tool bar's screen: the painted layer's skin, both layers' paint colour, undo, redo and
    // the layers shown.
    std::shared_ptr<Texture2D> editedSkin() const override { return getPlaneEditTexture2D(); }
    void paintWith(const Color& color) override;
    void undo() override;
    void redo() override;
    void showLayers() override;

    // A picked colour goes into the selected quick-colour slots and becomes the paint colour.
    void setQuickColor(const Color& color) override { toolBar.setQuickColor(color); }
    // After the colour panel's OK: the brush unless the fill, the picker or the mosaic brush is on.
    void linkColorBtnToDraw() { toolBar.linkColorBtnToDraw(); }

    // The preview models: the large one of "h_look" and the live one beside the flat layout.
    void showHidePlaneModule(bool isShow, std::shared_ptr<Texture2D> texture) override;
    void setPlaneModuleRotate(int rotate) override;
    void resetModuleRotate() override;
    GameObject* getStevePlaneModuleRefresh() const override { return planeModules.PlayerPlaneRefresh; }
    GameObject* getAlexPlaneModuleRefresh() const override { return planeModules.PlayerAlexPlaneRefresh; }
    // The host's, for the preview and part windows.
    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    void HideGComponent(const UIComponent* window) override;
    GameObject* getStevePartModule() const override;
    GameObject* getAlexPartModule() const override;

    // A swipe over the main panel, handed to the overlay layer's view.
    void onPanelSwipeMove();
    void onPanelSwipeEnd();

    // Click handlers of the panel's own buttons beside the tool bar.
    void onFace(PlaneDrawLayers::FaceButton face);
    void onShowModule();
    void onSelected();
    void onSkinScenes();
    void onReset();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static const UIBindingTable<FlatEditorScreen>& Bindings();
    void bindMainPanel();
    void bindClicks();
    void placeFlatObjects();

    bool started_ = false;
};
