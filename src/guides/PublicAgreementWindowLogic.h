#pragma once

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class GameObject;
class SceneWindowHost;
class UIButton;
class UIComponent;
class UITransition;

// The agreement window "h_PublicAgreement": the terms for publishing a skin on the market, opened by
// the upload window of the editor and the edit-information window of the market. Both close buttons
// play "quit" and take the window off 0.3 s later through the registry of the scene it belongs to.
class PublicAgreementWindowLogic : public MonoBehaviour {
public:
    static constexpr float kCloseDelay = 0.3f;

    GameObject* MainActivity = nullptr;
    GameObject* SkinMarket = nullptr;
    SceneWindowHost* mainControl = nullptr;
    SceneWindowHost* skinMarketControl = nullptr;
    UIComponent* publicAgreement = nullptr;
    UIButton* closeWindow = nullptr;
    UIButton* closeWindow2 = nullptr;
    UITransition* closeAnimation = nullptr;

    static const UIContract& Contract();

    void closeWindowAnimation();
    void closeWindoww();

protected:
    void Awake() override;
    void Start() override;
};
