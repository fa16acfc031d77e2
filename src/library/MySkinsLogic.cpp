/*
 * Keeps a copy of the saved skin rows and shows it as cards, reading each card's PNG while the
 * card is being rendered. Look-up wires the buttons and list callbacks and then fills the list; a
 * later refresh reads the rows again through the same fill. Clicks, the delete button and keys all
 * come down to a row index into that copy, which is checked against its size before a row is
 * opened or offered for deletion. Rendering, opening and deleting therefore depend on the copy and
 * the list's item count changing together.
 */
#include "library/MySkinsLogic.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "engine/CreateSkinPicLogic.h"
#include "library/ConfirmDelMySkinLogic.h"
#include "library/DataService.h"
#include "library/EditModeLogic.h"
#include "library/LibraryScenes.h"
#include "library/LibraryWindowHost.h"
#include "library/SkinPictureFile.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {
using Self = MySkinsLogic;
constexpr Self::Control<Self> kControls[] = {
    {"closeMySkin", UIKind::Button, &Self::onClose},
    {"btnAds", UIKind::Button, &Self::onShare},
    {"mySkinListView", UIKind::List},
    {"empty", UIKind::Text},
};

// The card's controls.
constexpr const char* kPicture = "ivSkin";
constexpr const char* kName = "tvName";
constexpr const char* kSize = "tvSize";
constexpr const char* kPath = "tvPath";
constexpr const char* kDelete = "btnDelete";

// Exactly "1" counts as classic; "2", an empty string or another market value is treated as slim.
bool isSteve(const MySkinBean& row) {
    return row.SkinGender == "1";
}

// Null when there is no window or its object carries no such behaviour, so callers test one
// pointer for both cases.
template <class Logic>
Logic* logicOf(const std::shared_ptr<UIComponent>& window) {
    return window ? window->gameObject()->GetComponent<Logic>() : nullptr;
}
}  // namespace

MySkinsLogic::MySkinsLogic() : LibraryWindowLogic(Config::MY_SKINS) {}

const UIContract& MySkinsLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::MY_SKINS, kControls, false);
    return contract;
}

const UIContract& MySkinsLogic::ItemContract() {
    static const UIContract contract{Config::UI_PACKAGE,
                                     kItemWindow,
                                     {{kPicture, UIKind::Loader},
                                      {kName, UIKind::Text},
                                      {kSize, UIKind::Text},
                                      {kPath, UIKind::Text},
                                      {kDelete, UIKind::Button}}};
    return contract;
}

// Buttons are bound before the list is tested, so close and share work even without a list. The
// renderer and click handler are set before fillList, which gives the list its item count and so
// needs them in place.
void MySkinsLogic::lookedUp(UIComponent& window) {
    mySkinListView = window.GetList("mySkinListView");
    empty = window.GetTextField("empty");
    bindButtons<Self>(*this, kControls);
    if (!mySkinListView) return;
    mySkinListView->SetDefaultItem(kItem);
    mySkinListView->itemRenderer = [this](int index, UIObject* item) { RenderSkinList(index, item); };
    mySkinListView->onClickItem.Add([this](UIObject* item) { onClickItem(item); });
    fillList();
}

void MySkinsLogic::Refresh(LibraryWindowHost& host) {
    if (auto* logic = logicOf<MySkinsLogic>(host.getGComponentByName(Config::MY_SKINS)))
        logic->refreshMySkin();
}

// Does nothing before the first fill. The flag is set at the end of fillList, which look-up calls
// only with a list present, so it also stands for a usable list pointer here.
void MySkinsLogic::refreshMySkin() {
    if (mySkinsActivityIsInit) fillList();
}

// Without a data service the list is shown as empty.
void MySkinsLogic::fillList() {
    DataService* db = host()->GetDataService();
    mySkinList = db ? db->GetMySkinList() : std::vector<MySkinBean>{};
    const int count = static_cast<int>(mySkinList.size());
    // Keeps the selection inside the new range: with 5 rows and row 4 selected, deleting one
    // leaves count 4 and selects row 3. When the last row goes, count - 1 is -1, meaning no
    // selection.
    if (mySkinListView->selectedIndex() >= count) mySkinListView->SetSelectedIndex(count - 1);
    mySkinListView->SetNumItems(count);
    if (empty) empty->SetVisible(count == 0);
    mySkinsActivityIsInit = true;
}

void MySkinsLogic::RenderSkinList(int index, UIObject* item) {
    UIComponent* card = item ? item->asCom() : nullptr;
    if (!card || index < 0 || index >= static_cast<int>(mySkinList.size())) return;
    const MySkinBean& row = mySkinList[static_cast<std::size_t>(index)];
    item->data = row;
    if (UITextField* name = card->GetTextField(kName)) name->SetText(row.SkinName);
    if (UITextField* path = card->GetTextField(kPath)) path->SetText(row.SkinPath);
    // Set replaces the previous handler. A card can be rendered again for another row, and added
    // handlers would pile up and ask about old rows too.
    if (UIButton* remove = card->GetButton(kDelete))
        remove->onClick.Set([this, index] {
            if (guardPasses()) askDelete(index);
        });

    // Counts attempts, so a file that fails to load is included.
    ++picturesLoaded_;
    const SkinPictureFile::Result skin = SkinPictureFile::LoadSkin(row.SkinPath);
    UITextField* size = card->GetTextField(kSize);
    if (skin.outcome != SkinPictureFile::Outcome::Loaded) {
        // The card stays without picture and size.
        if (size) size->SetText("");
        return;
    }
    CreateSkinPicLogic composer(isSteve(row));
    if (UILoader* picture = card->GetLoader(kPicture))
        picture->SetTexture(composer.getPicTexture2D(*skin.texture));
    // The text is one side only: a 64 pixel wide skin shows "64", any other loaded one "128".
    if (size) size->SetText(skin.texture->width() == 64 ? "64" : "128");
}

// The guard is asked only once the item is known to be a row. openItem and askDelete do not ask it
// themselves, so each input path has to.
void MySkinsLogic::onClickItem(UIObject* item) {
    const int index = mySkinListView ? mySkinListView->ItemIndexOf(item) : -1;
    if (index < 0 || !guardPasses()) return;
    openItem(index);
}

void MySkinsLogic::openItem(int index) {
    if (index < 0 || index >= static_cast<int>(mySkinList.size())) return;
    // A copy, so the row stays valid even if the list is filled again while the edit window opens.
    // The picture is loaded before that window is opened, so a bad file leaves the user in My
    // Skins with a toast.
    const MySkinBean row = mySkinList[static_cast<std::size_t>(index)];
    const SkinPictureFile::Result skin = SkinPictureFile::LoadSkin(row.SkinPath);
    if (skin.outcome != SkinPictureFile::Outcome::Loaded) {
        Debug::LogWarning("My Skins: cannot open " + row.SkinPath +
                          (skin.error.empty() ? "" : ": " + skin.error));
        NativeCall::ShowToast(std::string(ConfigString::CANNOT_OPEN_SKIN) + ": " + row.SkinName);
        return;
    }
    if (auto* mode = logicOf<EditModeLogic>(host()->openWindowByName(Config::EDIT_MODE)))
        mode->setEditTexture2D(skin.texture, isSteve(row));
}

// Deletes nothing itself; the confirmation window receives the row's data rather than its index.
void MySkinsLogic::askDelete(int index) {
    if (index < 0 || index >= static_cast<int>(mySkinList.size())) return;
    if (auto* confirm = logicOf<ConfirmDelMySkinLogic>(host()->openWindowByName(Config::TIPS_WINDOW)))
        confirm->setSkinBean(mySkinList[static_cast<std::size_t>(index)]);
}

void MySkinsLogic::onClose() {
    LibraryScenes::LoadMenuScene(*host());
}

void MySkinsLogic::onShare() {
    CommonUtils::showShareDialog();
}

bool MySkinsLogic::onListKey(ListKey key) {
    if (!mySkinListView || !isShown() || mySkinList.empty()) return false;
    const int count = static_cast<int>(mySkinList.size());
    const int selected = mySkinListView->selectedIndex();
    if (key == ListKey::Open || key == ListKey::Delete) {
        // Without a valid selection, or when the guard refuses, the key is reported as unused.
        // Once past this test it counts as used, even if the skin file then cannot be opened.
        if (selected < 0 || selected >= count || !guardPasses()) return false;
        key == ListKey::Open ? openItem(selected) : askDelete(selected);
        return true;
    }
    const int step = key == ListKey::Up     ? -kColumns
                     : key == ListKey::Down ? kColumns
                     : key == ListKey::Left ? -1
                                            : 1;
    // With nothing selected, an arrow key selects row 0. Otherwise the step is clamped: among 5
    // rows, Down from row 3 gives 5 and lands on row 4, and Up from row 1 gives -1 and lands on
    // row 0.
    const int next = selected < 0 ? 0 : std::clamp(selected + step, 0, count - 1);
    mySkinListView->SetSelectedIndex(next);
    mySkinListView->ScrollToView(next);
    return true;
}
