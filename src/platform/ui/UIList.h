#pragma once

#include <functional>
#include <string>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIEvent.h"

// A virtual list (or grid with `columns` > 1): only items in view exist. Each item is made from
// the item component (`defaultItem`, "ui://Quillmar/h_MySkins_resource" or a bare window name)
// and filled by itemRenderer(index, item) when it comes into view; an item scrolled away is
// deleted, so keep data by index, not in item wrappers. A wrapper handed out stays safe to call
// for the life of the list: once its item is gone it is invalid and does nothing. A late
// callback looks its item up again with GetItemInView(index), or checks ItemIndexOf(item).
class UIList : public UIComponent {
public:
    explicit UIList(std::unique_ptr<Impl> impl);
    ~UIList() override;

    std::function<void(int index, UIObject* item)> itemRenderer;
    // A click on an item (not on a button inside it).
    UIEvent<UIObject*> onClickItem;
    // Released after pulling the list down past its top, or up past its bottom.
    UIEvent<> onPullDownRelease;
    UIEvent<> onPullUpRelease;

    std::string defaultItem() const;
    void SetDefaultItem(const std::string& url);
    int numItems() const;
    // Rebuilds the items in view (each gets itemRenderer again).
    void SetNumItems(int count);
    void RefreshVirtualList();

    // Scrolls so the item is in view (no change when it is already); with setFirst it becomes
    // the first item in view (as far as the end of the list allows). Never animated.
    void ScrollToView(int index, bool setFirst = false);
    // Index of the first item in view, -1 when empty.
    int GetFirstChildInView() const;
    // Number of item objects that exist now (the ones in view).
    int numChildrenInView() const;
    // The item object of that index if it exists now.
    UIObject* GetItemInView(int index);
    // Index of an item object of this list in view, -1 for anything else.
    int ItemIndexOf(const UIObject* item) const;

    // The selected item in "single" selection mode (a click selects; -1: none). Item buttons in
    // view show it as their selected state, set before itemRenderer runs.
    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);

private:
    struct Relay;
    void OnItemCreated(void* item, int index);
    void OnItemClicked(void* item);
    void ShowSelection();
    bool singleSelection() const;
    std::unique_ptr<Relay> relay_;
    int selectedIndex_ = -1;
};
