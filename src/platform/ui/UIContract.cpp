/*
 * Checks a contract by building its window and looking up each listed control, and keeps a
 * process-wide list of contracts. CheckContract passes every entry to checkOne and turns each
 * non-empty answer into one line prefixed with package and window. It works from the contract it
 * is given, so a contract need not be registered to be checked.
 */
#include "platform/ui/UIContract.h"

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"

namespace {
std::vector<UIContract>& registry() {
    // Built on the first call, so Register also works while other files' statics are still being
    // initialised.
    static std::vector<UIContract> contracts;
    return contracts;
}

// Buttons and lists are components too (they have children of their own).
bool kindFits(UIKind wanted, UIKind actual) {
    if (wanted == actual) return true;
    return wanted == UIKind::Component && (actual == UIKind::Button || actual == UIKind::List);
}

std::string describe(UIKind kind) {
    const std::string_view name = KindName(kind);
    // "input" is the one kind name that starts with a vowel; another such name would need its own
    // case here.
    return std::string(name == "input" ? "an " : "a ") + std::string(name);
}

std::string checkOne(UIComponent& window, const UIControlEntry& control) {
    if (control.kind == UIKind::Controller)
        return window.GetController(control.name) ? std::string()
                                                  : "controller " + control.name + " is missing";
    if (control.kind == UIKind::Transition)
        return window.GetTransition(control.name) ? std::string()
                                                  : "transition " + control.name + " is missing";
    UIObject* child = window.GetChild(control.name);
    if (!child) return control.name + " is missing";
    // A wanted component accepts a button or a list, but a wanted button that turns out to be a
    // plain component is reported as "a component, not a button".
    if (!kindFits(control.kind, child->kind()))
        return control.name + " is " + describe(child->kind()) + ", not " + describe(control.kind);
    return {};
}
}  // namespace

std::vector<std::string> CheckContract(const UIContract& contract) {
    std::vector<std::string> problems;
    const std::string where = contract.packageName + "/" + contract.window;
    auto window = UIPackage::CreateObject(contract.packageName, contract.window);
    if (!window) {
        problems.push_back(where + ": the window does not load");
        return problems;
    }
    for (const UIControlEntry& control : contract.controls) {
        const std::string problem = checkOne(*window, control);
        if (!problem.empty()) problems.push_back(where + ": " + problem);
    }
    window->Dispose();
    return problems;
}

void UIContracts::Register(UIContract contract) {
    registry().push_back(std::move(contract));
}

const std::vector<UIContract>& UIContracts::All() {
    return registry();
}

std::vector<UIContract> UIContracts::ForWindow(const std::string& window) {
    std::vector<UIContract> found;
    for (const UIContract& c : registry())
        if (c.window == window) found.push_back(c);
    return found;
}
