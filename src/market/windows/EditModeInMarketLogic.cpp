/*
 * Hands the skin given to setSkin over to one of three editors. The table kEntries drives both the
 * contract and the click handlers, and open() does the same work for each row, so setSkin has to
 * come before a click for anything to happen.
 */
#include "market/windows/EditModeInMarketLogic.h"

#include <array>
#include <utility>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "market/MarketScenes.h"
#include "platform/texture/Texture2D.h"

namespace {
// A row keeps the address of its Config texture, so open() can assign to that slot while the table
// itself stays const.
const std::array<EditModeInMarketLogic::Entry, 3> kEntries = {{
    {"btnEdit3D", Config::OPEN_MODULE_EDIT, &Config::CURRENT_3D_SKIN},
    {"btnEditPlane", Config::OPEN_PLANE_EDIT, &Config::CURRENT_PLANE_SKIN},
    {"btnEditPart", Config::OPEN_MODULE_PART_EDIT, &Config::CURRENT_3D_PART_SKIN},
}};
}  // namespace

const EditModeInMarketLogic::Entry* EditModeInMarketLogic::Entries(std::size_t& count) {
    count = kEntries.size();
    return kEntries.data();
}

const UIContract& EditModeInMarketLogic::Contract() {
    static const UIContract contract = [] {
        UIContract c{
            Config::UI_PACKAGE, Config::EDIT_MODE, {{"close", UIKind::Button}, {"quit", UIKind::Transition}}};
        for (const Entry& entry : kEntries) c.controls.push_back({entry.button, UIKind::Button});
        return c;
    }();
    return contract;
}

void EditModeInMarketLogic::setSkin(std::shared_ptr<Texture2D> skin, bool steve) {
    texture = std::move(skin);
    isSteve = steve;
}

void EditModeInMarketLogic::bindControls() {
    onClick(Button("close"), [this] { closeWithAnimation(); });
    // Capturing entry by reference holds because it refers to an element of kEntries, which has
    // static storage and outlives the handlers.
    for (const Entry& entry : kEntries) onClick(Button(entry.button), [this, &entry] { open(entry); });
}

void EditModeInMarketLogic::open(const Entry& entry) {
    if (!texture) return;
    // The model and the texture are put into Config before LoadEditor, so that they are in place
    // when the editor scene starts.
    Config::IS_STEVE_SKIN = isSteve;
    // A copy: the editor paints on it, the detail model keeps its own.
    *entry.skin = CommonUtils::duplicateTexture(*texture);
    MarketScenes::LoadEditor(entry.mark);
}
