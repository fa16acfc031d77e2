#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIBindingTable.h"
#include "platform/ui/UIContract.h"
#include "screens/EditorToolBar.h"
#include "screens/ThreeDColorTarget.h"

class EditableModelView;
class GameObject;
class ThreeDScreenHost;
class UIButton;
class UIComponent;

// What the two 3D editor windows share: the editors' tool bar with five quick colours, the part
// button, the scene preview and the view reset. Each window keeps its tool flags and sizes, its
// layer flag and the skin it hands on in its own Config fields, named here; the model view a
// handler acts on is the window's current one.
class ModelEditorScreen : public MonoBehaviour, public ThreeDColorTarget, public EditorToolBar::Screen {
public:
    static constexpr int kQuickColorCount = 5;

    // What tells one window from the other beside its tool bar: the other 3D window's name (hidden
    // when this one opens) and the name it logs under.
    struct WindowSettings {
        const char* otherWindow;
        const char* logName;
    };

    ThreeDScreenHost* mainControlLogic = nullptr;
    EditorToolBar toolBar;
    UIButton* btnSelected = nullptr;
    UIButton* btnSkinScenes = nullptr;
    UIButton* btnResetRotate = nullptr;

    // Selects the brush unless the fill, the colour picker or the mosaic brush is selected.
    void linkColorBtnToDraw() override { toolBar.linkColorBtnToDraw(); }

    bool started() const { return mainControlLogic != nullptr; }
    // Binds the window's Config skin to the current view with a new undo history; brush selected.
    virtual void setTexture2D() = 0;
    // The texture of the current view, or null.
    std::shared_ptr<Texture2D> get3DEditTexture2D() const;
    void setPaintColor(const Color& color) { toolBar.setPaintColor(color); }
    // Stores the colour into every selected quick-colour slot (swatch and preference) and paints with it.
    void setQuickColor(const Color& color) override { toolBar.setQuickColor(color); }
    // The current view's paint colour (opaque red before any model is bound).
    Color currentPaintColor() const override;

    // The tool bar's screen: the current view's skin, paint colour, undo, redo and layers.
    std::shared_ptr<Texture2D> editedSkin() const override { return get3DEditTexture2D(); }
    void paintWith(const Color& color) override;
    void undo() override;
    void redo() override;
    void showLayers() override;

    // Click handlers of the window's own buttons, bound through its table with their guards.
    virtual void onSelected() = 0;
    void onSkinScenes();
    void onResetRotate();

protected:
    ModelEditorScreen(const EditorToolBar::ToolSettings& tools, const EditorToolBar::ScreenSettings& bar,
                      const WindowSettings& window)
        : toolBar(*this, tools, bar), window_(window) {}

    void Start() override;
    void Update() override;

    // The controls of a 3D editor window: the tool bar's and the shared screen buttons'.
    static UIContract WindowContract(const std::string& window);
    // Finds the controller, the scene objects and the controls, and binds the click handlers.
    void lookUp();
    // Prepares and fills the window for its Config skin; the opener has set IS_STEVE_SKIN and
    // that skin and shown the window.
    void openOnSkin();
    void saveEditingFile() { toolBar.saveEditingFile(); }

    // Finds the window's views among the controller's objects; returns the window, or null.
    virtual UIComponent* lookUpScene(GameObject& controller) = 0;
    // Finds and binds the window's own buttons besides the shared ones.
    virtual void lookUpExtraButtons(UIComponent& /*window*/) {}
    // Names the current character model's view in the window's field.
    virtual void refreshCurrentView() = 0;
    // The view of the current character model (Steve when IS_STEVE_SKIN), or null.
    virtual EditableModelView* currentModel() const = 0;
    // The reset button's pose for the current view, and its layer switch's showing of the layers.
    virtual void resetCurrentView() = 0;
    virtual void showCurrentLayers() = 0;

private:
    static const UIBindingTable<ModelEditorScreen>& Bindings();

    WindowSettings window_;
};
