#pragma once

#include <functional>
#include <memory>

#include "market/MarketAnswer.h"
#include "market/MyInitEvent.h"
#include "market/NetWorkUtil.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/ObjectRef.h"

// The app-information bootstrap: asks the market for its categories and this installation's identity
// when the app starts. A single object kept across scene loads, so the answer reaches whichever scene
// shows when it arrives. Listeners of initEvent hear INIT_INFO_ING at once and every second while a
// request runs, then exactly one final state per request.
//
// A successful answer (error_code "200") sets Config::GenderList to its categories and stores its
// ident in the preference "ident" and the answer text, as received, in "app_info". Anything else
// (no answer, no JSON, another code) raises INIT_INFO_FAIL and changes nothing.
class InitAppInfoLogic : public Behaviour {
public:
    static constexpr int INIT_INFO_SUCCESS = 1001;
    static constexpr int INIT_INFO_FAIL = 1002;
    static constexpr int INIT_INFO_ING = 1003;
    // The name of the kept object; the market scene finds the bootstrap by it.
    static constexpr const char* OBJECT_NAME = "InitAppInfoLogic";

    // The single instance, made on first use on a new object kept across scene loads.
    static InitAppInfoLogic* Instance();

    // Replaced by a new event at every getAppInfo call: a listener hears the requests started before
    // it registered only until the next call.
    std::shared_ptr<MyInitEvent> initEvent = std::make_shared<MyInitEvent>();

    // Starts one app-information request; dataBackAct is not used.
    void getAppInfo(std::function<void()> dataBackAct = {});
    NetWorkUtil::HeaderTable getRequestHead() const;
    // The answer's handler: stops the ticks of every running request, then raises the final state.
    void CallBack(const MarketAnswer& uwr);
    // Raises INIT_INFO_ING.
    void refreshIniting();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static ObjectRef<InitAppInfoLogic> instance;
};
