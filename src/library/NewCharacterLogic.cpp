/*
 * Leads from the new-character choices to the next window: templates go to size selection,
 * imported pictures to the model choice. Both import sources, and pictures handed in from outside,
 * end in importSkin, which checks the file before it opens anything. When storage permission is
 * missing, the source is remembered in GetSkinFrom and the import resumes from the permission
 * callback.
 */
#include "library/NewCharacterLogic.h"

#include <filesystem>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/GameSkinFolders.h"
#include "common/NativeCall.h"
#include "library/FailWindowLogic.h"
#include "library/LibraryWindowHost.h"
#include "library/SelectAlexOrSteveLogic.h"
#include "library/SizeSelectionLogic.h"
#include "library/SkinPictureFile.h"
#include "platform/permission/Permission.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"

namespace {
using Self = NewCharacterLogic;
constexpr Self::Control<Self> kControls[] = {
    {"closeNew", UIKind::Button, &Self::onClose},   {"btnSteve", UIKind::Button, &Self::onSteve},
    {"btnAlex", UIKind::Button, &Self::onAlex},     {"btnFromAlbum", UIKind::Button, &Self::onFromAlbum},
    {"btnFromMc", UIKind::Button, &Self::onFromMc},
};

template <class Logic>
Logic* logicOf(const std::shared_ptr<UIComponent>& window) {
    return window ? window->gameObject()->GetComponent<Logic>() : nullptr;
}

bool storageGranted() {
    return Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite);
}
}  // namespace

NewCharacterLogic::NewCharacterLogic() : LibraryWindowLogic(Config::NEW_CHARACTER) {}

const UIContract& NewCharacterLogic::Contract() {
    static const UIContract contract = ContractOf<Self>(Config::NEW_CHARACTER, kControls, true);
    return contract;
}

void NewCharacterLogic::lookedUp(UIComponent& window) {
    (void)window;
    bindButtons<Self>(*this, kControls);
}

// Creates the window instead of opening it, so the import can run without showing this window
// first.
void NewCharacterLogic::ImportPhoto(LibraryWindowHost& host, const std::string& url) {
    if (auto* logic = logicOf<NewCharacterLogic>(host.createWindowByName(Config::NEW_CHARACTER)))
        logic->getAndroidPhoto(url);
}

void NewCharacterLogic::onClose() {
    closeWithAnimation();
}

// Without a host nothing happens and the window stays. With one, it hides even if the size window
// has no behaviour to receive the model.
void NewCharacterLogic::openTemplates(bool isSteve) {
    if (!host()) return;
    if (auto* sizes = logicOf<SizeSelectionLogic>(host()->openWindowByName(Config::SIZE_SELECTION)))
        sizes->isSteve(isSteve);
    hideWindow();
}

void NewCharacterLogic::onSteve() {
    openTemplates(true);
}

void NewCharacterLogic::onAlex() {
    openTemplates(false);
}

void NewCharacterLogic::onFromAlbum() {
    // The window stays open while the gallery is picking.
    if (storageGranted()) {
        CommonUtils::openGallery();
        return;
    }
    requestPermission(GET_SKIN_FROM_GALLERY);
}

// Whether the game's skin can be read is tested first, so no permission is requested for an import
// that cannot work. The window hides on all three paths, also while a permission answer is pending
// or after a failed import.
void NewCharacterLogic::onFromMc() {
    if (!GameSkinFolders::CanReadGameSkin()) {
        if (auto* fail =
                logicOf<FailWindowLogic>(host() ? host()->openWindowByName(Config::FAIL_WINDOW) : nullptr))
            fail->setFailContent(ConfigString::FIAL_GET_SKIN_FROM_MC);
    } else if (storageGranted()) {
        readGameSkin();
    } else {
        requestPermission(GET_SKIN_FROM_MC);
    }
    hideWindow();
}

void NewCharacterLogic::requestPermission(int from) {
    // Stored before the request because the granted callback reads it to choose the source. There
    // is one slot, so a later request overwrites an earlier one still waiting.
    GetSkinFrom = from;
    const auto refused = [](const std::string&) { NativeCall::ShowToast(ConfigString::NO_PERMISSION); };
    // Both refusal callbacks show the same toast; only a grant continues the import.
    Permission::RequestUserPermission(
        Permission::ExternalStorageWrite,
        {[this](const std::string&) { onPermissionGranted(); }, refused, refused});
}

void NewCharacterLogic::onPermissionGranted() {
    if (GetSkinFrom == GET_SKIN_FROM_GALLERY) CommonUtils::openGallery();
    if (GetSkinFrom == GET_SKIN_FROM_MC) readGameSkin();
}

// The window may have been created without being shown, so its controls are looked up before the
// import goes on.
void NewCharacterLogic::getAndroidPhoto(const std::string& url) {
    ensureLookedUp();
    importSkin(url);
}

void NewCharacterLogic::readGameSkin() {
    importSkin(Config::PE_MC_SKIN_PATH());
}

// An unreadable file and a wrong size each end in a toast before any window changes. The log gets
// the full path, while the unreadable toast names just the file.
void NewCharacterLogic::importSkin(const std::string& path) {
    const SkinPictureFile::Result picture = SkinPictureFile::LoadSkin(path);
    if (picture.outcome == SkinPictureFile::Outcome::Unreadable) {
        Debug::LogWarning("Import: " + path + ": " + picture.error);
        NativeCall::ShowToast(std::string(ConfigString::CANNOT_READ_PICTURE) + ": " +
                              std::filesystem::path(path).filename().string());
        return;
    }
    if (picture.outcome == SkinPictureFile::Outcome::WrongSize) {
        Debug::Log("Import: " + path + " is " + std::to_string(picture.size.width) + "x" +
                   std::to_string(picture.size.height));
        NativeCall::ShowToast(ConfigString::ONLY_SUPPORT);
        return;
    }
    if (!host()) return;
    auto* choice = logicOf<SelectAlexOrSteveLogic>(host()->openWindowByName(Config::SELECT_ALEX_OR_STEVE));
    if (!choice) return;
    // The picture is handed over before this window hides, and the model choice is then started
    // after a delay. That delayed call is made on the choice window's behaviour, not on this one,
    // which is hidden by then.
    choice->setEditTexture2D(picture.texture);
    hideWindow();
    choice->Invoke(SelectAlexOrSteveLogic::kShowSelectModule, SelectAlexOrSteveLogic::kShowModelsDelay);
}
