/*
 * Implements the library's host interface for the window tests without loading the editor scene.
 * Windows are built on first request, given their behaviour and kept by name, so showing and
 * hiding only puts them on the interface root or takes them off. Requests that would leave the
 * library, such as opening an editor or placing a model, are written to public lists for the tests
 * to read. The database and the models start out null and have to be supplied before a window that
 * uses them is opened.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Config.h"
#include "library/DataService.h"
#include "library/LibraryHost.h"
#include "library/LibraryWindows.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/TemplateSkinLoader.h"
#include "views3d/ChangeSizeModuleLogic.h"
#include "views3d/CharacterModelBuilder.h"
#include "views3d/SelectModuleLogic.h"

// The scene side the library's windows run against in these tests: a window registry on the real
// UI package that attaches each window's behaviour from the window table, a real database in the
// test's data folder, the real template skins, and real display models (the model choice's two
// and the size conversion's) built as the editor scene builds them. Where the editor scene would
// open one of its editors, it records what was opened.
class HarnessHost : public MonoBehaviour, public LibraryHost {
public:
    struct Opened {
        std::string editor;  // "flat", "3d", "part"
        std::shared_ptr<Texture2D> texture;
        // Config::IS_STEVE_SKIN as it was at the moment of opening; later changes to the global do
        // not alter the record.
        bool isSteve;
    };

    // Owns each window from its creation until DisposeWindows(), shown or hidden.
    std::map<std::string, std::shared_ptr<UIComponent>, std::less<>> windows;
    std::unique_ptr<DataService> db;
    std::vector<Opened> opened;
    // One text for each call, the model's name and the element's name joined by " at ", in the
    // order of the calls.
    std::vector<std::string> placedAt;
    bool mainPanelShown = true;
    // Null until BuildModels() has run. These are plain pointers to scene objects, which this
    // class does not delete.
    GameObject* steve = nullptr;
    GameObject* alex = nullptr;
    GameObject* change = nullptr;

    void BuildModels() {
        steve = displayModel<SelectModuleLogic>(true, "SelectSteveModule");
        alex = displayModel<SelectModuleLogic>(false, "SelectAlexModule");
        change = displayModel<ChangeSizeModuleLogic>(true, "ChangeSizeModule");
    }

    std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const override {
        auto found = windows.find(name);
        return found == windows.end() ? nullptr : found->second;
    }
    // A second request returns the same window, so a behaviour is attached only once. A name the
    // package cannot build gives null, and nothing is stored for it.
    std::shared_ptr<UIComponent> createWindowByName(const std::string& name) override {
        if (auto window = getGComponentByName(name)) return window;
        auto window = UIPackage::CreateObject(Config::UI_PACKAGE, name);
        if (!window) return nullptr;
        window->MakeFullScreen();
        window->SetName(name);
        const WindowEntry* entry = Config::FindWindow(name);
        // A component that is not in the window table is still created, just without a behaviour.
        if (entry) LibraryWindows::AttachTo(entry->logicFor(SceneKind::Editor), *window->gameObject());
        // Stored only after the behaviour is attached, so a lookup by this name during attaching
        // does not find it yet.
        windows.emplace(name, window);
        return window;
    }
    std::shared_ptr<UIComponent> openWindowByName(const std::string& name) override {
        auto window = createWindowByName(name);
        if (window) ShowGComponent(window);
        return window;
    }
    void ShowGComponent(const std::shared_ptr<UIComponent>& window) override {
        UIRoot::inst().AddChild(window);
    }
    // Takes the window off the root without disposing it; the map still holds it, so it can be
    // opened again with its state.
    void HideGComponent(const UIComponent* window) override { UIRoot::inst().RemoveChild(window); }
    void HideAll() override { UIRoot::inst().RemoveChildren(); }
    DataService* GetDataService() const override { return db.get(); }

    void openFlatEditor(std::shared_ptr<Texture2D> texture) override { record("flat", std::move(texture)); }
    void openThreeDEditor(std::shared_ptr<Texture2D> texture) override { record("3d", std::move(texture)); }
    void openPartEditor(std::shared_ptr<Texture2D> texture) override { record("part", std::move(texture)); }
    std::shared_ptr<Texture2D> loadTemplate(const std::string& name) override {
        return TemplateSkinLoader::Load(name);
    }
    GameObject* getSelectSteveModule() const override { return steve; }
    GameObject* getSelectAlexModule() const override { return alex; }
    GameObject* getChangeSizeModule() const override { return change; }
    void showOnModel(GameObject* model, std::shared_ptr<Texture2D> texture) override {
        // The model must not be null. BuildModels() gives each model just one of the two views, so
        // the texture is moved at most once.
        if (auto* select = model->GetComponent<SelectModuleLogic>())
            select->setTextureSkin(std::move(texture));
        if (auto* conversion = model->GetComponent<ChangeSizeModuleLogic>())
            conversion->setTextureSkin(std::move(texture));
    }
    void placeModelAt(GameObject* model, const UIObject& element) override {
        placedAt.push_back(model->name() + " at " + element.name());
    }
    void hideOrShowMainActivity(bool isShow) override { mainPanelShown = isShow; }
    // Reports that there is no upload window, which the export window answers with a toast while
    // staying open.
    bool openUploadWindow() override { return false; }

    // Disposes the windows explicitly before letting go of them, since others may still hold a
    // shared pointer to one.
    void DisposeWindows() {
        for (auto& [name, window] : windows) window->Dispose();
        windows.clear();
    }

private:
    void record(const char* editor, std::shared_ptr<Texture2D> texture) {
        // Reads the model flag now, because the windows set it before they ask for an editor.
        opened.push_back({editor, std::move(texture), Config::IS_STEVE_SKIN});
    }

    // Builds a model under a parent of its own and puts the view on the model's root. It starts
    // switched off and stays hidden until something activates it.
    template <class View>
    static GameObject* displayModel(bool isSteve, const char* name) {
        GameObject* parent = GameObject::Create(std::string(name) + "Parent");
        CharacterModelObjects model = CharacterModelBuilder::Build(parent->transform(), isSteve, name);
        model.root->AddComponent<View>();
        model.root->SetActive(false);
        return model.root;
    }
};
