#pragma once

#include <memory>

#include "library/LibraryWindowLogic.h"
#include "platform/texture/Texture2D.h"

class GameObject;
class UILoader;
class UITextField;

// The size conversion "h_Size_Conversion": a 64-pixel skin picked from the gallery, shown in the
// picture area and on the conversion model, becomes a 128-pixel skin of the same look (every pixel
// a 2 x 2 block) saved to the gallery. The conversion is not opened for editing.
class ChangeSizeLogic : public LibraryWindowLogic {
public:
    ChangeSizeLogic();
    static const UIContract& Contract();

    UILoader* IvLoader = nullptr;
    UITextField* tvNoImage = nullptr;
    UIObject* ivSelectSkin = nullptr;
    std::shared_ptr<Texture2D> texture2D;         // the picked skin, or none
    std::shared_ptr<Texture2D> defaultTexture2D;  // "steve_64"
    GameObject* ChangeSizeModule = nullptr;

    // Takes a picked picture: a 64-pixel-wide one is shown and kept; any other is refused with
    // "Only support Convert 64 skin to 128" and the window returns to its empty state.
    void onPicked(std::shared_ptr<Texture2D> picked);
    // Converts the picked skin and saves it to the gallery; the window returns to its empty state.
    void change64To128();

    void onPick();
    void onChange();
    void onShare();
    void onClose();

protected:
    void lookedUp(UIComponent& window) override;

private:
    void showOnModel(const std::shared_ptr<Texture2D>& skin);
    void reset();
};
