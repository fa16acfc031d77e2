/*
 * Wires the buttons of a window to a face preview, the click sound setting and one outgoing
 * callback. Awake reads which model button is selected, adds the click handlers and draws the
 * first preview. Later clicks change classic_ and redraw through ShowFace, which has SampleFace
 * build a new texture from letter rows. Handlers hold `this` or a raw button pointer, so this
 * object and the window's buttons must live as long as clicks can arrive.
 */
#include "support/WelcomeLogic.h"

#include <array>

#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIRoot.h"

namespace {
constexpr const char* kWays[] = {"btnStart", "btnMySkins", "btnSkinMarket",
                                 "btnMenu",  "btnShare",   "btnSetting"};

// Rows top to bottom. h hair, s skin, d shade, w eye white, e iris, m mouth.
constexpr std::array<const char*, 8> kClassicFace = {
    "hhhhhhhh", "hhhhhhhh", "hsssssdh", "ssssssss", "swessews", "ssssssss", "sssmmsss", "dssssssd",
};
// Keeps eight rows of eight letters like the classic face, because SampleFace runs one loop over
// either.
constexpr std::array<const char*, 8> kSlimFace = {
    "hhhhhhhh", "hhhhhhhh", "hhsssshh", "hsssssdh", "swessewh", "sssddssh", "sssmmssh", "dssssssh",
};

// `classic` changes just the hair and iris colours. A letter outside the legend becomes a
// transparent texel.
Color32 texel(char code, bool classic) {
    switch (code) {
        case 'h':
            return classic ? Color32{38, 96, 110, 255} : Color32{214, 140, 58, 255};
        case 's':
            return {231, 178, 140, 255};
        case 'd':
            return {204, 150, 116, 255};
        case 'w':
            return {250, 250, 250, 255};
        case 'e':
            return classic ? Color32{255, 176, 32, 255} : Color32{46, 150, 96, 255};
        case 'm':
            return {156, 84, 76, 255};
        default:
            return {0, 0, 0, 0};
    }
}
}  // namespace

WelcomeLogic::WelcomeLogic(std::shared_ptr<UIComponent> window) : window_(std::move(window)) {}

const UIContract& WelcomeLogic::Contract() {
    static const UIContract contract{"Quillmar",
                                     "h_Welcome",
                                     {{"btnSteve", UIKind::Button},
                                      {"btnAlex", UIKind::Button},
                                      {"btnSound", UIKind::Button},
                                      {"btnGrid", UIKind::Button},
                                      {"btnStart", UIKind::Button},
                                      {"btnMySkins", UIKind::Button},
                                      {"btnSkinMarket", UIKind::Button},
                                      {"btnMenu", UIKind::Button},
                                      {"btnShare", UIKind::Button},
                                      {"btnSetting", UIKind::Button},
                                      {"ivPreview", UIKind::Loader},
                                      {"tvTitle", UIKind::Text},
                                      {"tvSubtitle", UIKind::Text},
                                      {"tvHint", UIKind::Text},
                                      {"c1", UIKind::Controller},
                                      {"quit", UIKind::Transition}}};
    return contract;
}

std::shared_ptr<Texture2D> WelcomeLogic::SampleFace(bool classic) {
    auto face = std::make_shared<Texture2D>(8, 8);
    const auto& rows = classic ? kClassicFace : kSlimFace;
    // Row 0 is the top of the art but y counts up from the bottom of the texture, so row 0 goes to
    // y 7 and row 7 to y 0.
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; ++x) face->SetPixel32(x, 7 - row, texel(rows[row][x], classic));
    face->Apply();
    return face;
}

void WelcomeLogic::Awake() {
    if (!window_) return;
    // Classic is the fallback: it holds unless btnAlex is selected, even if btnSteve is not
    // selected either.
    classic_ = !window_->GetButton("btnAlex")->selected();
    window_->GetButton("btnSteve")->onClick.Add([this] {
        classic_ = true;
        ShowFace();
    });
    window_->GetButton("btnAlex")->onClick.Add([this] {
        classic_ = false;
        ShowFace();
    });
    UIButton* sound = window_->GetButton("btnSound");
    sound->SetSelected(UIConfig::buttonSound());
    sound->onClick.Add([sound] { UIConfig::SetButtonSound(sound->selected()); });
    for (const char* way : kWays) {
        // The copy is captured by value, so the handler owns its name. onAction is tested at click
        // time and may be set after Awake.
        const std::string name = way;
        window_->GetButton(name)->onClick.Add([this, name] {
            if (onAction)
                onAction(name);
            else
                UIRoot::inst().ShowToast("Coming soon");
        });
    }
    ShowFace();
}

void WelcomeLogic::ShowFace() {
    window_->GetLoader("ivPreview")->SetTexture(SampleFace(classic_));
}
