/*
 * Makes, keeps and disposes of one scene's windows. create() is the main path: it returns a kept
 * window or builds one from the UI package, names it, attaches the scene's behaviour and stores
 * it. The map belongs to the controller and is only referenced here, so it must outlive this
 * object. Showing and hiding only add a window to the UI root or take it off, so a hidden window
 * can be shown again without being rebuilt.
 */
#include "shell/SceneWindowTable.h"

#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "shell/LoadingLogic.h"

SceneWindowTable::SceneWindowTable(Windows& windows, SceneKind scene, AttachBehaviour attach,
                                   const char* packagePath, const char* packageName)
    : windows_(windows),
      scene_(scene),
      attach_(attach),
      packagePath_(packagePath),
      packageName_(packageName) {}

std::shared_ptr<UIComponent> SceneWindowTable::find(std::string_view name) const {
    const auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : found->second;
}

void SceneWindowTable::put(const std::string& name, std::shared_ptr<UIComponent> window) {
    // An existing entry is left as it is, even if its pointer is null.
    windows_.try_emplace(name, std::move(window));
}

void SceneWindowTable::remove(std::string_view name) {
    // Drops only the table's reference; the window is not disposed of here.
    if (const auto found = windows_.find(name); found != windows_.end()) windows_.erase(found);
}

void SceneWindowTable::loadPackage() const {
    if (!UIPackage::HasPackage(packageName_)) UIPackage::AddPackage(packagePath_);
}

std::shared_ptr<UIComponent> SceneWindowTable::create(const std::string& name) {
    if (auto window = find(name)) return window;
    loadPackage();
    if (UIPackage::QmlUrl(packageName_, name).empty()) {
        Debug::LogWarning("window not in the UI package: " + name);
        // Nothing is stored on failure, so a later call tries again.
        return nullptr;
    }
    auto window = UIPackage::CreateObject(packageName_, name);
    if (!window) return nullptr;
    window->MakeFullScreen();
    // Named before its object is made, so the object carries the window's name.
    window->SetName(name);
    const WindowEntry* entry = Config::FindWindow(name);
    const std::string_view logic = entry ? entry->logicFor(scene_) : std::string_view{};
    // A missing behaviour is only logged: the window is still kept and returned.
    if (!logic.empty() && !attach_(logic, *window->gameObject()))
        Debug::LogWarning("window " + name + " opens without its behaviour " + std::string(logic));
    put(name, window);
    return window;
}

void SceneWindowTable::disposeAll() {
    // Windows are disposed of while the map still holds them, and only then forgotten.
    for (auto& [name, window] : windows_)
        if (window) window->Dispose();
    windows_.clear();
    // The overlay came from create() and so was in the map too; this drops the second reference.
    loading_.reset();
}

void SceneWindowTable::makeLoading() {
    loadPackage();
    // Checking the package first avoids the warning create() would log for a missing overlay.
    if (loading_ || UIPackage::QmlUrl(packageName_, Config::LOADING).empty()) return;
    loading_ = create(Config::LOADING);
}

void SceneWindowTable::showLoading(bool isLoading) {
    if (!loading_) return;
    Show(loading_);
    auto* logic = loading_->gameObject()->GetComponent<LoadingLogic>();
    if (!logic) return;
    if (isLoading)
        logic->showLoading();
    else
        logic->showUploading();
}

void SceneWindowTable::hideLoading() {
    if (loading_) Hide(loading_.get());
}

void SceneWindowTable::Show(const std::shared_ptr<UIComponent>& window) {
    if (window) UIRoot::inst().AddChild(window);
}

void SceneWindowTable::Hide(const UIComponent* window) {
    UIRoot::inst().RemoveChild(window);
}

void SceneWindowTable::HideAll() {
    UIRoot::inst().RemoveChildren();
}
