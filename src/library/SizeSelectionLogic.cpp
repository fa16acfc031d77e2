/*
 * Collects an editor and a template size from two drop-downs and opens the matching editor on that
 * template. isSteve sets the model and starts the delay that enables the boxes; onOk reads them,
 * lets TemplateChoice::For judge the pair, and then either shows its toast or closes windows and
 * opens the editor.
 */
#include "library/SizeSelectionLogic.h"

#include "common/Config.h"
#include "common/NativeCall.h"
#include "library/LibraryHost.h"
#include "library/TemplateChoice.h"
#include "platform/ui/UIComboBox.h"

namespace {
using Self = SizeSelectionLogic;
constexpr Self::Control<Self> kControls[] = {
    {"btnClose", UIKind::Button, &Self::onClose},
    {"btnOK", UIKind::Button, &Self::onOk},
    {"boxDraw", UIKind::ComboBox},
    {"boxSize", UIKind::ComboBox},
};
constexpr const char* kEnable = "enadleClick";
}  // namespace

SizeSelectionLogic::SizeSelectionLogic() : LibraryWindowLogic(Config::SIZE_SELECTION) {}

const UIContract& SizeSelectionLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::SIZE_SELECTION, kControls, true);
    return contract;
}

void SizeSelectionLogic::Awake() {
    LibraryWindowLogic::Awake();
    RegisterInvokable(kEnable, [this] { enableBoxes(true); });
}

void SizeSelectionLogic::lookedUp(UIComponent& window) {
    boxDraw = window.GetComboBox("boxDraw");
    boxSize = window.GetComboBox("boxSize");
    // The boxes stay disabled until the delayed call that isSteve schedules.
    enableBoxes(false);
    bindButtons<Self>(*this, kControls);
}

void SizeSelectionLogic::enableBoxes(bool enabled) {
    for (UIComboBox* box : {boxDraw, boxSize})
        if (box) box->SetEnabled(enabled);
}

void SizeSelectionLogic::isSteve(bool isSteve) {
    ensureLookedUp();
    cancelClose();
    isSteveSkin = isSteve;
    enableBoxes(false);
    Invoke(kEnable, kEnableDelay);
}

std::shared_ptr<Texture2D> SizeSelectionLogic::GetTexture2D(int size) {
    LibraryHost* editor = editorHost();
    // Reads the model from Config, not from isSteveSkin, so the caller must have stored it there
    // first. Without a host the result is null.
    return editor ? editor->loadTemplate(TemplateChoice::TemplateName(Config::IS_STEVE_SKIN, size)) : nullptr;
}

void SizeSelectionLogic::onClose() {
    CancelInvoke(kEnable);
    enableBoxes(false);
    closeWithAnimation();
}

void SizeSelectionLogic::onOk() {
    // A missing box counts as -1, which TemplateChoice::For treats as nothing chosen.
    drawIndex = boxDraw ? boxDraw->selectedIndex() : -1;
    sizeIndex = boxSize ? boxSize->selectedIndex() : -1;
    const TemplateChoice::Outcome choice = TemplateChoice::For(drawIndex, sizeIndex, isSteveSkin);
    LibraryHost* editor = editorHost();
    // An incomplete choice leaves the window open and the boxes as they are, so the user can
    // complete it.
    if (!choice.editor) {
        NativeCall::ShowToast(choice.toast);
        return;
    }
    if (!editor) return;
    // A pending enable would otherwise switch the boxes on again after the next line.
    CancelInvoke(kEnable);
    enableBoxes(false);
    // The flat editor is the scene's main panel: every window goes; the other two open over the
    // windows that stay, with only this one gone at once.
    if (*choice.editor == TemplateChoice::Editor::Flat)
        editor->HideAll();
    else
        hideWindow();
    // Must precede GetTexture2D, which builds the template name from this flag: Steve with size
    // index 1 loads "steve_128".
    Config::IS_STEVE_SKIN = isSteveSkin;
    const auto skin = GetTexture2D(sizeIndex);
    switch (*choice.editor) {
        case TemplateChoice::Editor::Flat:
            editor->openFlatEditor(skin);
            break;
        case TemplateChoice::Editor::ThreeD:
            editor->openThreeDEditor(skin);
            break;
        case TemplateChoice::Editor::BodyPart:
            editor->openPartEditor(skin);
            break;
    }
}
