/*
 * Hands one stored skin to one of three editors. The opener supplies texture and model through
 * setEditTexture2D; each editor button then passes through prepareEditor, which publishes the
 * model in Config and clears the screen before the host opens the editor. The texture is passed on
 * as a shared copy, so it stays stored for a later click.
 */
#include "library/EditModeLogic.h"

#include "common/Config.h"
#include "library/LibraryHost.h"
#include "platform/runtime/Debug.h"

namespace {
using Self = EditModeLogic;
constexpr Self::Control<Self> kControls[] = {
    {"close", UIKind::Button, &Self::onClose},
    {"btnEdit3D", UIKind::Button, &Self::onEdit3D, false},
    {"btnEditPlane", UIKind::Button, &Self::onEditPlane},
    {"btnEditPart", UIKind::Button, &Self::onEditPart},
};
}  // namespace

EditModeLogic::EditModeLogic() : LibraryWindowLogic(Config::EDIT_MODE) {}

const UIContract& EditModeLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::EDIT_MODE, kControls, true);
    return contract;
}

void EditModeLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

void EditModeLogic::setEditTexture2D(std::shared_ptr<Texture2D> texture2D, bool isSteve) {
    ensureLookedUp();
    cancelClose();
    mTexture2D = std::move(texture2D);
    isSteveSkin = isSteve;
}

LibraryHost* EditModeLogic::prepareEditor() {
    LibraryHost* editor = editorHost();
    // Both conditions are tested before anything changes, so a click without a skin leaves Config
    // and the open windows as they were.
    if (!editor || !mTexture2D) {
        Debug::LogWarning("Edit mode: no skin to open yet");
        return nullptr;
    }
    Config::IS_STEVE_SKIN = isSteveSkin;
    editor->HideAll();
    return editor;
}

void EditModeLogic::onEdit3D() {
    if (LibraryHost* editor = prepareEditor()) editor->openThreeDEditor(mTexture2D);
}

void EditModeLogic::onEditPlane() {
    if (LibraryHost* editor = prepareEditor()) editor->openFlatEditor(mTexture2D);
}

void EditModeLogic::onEditPart() {
    if (LibraryHost* editor = prepareEditor()) editor->openPartEditor(mTexture2D);
}

void EditModeLogic::onClose() {
    closeWithAnimation();
}
