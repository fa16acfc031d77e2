/*
 * Requests the app information from the market and reports progress through initEvent. getAppInfo
 * swaps in a new event, sends the request and starts a one-second tick; CallBack stops the tick,
 * saves the categories, identity and answer text on success, and raises the final state. Instance
 * supplies the one object that this runs on.
 */
#include "market/InitAppInfoLogic.h"

#include "common/Config.h"
#include "common/MarketPrefs.h"
#include "market/AppInfoBean.h"
#include "market/MarketLog.h"
#include "market/MarketRequest.h"
#include "market/MarketRequests.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"

// The categories of this run, filled only by a successful app-information answer.
std::vector<GenderListBean> Config::GenderList;

namespace {

constexpr const char* kRefresh = "refreshIniting";

// Raised on the event current now; a listener may call getAppInfo, which replaces initEvent.
void raiseState(const std::shared_ptr<MyInitEvent>& current, int state) {
    // The parameter refers to the initEvent member itself, so this copy keeps the event alive
    // until Invoke returns even if the member is replaced meanwhile.
    const std::shared_ptr<MyInitEvent> event = current;
    event->Invoke(state);
}

}  // namespace

ObjectRef<InitAppInfoLogic> InitAppInfoLogic::instance;

InitAppInfoLogic* InitAppInfoLogic::Instance() {
    InitAppInfoLogic* current = instance.get();
    // An object already being destroyed is not handed out; a new one takes its place.
    if (current && !current->isDestroying()) return current;
    GameObject* holder = GameObject::Create(OBJECT_NAME);
    Object::DontDestroyOnLoad(holder);
    current = holder->AddComponent<InitAppInfoLogic>();
    instance = current;
    return current;
}

void InitAppInfoLogic::Awake() {
    RegisterInvokable(kRefresh, [this] { refreshIniting(); });
}

void InitAppInfoLogic::getAppInfo(std::function<void()> /*dataBackAct*/) {
    initEvent = std::make_shared<MyInitEvent>();
    // The answer may come after this object is gone; get() then gives null and the answer is
    // dropped.
    ObjectRef<InitAppInfoLogic> self(this);
    MarketRequests::GetAppInfo().Send([self](const MarketAnswer& answer) {
        if (InitAppInfoLogic* logic = self.get()) logic->CallBack(answer);
    });
    refreshIniting();
    InvokeRepeating(kRefresh, 1.0f, 1.0f);
}

NetWorkUtil::HeaderTable InitAppInfoLogic::getRequestHead() const {
    return MarketRequest::RequestHead();
}

void InitAppInfoLogic::CallBack(const MarketAnswer& uwr) {
    CancelInvoke(kRefresh);
    const std::optional<AppInfoBean> info = uwr.Record<AppInfoBean>();
    if (!info || !MarketAnswer::IsSuccess(*info)) {
        raiseState(initEvent, INIT_INFO_FAIL);
        Debug::Log("========= getAppInfo == INIT_INFO_FAIL");
        return;
    }
    // Everything is stored before the success state is raised, so listeners already find the new
    // categories and identity.
    Config::GenderList = info->genderList;
    MarketPrefs::StoreIdent(info->ident);
    MarketPrefs::StoreAppInfo(uwr.text());
    raiseState(initEvent, INIT_INFO_SUCCESS);
    Debug::Log("========= getAppInfo == INIT_INFO_SUCCESS");
    MarketLog::Answer("========= getAppInfo == ", uwr.text());
}

void InitAppInfoLogic::refreshIniting() {
    raiseState(initEvent, INIT_INFO_ING);
    Debug::Log("========= getAppInfo == INIT_INFO_ING");
}

void InitAppInfoLogic::OnEnable() {
    Debug::Log("OnEnable ========================= ");
}

void InitAppInfoLogic::OnDisable() {
    Debug::Log("OnDisable ========================= ");
}

void InitAppInfoLogic::OnDestroy() {
    Debug::Log("Destroy ========================= ");
}
