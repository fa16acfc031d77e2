/*
 * Makes full-screen windows from the UI package and tells whether one is on screen.
 */
#include "guides/GuideWindows.h"

#include "common/Config.h"
#include "platform/runtime/Debug.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"

const char* GuideWindows::PackageName() {
    return Config::UI_PACKAGE;
}

bool GuideWindows::Showing(const UIComponent* window) {
    // The null test has to come first, as the others call through the pointer. A hidden window
    // fails even while it is still a child of the root.
    return window && window->isValid() && window->visible() && UIRoot::inst().GetChildIndex(window) >= 0;
}

std::shared_ptr<UIComponent> GuideWindows::CreateBare(const std::string& name) {
    // A name the package lacks is logged and gives null, which Create and Open pass on to their
    // callers.
    if (UIPackage::QmlUrl(PackageName(), name).empty()) {
        Debug::LogWarning("window not in the UI package: " + name);
        return nullptr;
    }
    auto window = UIPackage::CreateObject(PackageName(), name);
    if (!window) return nullptr;
    window->MakeFullScreen();
    window->SetXY(0.0f, 0.0f);
    return window;
}
