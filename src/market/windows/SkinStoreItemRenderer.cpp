/*
 * Fills one list item with a skin's name, badge and picture, the picture arriving later. Render
 * marks the item as waiting and loads the skin from the cached file if there is one, otherwise
 * from its remote address; showPicture then stores a fresh download and composes the preview.
 * Since the list may have moved on by then, the item is looked up again by index and skin id
 * before it is changed.
 */
#include "market/windows/SkinStoreItemRenderer.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/CreateSkinPicLogic.h"
#include "market/windows/MarketPictureCache.h"
#include "platform/runtime/SafeCall.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {
void setState(UIComponent& item, int state) {
    if (UIController* page = item.GetController(SkinStoreItemRenderer::kState)) page->SetSelectedIndex(state);
}

void setText(UIComponent& item, const char* name, const std::string& text) {
    if (UITextField* field = item.GetTextField(name)) field->SetText(text);
}

// The item of that index while it still shows that skin.
UIComponent* itemShowing(UIList& list, int index, const ListBean& skin) {
    UIObject* object = list.GetItemInView(index);
    UIComponent* item = object ? object->asCom() : nullptr;
    if (!item) return nullptr;
    const auto* shown = std::any_cast<ListBean>(&item->data);
    // The pointer form of any_cast gives null for an item with no data or data of another type, so
    // such an item counts as not showing the skin.
    return shown && shown->id == skin.id ? item : nullptr;
}
}  // namespace

std::shared_ptr<Texture2D> SkinStoreItemRenderer::ComposePicture(const Texture2D& skin, bool isSteve) {
    const int size = skin.width();
    // Accepts 64x64 and 128x128 only; a 64x32 skin, for example, gives null and its item ends in
    // the no-picture state.
    if ((size != 64 && size != 128) || skin.height() != size) return nullptr;
    return CreateSkinPicLogic(isSteve).getPicTexture2D(skin);
}

// Tells just two sizes apart, so anything but width 64 reads as 128. showPicture calls it only
// after ComposePicture has accepted the skin.
const char* SkinStoreItemRenderer::SizeText(const Texture2D& skin) {
    return skin.width() == 64 ? "64" : "128";
}

void SkinStoreItemRenderer::Render(UIList& list, int index, UIObject* object, const ListBean& skin) {
    UIComponent* item = object ? object->asCom() : nullptr;
    if (!item) return;
    // itemShowing later compares against this copy, so it must be set before loading starts.
    item->data = skin;
    setText(*item, kName, skin.name);
    setText(*item, kSize, "");
    setState(*item, kWaiting);
    // Removes whatever the item showed before, so another skin's picture does not stand under the
    // new name.
    if (UILoader* picture = item->GetLoader(kPicture)) picture->SetTexture(nullptr);
    if (UIObject* badge = item->GetChild(kPrivate)) badge->SetVisible(skin.is_public != "1");

    UIList* owner = &list;
    // Lets the loader ask whether the object still sits at this index. The list is held by raw
    // pointer and must outlive the waiting requests.
    auto wanted = [owner, index, object] { return owner->ItemIndexOf(object) == index; };
    const std::optional<std::string> cached =
        cache_ == Cache::ReadAndWrite ? MarketPictureCache::ExistingFile(skin.id) : std::nullopt;
    auto done = [this, owner, index, skin,
                 fromCache = cached.has_value()](std::shared_ptr<Texture2D> picture) {
        showPicture(*owner, index, skin, fromCache, std::move(picture));
    };
    if (cached)
        loader_.LoadFile(*cached, std::move(wanted), std::move(done));
    else
        loader_.LoadRemote(skin.image_url, std::move(wanted), std::move(done));
}

void SkinStoreItemRenderer::showPicture(UIList& list, int index, const ListBean& skin, bool fromCache,
                                        std::shared_ptr<Texture2D> picture) {
    if (!picture) {
        if (UIComponent* item = itemShowing(list, index, skin)) setState(*item, kNoPicture);
        return;
    }
    // Cached even when the item has scrolled away meanwhile: the next showing reads the file.
    if (!fromCache && cache_ == Cache::ReadAndWrite)
        SafeCall("market picture cache", [&] { MarketPictureCache::Store(database_, skin, *picture); });
    // Looked up only after the store, as the picture is worth caching even without an item to show
    // it.
    UIComponent* item = itemShowing(list, index, skin);
    if (!item) return;
    std::shared_ptr<Texture2D> composed = ComposePicture(*picture, skin.sex == "1");
    if (!composed) {
        setState(*item, kNoPicture);
        return;
    }
    if (UILoader* loader = item->GetLoader(kPicture)) loader->SetTexture(std::move(composed));
    // Taken from the loaded skin, because the composed preview has dimensions of its own.
    setText(*item, kSize, SizeText(*picture));
    setState(*item, kShown);
}
