#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Behaviour.h"

class MainControlLogic;
class Texture2D;

// Writes the editing file in the background of editing, so a crash or a kill loses at most the
// last moments: kDelay seconds after a committed change of the skin being edited (a tap, a
// finished stroke, an undo) the skin is written, atomically, with the model marker and the other
// preferences. Never while a finger (or the mouse button) is down: a held stroke is not committed
// yet, and its end is a change like any other. A skin that appears (another one loaded, another
// screen opened) is the new starting point, not a change. Sits beside the editor scene's
// controller, whose skin it watches.
class EditingFileSaver : public MonoBehaviour {
public:
    // Seconds from a committed change to its write; the issue allows up to two.
    static constexpr float kDelay = 1.0f;
    // While a touch holds the write back, it is tried again this often.
    static constexpr float kRetry = 0.25f;
    static constexpr const char* kSave = "saveEditingFile";

    // Writes the skin now if it changed since the last write; true when it wrote.
    bool saveIfChanged();
    // Writes made so far (by saveIfChanged, not by the screens' own saves).
    int writes() const { return writes_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void onDue();
    std::shared_ptr<Texture2D> watchedSkin();

    MainControlLogic* control_ = nullptr;
    std::weak_ptr<Texture2D> watched_;
    std::uint64_t savedChanges_ = 0;
    int writes_ = 0;
};
