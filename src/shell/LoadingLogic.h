#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/ui/UIContract.h"

class GameObject;
class UIComponent;
class UIController;
class UITransition;

// A scene controller's window registry as the loading window looks its window up. The market
// scene's controller implements it; the editor's is reached through its ThreeDScreenHost.
class SceneWindowRegistry {
public:
    virtual ~SceneWindowRegistry() = default;
    virtual std::shared_ptr<UIComponent> getGComponentByName(const std::string& name) const = 0;
};

// The loading window "h_load" of the editor and the market: a spinner over the scene with
// "Loading" (page 0) or "Uploading" (page 1). The scene controller shows it on the UI root and
// then calls showLoading or showUploading; it hides it by taking it off the root, which also stops
// the spinner.
class LoadingLogic : public MonoBehaviour {
public:
    static constexpr const char* kController = "c1";
    static constexpr const char* kLoadingTransition = "t_Loading";
    static constexpr const char* kUploadingTransition = "t_Uploading";
    static constexpr int kLoadingPage = 0;
    static constexpr int kUploadingPage = 1;
    // The spinner turns 30 times, starting 1 s after the call, so quick loads show no motion.
    static constexpr int kSpinTimes = 30;
    static constexpr double kSpinDelay = 1.0;
    // A call made before the behaviour has started is tried again this much later.
    static constexpr float kRetryDelay = 0.1f;

    GameObject* MainActivity = nullptr;
    GameObject* SkinMarket = nullptr;
    UIComponent* Loading = nullptr;
    UIController* Controller_ = nullptr;
    UITransition* LoadingTrans = nullptr;
    UITransition* UploadingTrans = nullptr;

    static const UIContract& Contract();

    void showLoading();
    void showUploading();
    bool started() const { return started_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void lookUp();
    void show(int page, UITransition* spin, UITransition* other, const char* retryName);
    void stopSpinning();

    bool started_ = false;
};
