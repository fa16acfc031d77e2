#pragma once

#include "market/DataBean.h"
#include "market/windows/SkinInfoFormLogic.h"

class MarketAnswer;

// The edit-information window of the market scene (on "h_UploadtoSkinStore"), for the owner of a
// market skin: its name, category and visibility, sent as "updateskinnew". On success the market list
// reloads and the detail window shows the new texts. No loading overlay is shown for this request.
class EditSkinInfoLogic : public SkinInfoFormLogic {
public:
    static constexpr const char* kLogPrefix = "uploadSkinInfo ======";
    static constexpr float kFillDelay = 0.1f;

    DataBean skin;

    // The skin to edit: the window is filled 0.1 s later, the drop-downs usable a second later.
    void setSkinInfo(const DataBean& bean);
    void fill();

protected:
    void Awake() override;
    void onOk() override;

private:
    void onAnswer(const std::string& name, const std::string& categoryName, const std::string& isPublic,
                  const MarketAnswer& answer);
};
