#pragma once

#include <memory>

#include "library/LibraryWindowLogic.h"
#include "platform/texture/Texture2D.h"

class GameObject;

// The model choice "h_selectmodel": an imported picture on the classic (Steve) and the slim (Alex)
// character side by side, seen through the window, and a button under each that opens the
// edit-mode window on that model. The buttons take clicks from 1 s after the picture arrived.
class SelectAlexOrSteveLogic : public LibraryWindowLogic {
public:
    static constexpr float kClickableDelay = 1.0f;
    // How long after the picture the models appear (the opener schedules showSelectModule).
    static constexpr float kShowModelsDelay = 0.8f;
    static constexpr const char* kShowSelectModule = "showSelectModule";

    SelectAlexOrSteveLogic();
    static const UIContract& Contract();

    std::shared_ptr<Texture2D> mTexture2D;
    GameObject* SelectAlexModule = nullptr;
    GameObject* SelectSteveModule = nullptr;
    bool clickable = false;

    // Shows the picture on both models; the buttons answer 1 s later.
    void setEditTexture2D(std::shared_ptr<Texture2D> texture2D);
    // Places both models in their frames and shows them.
    void showSelectModule();

    void onAlex();
    void onSteve();
    void onClose();

protected:
    void Awake() override;
    void lookedUp(UIComponent& window) override;

private:
    void choose(bool isSteve);
    void showModels(bool shown);
};
