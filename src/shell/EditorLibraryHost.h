#pragma once

#include "library/LibraryHost.h"
#include "platform/runtime/Behaviour.h"

class MainControlLogic;

// The editor scene as the library's windows see it, beside MainControlLogic on the object named
// Config::MAIN_ACTIVITY: the controller's registry and database, the three editors (the flat
// editor's screen, the 3D and body-part windows), the template skins, and the display models of
// the model choice and the size conversion. While the scene runs it also receives the pictures
// handed to the application (the gallery's answer, a file dropped on the window) and takes them
// the gallery-import way.
class EditorLibraryHost : public MonoBehaviour, public LibraryHost {
public:
    // Distance from the camera at which the display models stand.
    static constexpr float kModelDepth = 29.0f;
    // The part of its frame's height a display model fills.
    static constexpr float kModelFill = 0.86f;
    // A character is two of its widths (arms out at its sides included) tall.
    static constexpr float kHeightPerWidth = 2.0f;

    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override;
    std::shared_ptr<UIComponent> createWindowByName(const std::string& name) override;
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) override;
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override;
    void HideGComponent(const UIComponent* window) override;
    void HideAll() override;
    DataService* GetDataService() const override;

    void openFlatEditor(std::shared_ptr<Texture2D> texture) override;
    void openThreeDEditor(std::shared_ptr<Texture2D> texture) override;
    void openPartEditor(std::shared_ptr<Texture2D> texture) override;
    std::shared_ptr<Texture2D> loadTemplate(const std::string& name) override;

    GameObject* getSelectSteveModule() const override;
    GameObject* getSelectAlexModule() const override;
    GameObject* getChangeSizeModule() const override;
    void showOnModel(GameObject* model, std::shared_ptr<Texture2D> texture) override;
    void placeModelAt(GameObject* model, const UIObject& element) override;
    void hideOrShowMainActivity(bool isShow) override;
    // The market's upload window comes with the market scene's windows; until then there is none.
    bool openUploadWindow() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MainControlLogic& control() const;
    MainControlLogic* control_ = nullptr;
};
