#include "shell/EditingFileSaver.h"

#include <exception>
#include <string>

#include "common/CommonUtils.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/Texture2D.h"
#include "shell/MainControlLogic.h"

void EditingFileSaver::Awake() {
    RegisterInvokable(kSave, [this] { onDue(); });
}

std::shared_ptr<Texture2D> EditingFileSaver::watchedSkin() {
    if (!control_) control_ = GetComponent<MainControlLogic>();
    auto skin = control_ ? control_->currentWork() : nullptr;
    if (!skin) return nullptr;
    if (skin != watched_.lock()) {
        // Another skin: what it holds now is where its changes start.
        watched_ = skin;
        savedChanges_ = skin->changeCount();
        CancelInvoke(kSave);
    }
    return skin;
}

void EditingFileSaver::Update() {
    // A held stroke is still open; its end is the change to write.
    if (Input::touchCount() > 0) return;
    auto skin = watchedSkin();
    if (!skin || skin->changeCount() == savedChanges_ || IsInvoking(kSave)) return;
    Invoke(kSave, kDelay);
}

void EditingFileSaver::onDue() {
    if (Input::touchCount() > 0) {
        Invoke(kSave, kRetry);
        return;
    }
    saveIfChanged();
}

bool EditingFileSaver::saveIfChanged() {
    auto skin = watchedSkin();
    if (!skin || skin->changeCount() == savedChanges_) return false;
    try {
        CommonUtils::saveEditingSkin(*skin);
        // The model marker beside it, so a kill now loses nothing of either.
        PlayerPrefs::Save();
    } catch (const std::exception& e) {
        // The next change tries again; a failed background write must not end the editing.
        Debug::LogWarning(std::string("The editing file could not be written: ") + e.what());
        savedChanges_ = skin->changeCount();
        return false;
    }
    savedChanges_ = skin->changeCount();
    ++writes_;
    return true;
}
