#pragma once

#include <memory>
#include <string>

#include "../editor/EditorSceneFixture.h"
#include "platform/ui/UITransition.h"
#include "shell/SwitchEditModeLogic.h"
#include "views3d/PartModuleBuilder.h"
#include "views3d/PartModuleDrawLogic.h"
#include "screens/ThreeDPartsActivityLogic.h"

// The controller's flat-editor entry as the switch window reaches it. The scene's controller has
// no flat editor yet, so the tests that need one add this next to it on the controller object:
// it keeps what it was handed, as the flat editor's screen would.
class FlatEditorEntry : public MonoBehaviour, public SwitchEditModeLogic::PlaneEditor {
public:
    void setPlaneTexture2D(std::shared_ptr<Texture2D> texture) override {
        Config::CURRENT_PLANE_SKIN = texture;
        planeTexture = std::move(texture);
        ++openings;
    }
    std::shared_ptr<Texture2D> planeTexture;
    int openings = 0;
};

// The running editor scene with both body-part models placed, a skin being edited on one of the
// three screens, and the switch window opened over it as an editor's switch button opens it.
class SwitchFixture : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        control_ = LoadEditor();
        ASSERT_NE(control_, nullptr);
        pair_ = PartModuleBuilder::BuildPair();
        control_->StevePartModule = pair_.steve.root;
        control_->AlexPartModule = pair_.alex.root;
        skin = SolidSkin(64, Color32{200, 40, 90, 255});
    }

    // The flat editor the switch window opens: the entry above instead of whatever the scene's
    // controller provides, or none at all.
    void AddFlatEditor() {
        flat = control_->gameObject()->AddComponent<FlatEditorEntry>();
        flatChoice_ = FlatChoice::Entry;
    }
    void RemoveFlatEditor() { flatChoice_ = FlatChoice::None; }

    // Puts `skin` on the screen of that origin, as the user would be editing it there.
    void EditOn(int origin) {
        control_->HideAll();
        switch (origin) {
            case SwitchEditModeLogic::OPEN_FROM_3D:
                Config::CURRENT_3D_SKIN = skin;
                control_->openThreeDEditor();
                break;
            case SwitchEditModeLogic::OPEN_FROM_3D_PART:
                Config::CURRENT_3D_PART_SKIN = skin;
                ASSERT_NE(ThreeDPartsActivityLogic::Open(*control_), nullptr);
                break;
            case SwitchEditModeLogic::OPEN_FROM_PLANE:
                ASSERT_NE(flat, nullptr);
                flat->setPlaneTexture2D(skin);
                break;
        }
        Frame(0.35);
    }

    // Opens the switch window with `texture` from that origin and runs past its opening.
    SwitchEditModeLogic* OpenSwitch(int origin, std::shared_ptr<Texture2D> texture) {
        SwitchEditModeLogic* logic = SwitchEditModeLogic::Open(*control_, texture, origin);
        if (logic && flatChoice_ != FlatChoice::Scene) {
            logic->planeEditor = flatChoice_ == FlatChoice::Entry ? flat : nullptr;
            logic->setEditTexture2D(std::move(texture), origin);
        }
        Frame(0.35);
        return logic;
    }

    static std::shared_ptr<UIComponent> SwitchWindow() { return Window(Config::SWITCH_EDIT_MODE); }
    static UIButton* SwitchButton(const std::string& name) { return Button(Config::SWITCH_EDIT_MODE, name); }
    static bool OnRoot(const char* window) {
        auto w = Window(window);
        return w && UIRoot::inst().GetChildIndex(w.get()) >= 0;
    }
    static ThreeDPartsActivityLogic* partEditor() {
        auto w = Window(Config::THREE_D_PART_ACTIVITY);
        return w ? w->gameObject()->GetComponent<ThreeDPartsActivityLogic>() : nullptr;
    }

    // The window of an origin's screen; the flat editor has none (it is the scene's main panel).
    static const char* ScreenWindow(int origin) {
        switch (origin) {
            case SwitchEditModeLogic::OPEN_FROM_3D:
                return Config::THREE_D_ACTIVITY;
            case SwitchEditModeLogic::OPEN_FROM_3D_PART:
                return Config::THREE_D_PART_ACTIVITY;
            default:
                return nullptr;
        }
    }

    MainControlLogic* control_ = nullptr;
    PartModulePair pair_;
    FlatEditorEntry* flat = nullptr;
    enum class FlatChoice { Scene, Entry, None } flatChoice_ = FlatChoice::Scene;
    std::shared_ptr<Texture2D> skin;
};
