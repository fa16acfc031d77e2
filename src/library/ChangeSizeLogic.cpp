/*
 * Takes a skin from the gallery through preview and conversion back to the gallery. The picked
 * texture is the window's state: onPicked sets it and switches the controls to the preview,
 * onChange converts it only if it is there, and reset drops it and shows the default skin on the
 * model again. The model belongs to the editor host, so this class only places it, dresses it and
 * switches it off on closing.
 */
#include "library/ChangeSizeLogic.h"

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/NativeCall.h"
#include "engine/SkinSizeConversion.h"
#include "library/LibraryHost.h"
#include "library/LibraryScenes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UITextField.h"

namespace {
using Self = ChangeSizeLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
    {"btnShare", UIKind::Button, &Self::onShare},
    {"btnSelectSkin", UIKind::Button, &Self::onPick},
    {"IvLoader", UIKind::Loader},
    {"tvNoImage", UIKind::Text},
    {"ivSelectSkin", UIKind::Component},
    {"btnChange", UIKind::Button, &Self::onChange},
    {"modelAnchor", UIKind::Component},
};
constexpr const char* kDefaultSkin = "steve_64";
}  // namespace

ChangeSizeLogic::ChangeSizeLogic() : LibraryWindowLogic(Config::CHANGE_SIZE) {}

const UIContract& ChangeSizeLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::CHANGE_SIZE, kControls, false);
    return contract;
}

void ChangeSizeLogic::lookedUp(UIComponent& window) {
    IvLoader = window.GetLoader("IvLoader");
    tvNoImage = window.GetTextField("tvNoImage");
    ivSelectSkin = window.GetChild("ivSelectSkin");
    bindButtons<Self>(*this, kControls);
    LibraryHost* editor = editorHost();
    // Without an editor host there is no model and no default skin, but the controls and buttons
    // are already bound, so picking and converting still work.
    if (!editor) return;
    defaultTexture2D = editor->loadTemplate(kDefaultSkin);
    ChangeSizeModule = editor->getChangeSizeModule();
    if (UIObject* anchor = window.GetChild("modelAnchor"); anchor && ChangeSizeModule)
        editor->placeModelAt(ChangeSizeModule, *anchor);
    editor->hideOrShowMainActivity(false);
    showOnModel(defaultTexture2D);
}

void ChangeSizeLogic::showOnModel(const std::shared_ptr<Texture2D>& skin) {
    LibraryHost* editor = editorHost();
    if (editor && ChangeSizeModule && skin) editor->showOnModel(ChangeSizeModule, skin);
}

void ChangeSizeLogic::reset() {
    showOnModel(defaultTexture2D);
    // With no texture held, the next press of the change button only shows the NO_SKIN message
    // instead of converting the old picture again.
    texture2D = nullptr;
    if (IvLoader) IvLoader->SetTexture(nullptr);
    if (tvNoImage) tvNoImage->SetVisible(true);
    if (ivSelectSkin) ivSelectSkin->SetVisible(true);
}

void ChangeSizeLogic::onPick() {
    NativeCall::OpenPhoto([this](std::shared_ptr<Texture2D> picked) { onPicked(std::move(picked)); }, true);
}

void ChangeSizeLogic::onPicked(std::shared_ptr<Texture2D> picked) {
    // The controls used below are set by the lookup, so it has to come before either branch
    // touches them.
    ensureLookedUp();
    // Only the width is tested: a 64 x 32 picture converts too.
    if (!picked || picked->width() != 64) {
        reset();
        NativeCall::ShowToast(ConfigString::CONVERT_TIPS);
        return;
    }
    if (picked->format() != TextureFormat::RGBA32) picked = CommonUtils::duplicateTexture(*picked);
    // Point filtering keeps the skin's pixels as hard-edged squares when they are enlarged;
    // smoothing would blur them.
    picked->setFilterMode(FilterMode::Point);
    texture2D = picked;
    if (IvLoader) IvLoader->SetTexture(picked);
    if (tvNoImage) tvNoImage->SetVisible(false);
    if (ivSelectSkin) ivSelectSkin->SetVisible(false);
    showOnModel(picked);
}

void ChangeSizeLogic::onChange() {
    if (!texture2D) {
        NativeCall::ShowToast(ConfigString::NO_SKIN);
        return;
    }
    change64To128();
}

void ChangeSizeLogic::change64To128() {
    if (!texture2D) return;
    const auto big = SkinSizeConversion::change64To128(*texture2D);
    // When the conversion yields nothing, nothing is saved, yet the reset still follows and the
    // skin must be picked again.
    if (big) NativeCall::SavePhoto(*big, nullptr, true);
    reset();
}

void ChangeSizeLogic::onShare() {
    CommonUtils::showShareDialog();
}

void ChangeSizeLogic::onClose() {
    // The model is switched off before the menu scene is requested.
    if (ChangeSizeModule) ChangeSizeModule->SetActive(false);
    if (host()) LibraryScenes::LoadMenuScene(*host());
}
