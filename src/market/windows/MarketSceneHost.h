#pragma once

#include <memory>
#include <string>

#include "market/SceneWindowHost.h"

class DataService;
class Texture2D;

// What the market's windows need from the market scene's controller (SkinMarketControlLogic, on the
// object named "SkinMarketActivity") beyond its window registry: the detail models, the database,
// and the forwarding between the list, the search and the detail window. Kept here so the windows do
// not depend on the shell.
class MarketSceneHost : public SceneWindowHost {
public:
    // The registered window, or one made now as openWindowByName makes it; not shown.
    virtual std::shared_ptr<UIComponent> createWindowByName(const std::string& name) = 0;

    // The detail model that Config::DETAIL_IS_STEVE_SKIN chooses: its current skin (or none), a new
    // skin for it, its walk and run switches applied, and both models turned back to rotation zero.
    virtual std::shared_ptr<Texture2D> getDetailTexture2D() const = 0;
    virtual void setDetailTexture2D(std::shared_ptr<Texture2D> texture) = 0;
    virtual void DetailMoveOrRun() = 0;
    virtual void resetDetailModuleRotate() = 0;

    // Forwarded to the detail window when it exists.
    virtual void refreshDownloadCount() = 0;
    virtual void refreshSkinDetailInfo(const std::string& skinName, const std::string& skinTypeID,
                                       const std::string& isPublic) = 0;
    // Reloads the selected category from page 1 (as a pull-down does).
    virtual void refreshSkinList() = 0;
    // Closes the size and sort drop-downs of the market list.
    virtual void closeDropDowns() = 0;

    // The scene's database, or null when it could not be opened.
    virtual DataService* GetDataService() const = 0;

    // The market scene's controller, or null outside the market scene.
    static MarketSceneHost* Find();
};
