#pragma once

#include <optional>

#include "library/LibraryWindowLogic.h"
#include "library/MySkinBean.h"

// The delete confirmation "h_SuccessGallery" of My Skins: "Notice!", "Confirm delete this Skin?".
// OK deletes the row and its PNG file (only a file inside the data folder), withdraws a collected
// market skin from the market's collection (a report waits for the market), closes and refreshes
// the list; the close cross and Cancel only close.
class ConfirmDelMySkinLogic : public LibraryWindowLogic {
public:
    ConfirmDelMySkinLogic();
    static const UIContract& Contract();

    // The row to delete, set by the list before the window shows.
    std::optional<MySkinBean> SkinBean;
    void setSkinBean(const MySkinBean& bean);

    void onClose();
    void onOk();

protected:
    void lookedUp(UIComponent& window) override;

private:
    void withdrawFromMarket(const std::string& skinId);
};
