#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIEvent.h"
#include "platform/ui/UIObject.h"

// A drop-down list. `items` are the titles shown, `values` optional codes of the same length.
// selectedIndex is -1 while nothing is chosen. onChanged fires when the user picks an entry.
class UIComboBox : public UIObject {
public:
    explicit UIComboBox(std::unique_ptr<Impl> impl);
    ~UIComboBox() override;

    UIEvent<> onChanged;

    std::vector<std::string> items() const;
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> values() const;
    void SetValues(const std::vector<std::string>& values);
    int selectedIndex() const;
    // Out-of-range indexes select nothing (-1).
    void SetSelectedIndex(int index);
    // The value (or the title when no values were given) of the selection, empty for none.
    std::string value() const;
    std::string text() const;

    // Picks an entry as the user would (ignored while disabled or out of range).
    void SelectAsUser(int index);

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};
