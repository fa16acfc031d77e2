/*
 * Turns the exported skin and the form's fields into a market upload. Open gets the window from
 * the scene host and has EnableSelect fill the categories for the skin's width. onOk checks the
 * name and picture, encodes the skin as PNG and sends it; onAnswer later handles the reply and
 * ends the loading display.
 */
#include "market/windows/UploadSkinLogic.h"

#include <optional>

#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "market/MarketAnswer.h"
#include "market/MarketRequests.h"
#include "market/SceneWindowHost.h"
#include "market/UploadBean.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIComboBox.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextInput.h"

UploadSkinLogic* UploadSkinLogic::Open(SceneWindowHost& host) {
    std::shared_ptr<UIComponent> window = host.openWindowByName(Config::EDIT_INFO);
    auto* logic = window ? window->gameObject()->GetComponent<UploadSkinLogic>() : nullptr;
    if (logic) logic->EnableSelect();
    return logic;
}

int UploadSkinLogic::exportWidth() {
    return Config::EXPORT_EDIT_SKIN ? Config::EXPORT_EDIT_SKIN->width() : 0;
}

void UploadSkinLogic::bindControls() {
    SkinInfoFormLogic::bindControls();
    if (tvTitle) tvTitle->SetText(ConfigString::UPLOAD_SKIN);
    showCategories(exportWidth());
}

void UploadSkinLogic::EnableSelect() {
    if (!lookUp()) return;
    // The window may have been opened before for a skin of another width, so the categories are
    // set again here.
    showCategories(exportWidth());
    Invoke("enableSelect", kEnableDelay);
}

void UploadSkinLogic::onOk() {
    const std::string name = enteredName();
    const std::string category = comboType ? comboType->value() : std::string();
    // Only the value "0" makes the skin private; without the drop-down it is public.
    const bool isPublic = !comboPublic || comboPublic->value() != "0";
    if (name.empty()) {
        NativeCall::ShowToast(ConfigString::ENTER_SKIN_NAME);
        return;
    }
    const std::shared_ptr<Texture2D> skin = Config::EXPORT_EDIT_SKIN;
    // A 64x64 or 128x128 skin passes; 64x32 fails the square test.
    if (!skin || skin->width() != skin->height() || (skin->width() != 64 && skin->width() != 128)) {
        NativeCall::ShowToast(ConfigString::ONLY_SUPPORT);
        return;
    }
    PngEncodeResult png = PngCodec::Encode(*skin);
    if (!png.ok()) {
        NativeCall::ShowToast(ConfigString::ONLY_SUPPORT);
        return;
    }
    // Shown only after every check has passed, since the early returns above do not hide it.
    if (host) host->showLoading(false);
    // The window can be gone when the answer comes; get() then yields null and the answer is
    // dropped.
    ObjectRef<UploadSkinLogic> self(this);
    MarketRequests::UploadSkin(category, name, isPublic, Config::IS_STEVE_SKIN, std::move(png.bytes))
        .Send([self](const MarketAnswer& answer) {
            if (UploadSkinLogic* logic = self.get())
                SafeCall("upload answer", [&] { logic->onAnswer(answer); });
        });
}

void UploadSkinLogic::onAnswer(const MarketAnswer& answer) {
    const std::optional<UploadBean> record = answer.Read<UploadBean>(kLogPrefix);
    if (record) {
        if (inputName) inputName->SetText("");
        hideNow();
        NativeCall::ShowToast(record->error_msg);
    }
    if (host) host->hideLoading();
}
