#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIObject.h"

// A numbered page state of a window: an int property on the window's root item. The QML binds
// which children show on which page (`visible: root.c1 === 1`), so changing the page shows and
// hides them.
class UIController {
public:
    UIController(const UIObject::Impl& window, std::string name);
    ~UIController();
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    const std::string& name() const { return name_; }
    int selectedIndex() const;
    // Negative indexes are ignored; past the last page (when the window declares a count) too.
    void SetSelectedIndex(int index);
    // The number of pages when the window declares `<name>Pages`, else -1.
    int pageCount() const;

private:
    std::unique_ptr<UIObject::Impl> window_;
    std::string name_;
};
