#pragma once

#include "market/windows/SkinInfoFormLogic.h"

class MarketAnswer;
class SceneWindowHost;

// The upload window of the editor scene (on "h_UploadtoSkinStore"): uploads the skin being exported
// (Config::EXPORT_EDIT_SKIN, its model Config::IS_STEVE_SKIN) to the market under a name, a category
// that takes its size and a visibility. The editor's export windows open it with Open().
class UploadSkinLogic : public SkinInfoFormLogic {
public:
    static constexpr const char* kLogPrefix = "uploadSkinFile ======";

    // Gets or makes the window in the scene's registry, shows it and calls EnableSelect.
    static UploadSkinLogic* Open(SceneWindowHost& host);

    // The categories for the export skin's width, and a second later both drop-downs usable.
    void EnableSelect();

protected:
    void bindControls() override;
    void onOk() override;

private:
    void onAnswer(const MarketAnswer& answer);
    static int exportWidth();
};
