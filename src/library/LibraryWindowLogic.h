#pragma once

#include <span>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIContract.h"

class LibraryHost;
class LibraryWindowHost;
class UITransition;

// What every window of the library shares: it finds its scene controller and its window through
// the registry, binds its buttons from one table of controls (the same table its contract lists),
// ignores a guarded click that comes less than 300 ms after the previous one, and closes by playing
// its "quit" transition and taking the window off the screen 0.3 s later.
class LibraryWindowLogic : public MonoBehaviour {
public:
    static constexpr float kCloseDelay = 0.3f;
    static constexpr const char* kQuit = "quit";

    // One control of a window: its name and kind; a button also says what a click does and whether
    // fast clicks are ignored.
    template <class Self>
    struct Control {
        const char* name;
        UIKind kind;
        void (Self::*onClick)() = nullptr;
        bool guarded = true;
    };

    // The window's contract: the controls of the table and, when the window closes with it, "quit".
    template <class Self>
    static UIContract ContractOf(const char* window, std::span<const Control<Self>> controls, bool withQuit) {
        UIContract contract{"Quillmar", window, {}};
        for (const Control<Self>& c : controls) contract.controls.push_back({c.name, c.kind});
        if (withQuit) contract.controls.push_back({kQuit, UIKind::Transition});
        return contract;
    }

    // The scene controller (null until found) and this behaviour's window (null until found).
    LibraryWindowHost* host() const { return host_; }
    LibraryHost* editorHost() const;
    UIComponent* window() const { return window_; }
    const std::string& windowName() const { return windowName_; }
    bool isShown() const;

    // Plays "quit" and takes the window off the screen 0.3 s later; hideWindow does it at once.
    void closeWithAnimation();
    void hideWindow();

protected:
    explicit LibraryWindowLogic(std::string windowName) : windowName_(std::move(windowName)) {}

    void Awake() override;
    void Start() override;

    // Finds the controller and the window the first time it is asked and they exist, then lets the
    // window bind its controls (lookedUp); true once that has happened.
    bool ensureLookedUp();
    virtual void lookedUp(UIComponent& window) = 0;

    // Binds every button row of the table to its handler, with its guard.
    template <class Self>
    void bindButtons(Self& self, std::span<const Control<Self>> controls) {
        for (const Control<Self>& c : controls) {
            if (c.kind != UIKind::Button || !c.onClick) continue;
            UIButton* button = window_->GetButton(c.name);
            if (!button) continue;
            button->onClick.Add([&self, c] {
                if (c.guarded && !guardPasses()) return;
                (self.*c.onClick)();
            });
        }
    }

    // A guarded click goes through unless it comes within 300 ms of the previous guarded click.
    static bool guardPasses();
    // A scheduled close still pending from an earlier use would take a reopened window away.
    void cancelClose();

    UITransition* closeAnimation = nullptr;

private:
    std::string windowName_;
    LibraryWindowHost* host_ = nullptr;
    UIComponent* window_ = nullptr;
};
