#pragma once

#include <memory>

#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class Texture2D;

// The market's edit-mode window (on "h_Select_Template1"): opens the skin of the detail window in the
// 3D, the flat or the body-part editor. Each button sets the editing model and the scene-switch mark,
// hands a copy of the skin over in the editor's texture of Config and loads the editor scene.
class EditModeInMarketLogic : public MarketWindowLogic {
public:
    std::shared_ptr<Texture2D> texture;
    bool isSteve = true;

    EditModeInMarketLogic() : MarketWindowLogic("h_Select_Template1") {}

    static const UIContract& Contract();

    void setSkin(std::shared_ptr<Texture2D> skin, bool steve);

    // The buttons: control name, scene-switch mark and the Config texture the editor opens.
    struct Entry {
        const char* button;
        int mark;
        std::shared_ptr<Texture2D>* skin;
    };
    static const Entry* Entries(std::size_t& count);

protected:
    void bindControls() override;

private:
    void open(const Entry& entry);
};
