#pragma once

#include <memory>

#include "market/ListBean.h"
#include "market/MarketPictureLoader.h"

class DataService;
class Texture2D;
class UIComponent;
class UIList;
class UIObject;

// Fills the list items "ui://Quillmar/h_SkinStore_resource" of the market list and the search
// results: the skin's name, its picture (the front and back of the character, composed from the
// skin on white), its size and the private badge. The market list draws a skin from the market
// picture cache when it is there and caches a downloaded one once; the search loads every picture
// from the service and caches nothing.
//
// An item shows a placeholder shade (its page c1 = 0) until its picture is composed (1); a skin
// whose picture does not arrive keeps the empty picture (2).
class SkinStoreItemRenderer {
public:
    enum class Cache { ReadAndWrite, None };

    static constexpr const char* ITEM_URL = "ui://Quillmar/h_SkinStore_resource";
    static constexpr const char* kName = "title";
    static constexpr const char* kPicture = "picture";
    static constexpr const char* kSize = "sizeText";
    static constexpr const char* kPrivate = "privateBadge";
    static constexpr const char* kState = "c1";
    static constexpr int kWaiting = 0;
    static constexpr int kShown = 1;
    static constexpr int kNoPicture = 2;

    explicit SkinStoreItemRenderer(Cache cache) : cache_(cache) {}

    void SetDataService(DataService* database) { database_ = database; }
    // The item of `index` in `list`, for the skin `skin`.
    void Render(UIList& list, int index, UIObject* item, const ListBean& skin);
    MarketPictureLoader& loader() { return loader_; }

    // The list picture of a 64- or 128-pixel square skin for its model; none for any other shape.
    static std::shared_ptr<Texture2D> ComposePicture(const Texture2D& skin, bool isSteve);
    // "64" for a 64-pixel wide skin, else "128".
    static const char* SizeText(const Texture2D& skin);

private:
    void showPicture(UIList& list, int index, const ListBean& skin, bool fromCache,
                     std::shared_ptr<Texture2D> picture);

    Cache cache_;
    DataService* database_ = nullptr;
    MarketPictureLoader loader_;
};
