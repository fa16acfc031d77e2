#pragma once

#include <memory>

#include "library/LibraryWindowLogic.h"
#include "platform/texture/Texture2D.h"

class UIComboBox;

// The template window "h_SelectTemplate": the editor (3D, flat, body part) and the size (64, 128)
// of a template skin of the model chosen in the new-character window. The two drop-downs take
// choices from 1 s after the window was given its model, so the tap that opened it does not choose.
class SizeSelectionLogic : public LibraryWindowLogic {
public:
    static constexpr float kEnableDelay = 1.0f;

    SizeSelectionLogic();
    static const UIContract& Contract();

    UIComboBox* boxDraw = nullptr;
    UIComboBox* boxSize = nullptr;
    bool isSteveSkin = true;
    int drawIndex = -1;
    int sizeIndex = -1;

    // The template's model; the drop-downs are enabled 1 s later.
    void isSteve(bool isSteve);
    // The template of the model chosen (by Config::IS_STEVE_SKIN) at that size.
    std::shared_ptr<Texture2D> GetTexture2D(int sizeIndex);

    void onOk();
    void onClose();

protected:
    void Awake() override;
    void lookedUp(UIComponent& window) override;

private:
    void enableBoxes(bool enabled);
};
