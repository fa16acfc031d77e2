#include "shell/MenuLogic.h"

#include "common/Config.h"
#include "platform/runtime/SceneManager.h"

namespace {
using Self = MenuLogic;
constexpr Self::Control<Self> kControls[] = {
    {"closeMenu", UIKind::Button, &Self::onClose},
    {"mySkin", UIKind::Button, &Self::onMySkin},
    {"feedBack", UIKind::Button, &Self::onFeedBack},
    {"btnChangeSize", UIKind::Button, &Self::onChangeSize},
};
}  // namespace

MenuLogic::MenuLogic() : LibraryWindowLogic(Config::MENU) {}

const UIContract& MenuLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::MENU, kControls, true);
    return contract;
}

void MenuLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

void MenuLogic::loadEditorWith(int mark) {
    Config::SCENES_SWITCH_MARK = mark;
    SceneManager::LoadScene(Config::SCENE_SKIN_EDIT);
}

void MenuLogic::onClose() {
    closeWithAnimation();
}
void MenuLogic::onMySkin() {
    loadEditorWith(Config::OPEN_MY_SKIN);
}
void MenuLogic::onFeedBack() {
    loadEditorWith(Config::OPEN_FEEDBACK);
}
void MenuLogic::onChangeSize() {
    loadEditorWith(Config::OPEN_TO_HD);
}
