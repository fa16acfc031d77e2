#pragma once

#include <memory>
#include <vector>

#include "library/LibraryWindowLogic.h"
#include "library/MySkinBean.h"

class LibraryWindowHost;
class Texture2D;
class UIList;
class UITextField;

// My Skins "h_MySkins": the skins saved on this computer as a virtual grid of cards, oldest first.
// Each card ("h_MySkins_resource") shows the list picture (front and back on white), the name, the
// size and, as its tooltip, the file's path; only the cards in view exist, and a card reads its PNG
// when it comes into view. A click on a card opens the skin in the edit-mode window, its delete
// button asks to delete it. The keyboard reaches the same actions on the selected card.
class MySkinsLogic : public LibraryWindowLogic {
public:
    static constexpr const char* kItem = "ui://Quillmar/h_MySkins_resource";
    static constexpr const char* kItemWindow = "h_MySkins_resource";
    static constexpr int kColumns = 2;

    MySkinsLogic();
    static const UIContract& Contract();
    static const UIContract& ItemContract();

    UIList* mySkinListView = nullptr;
    UITextField* empty = nullptr;
    std::vector<MySkinBean> mySkinList;
    bool mySkinsActivityIsInit = false;

    // Reads and redraws the list, once it has been filled.
    void refreshMySkin();
    // Refreshes the registered My Skins window of the scene, if there is one.
    static void Refresh(LibraryWindowHost& host);

    void onClose();
    void onShare();
    // Opens row `index` in the edit-mode window; a file that cannot be read is said in a toast.
    void openItem(int index);
    // Asks to delete row `index`.
    void askDelete(int index);

    // The keys of the list: Enter opens the selected card, Delete asks to delete it, the arrows move
    // the selection. False when the key does nothing now.
    enum class ListKey { Open, Delete, Up, Down, Left, Right };
    bool onListKey(ListKey key);

    // PNG files read for cards so far (cards in view only).
    int picturesLoaded() const { return picturesLoaded_; }

protected:
    void lookedUp(UIComponent& window) override;

private:
    void fillList();
    void RenderSkinList(int index, UIObject* item);
    void onClickItem(UIObject* item);
    int picturesLoaded_ = 0;
};
