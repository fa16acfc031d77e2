/*
 * Requests one skin's detail, shows it with its picture on the scene's model, and records the
 * user's reactions. A new skin ID, or the start of the window, leads to getSkinDetailInfo, which
 * blanks the window, sends the request and sets up a fresh report; the answer then fills the texts
 * and loads the picture, or a cached picture stands in when it can't be read. Each request takes a
 * number from request_, and answers or pictures with an older number are not shown. The pending
 * report, the download count and the animation flags live in Config, so they are shared beyond
 * this object.
 */
#include "market/windows/SkinDetailLogic.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/ConfigString.h"
#include "common/MarketPrefs.h"
#include "common/NativeCall.h"
#include "library/DataService.h"
#include "market/DetailReactions.h"
#include "market/DetailStat.h"
#include "market/MarketAnswer.h"
#include "market/MarketCounter.h"
#include "market/MarketRequests.h"
#include "market/SkinDetailBean.h"
#include "market/windows/CollectedSkinFile.h"
#include "market/windows/ConfirmDelSkinLogic.h"
#include "market/windows/EditModeInMarketLogic.h"
#include "market/windows/EditSkinInfoLogic.h"
#include "market/windows/EditSkinLogic.h"
#include "market/windows/MarketSceneHost.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SafeCall.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UITextField.h"

namespace {
using Self = SkinDetailLogic;

// Pairs a control's name in the window with the member that holds it, so one loop can bind them
// all.
struct ButtonField {
    const char* name;
    UIButton* Self::*field;
};
// Contract and bindControls both walk this table, so a button added here is declared and bound at
// once; its click handler still has to be added in bindControls.
constexpr ButtonField kButtons[] = {
    {"btnClose", &Self::btnClose},
    {"btnWalk", &Self::btnWalk},
    {"btnRun", &Self::btnRun},
    {"btnRotate", &Self::btnRotate},
    {"btnShowScene", &Self::btnShowScene},
    {"btnEdit", &Self::btnEdit},
    {"btnEditInfo", &Self::btnEditInfo},
    {"btnDelete", &Self::btnDelete},
    {"btnShare", &Self::btnShare},
    {"btnDownload", &Self::btnDownload},
    {"btnLike", &Self::btnLike},
    {"btnDislike", &Self::btnDislike},
    {"btnCollect", &Self::btnCollect},
};

struct TextField {
    const char* name;
    UITextField* Self::*field;
};
// Works as kButtons does, for the text fields.
constexpr TextField kTexts[] = {
    {"tvLike", &Self::tvLike},   {"tvDislike", &Self::tvDislike}, {"tvCollect", &Self::tvCollect},
    {"tvViews", &Self::tvViews}, {"tvName", &Self::tvName},       {"tvType", &Self::tvType},
    {"tvSize", &Self::tvSize},   {"tvPublic", &Self::tvPublic},   {"tvTime", &Self::tvTime},
};

// The three reactions: the toggle, its field of the reaction row, and whether it collects.
struct Reaction {
    UIButton* Self::*toggle;
    int SkinDetailCountBean::*value;
    bool collects;
};
// setDetailStateData reads this table to set the toggles and refreshDetailState to record them, so
// both treat the same fields.
constexpr Reaction kReactions[] = {
    {&Self::btnLike, &SkinDetailCountBean::like_count, false},
    {&Self::btnDislike, &SkinDetailCountBean::dislike_count, false},
    {&Self::btnCollect, &SkinDetailCountBean::fav_count, true},
};

// A text field missing from the window is passed over, so callers need no check of their own.
void setText(UITextField* field, const std::string& text) {
    if (field) field->SetText(text);
}

// Only "1" counts as public; "0", an empty string or anything else reads "Private".
std::string publicWord(const std::string& isPublic) {
    return isPublic == "1" ? "Public" : "Private";
}

// Only the ID is filled in; the other fields keep the defaults of SkinDetailCountBean.
SkinDetailCountBean freshReport(const std::string& id) {
    SkinDetailCountBean report;
    report.id = id;
    return report;
}
}  // namespace

const UIContract& SkinDetailLogic::Contract() {
    // The lambda runs once, on the first call, and the list it builds from the two tables is kept
    // from then on.
    static const UIContract contract = [] {
        UIContract c{Config::UI_PACKAGE, Config::SKIN_DETAIL, {}};
        for (const auto& b : kButtons) c.controls.push_back({b.name, UIKind::Button});
        for (const auto& t : kTexts) c.controls.push_back({t.name, UIKind::Text});
        return c;
    }();
    return contract;
}

// Returns null when the window can't be made or doesn't carry this behaviour. A window made just
// now may not have started yet; setSkinID then only stores the ID and onStart sends the request.
SkinDetailLogic* SkinDetailLogic::Open(MarketSceneHost& host, const std::string& skinID) {
    std::shared_ptr<UIComponent> window = host.createWindowByName(Config::SKIN_DETAIL);
    if (!window) return nullptr;
    host.ShowGComponent(window);
    auto* logic = window->gameObject()->GetComponent<SkinDetailLogic>();
    if (logic) logic->setSkinID(skinID);
    return logic;
}

MarketSceneHost* SkinDetailLogic::marketHost() const {
    return market();
}

void SkinDetailLogic::bindControls() {
    for (const auto& b : kButtons) this->*b.field = Button(b.name);
    for (const auto& t : kTexts) this->*t.field = Text(t.name);
    onClick(btnClose, [this] {
        hideWindow();
        stopAnimations();
    });
    onClick(
        btnWalk, [this] { onWalk(); }, false);
    onClick(
        btnRun, [this] { onRun(); }, false);
    onClick(
        btnRotate, [this] { onTurn(); }, false);
    onClick(btnShowScene, [this] { onShowScene(); });
    onClick(btnEdit, [this] { onEdit(); });
    onClick(btnEditInfo, [this] { onEditInfo(); });
    onClick(btnDelete, [this] { onDelete(); });
    onClick(btnShare, [] { CommonUtils::showShareDialog(); });
    onClick(btnDownload, [this] { onDownload(); });
    // The toggles flip themselves before the handler runs; a click the guard drops is undone.
    for (auto [toggle, counter] :
         {std::pair{btnLike, tvLike}, std::pair{btnDislike, tvDislike}, std::pair{btnCollect, tvCollect}}) {
        if (!toggle) continue;
        // The init-captures are needed because C++17 doesn't let a lambda capture a structured
        // binding by its plain name. They copy the pointers, so the handler doesn't depend on the
        // loop's variables.
        toggle->onClick.Add([this, toggle = toggle, counter = counter] {
            if (!GuardPasses()) {
                toggle->SetSelected(!toggle->selected());
                return;
            }
            SafeCall("detail reaction", [&] { onReaction(toggle, counter); });
        });
    }
}

// started_ is set first, so that every later setSkinID requests at once. The data service is
// fetched before the request, because setDetailStateData reads the local row from it. Without
// bound controls no request goes out here.
void SkinDetailLogic::onStart() {
    started_ = true;
    if (MarketSceneHost* scene = marketHost()) DBService = scene->GetDataService();
    identID = MarketPrefs::RequestIdent();
    if (bound()) getSkinDetailInfo();
}

// The same ID given again is requested again, which reloads the detail.
void SkinDetailLogic::setSkinID(const std::string& skinID) {
    skinDetailID = skinID;
    if (started_) getSkinDetailInfo();
}

// The labels stay with no value behind them and the counters go blank, so the last skin's values
// aren't seen while the new request runs.
void SkinDetailLogic::resetTexts() {
    setText(tvName, NAME_LABEL);
    setText(tvType, TYPE_LABEL);
    setText(tvSize, SIZE_LABEL);
    setText(tvPublic, PUBLIC_LABEL);
    setText(tvTime, TIME_LABEL);
    for (UITextField* counter : {tvLike, tvDislike, tvCollect, tvViews}) setText(counter, "");
}

void SkinDetailLogic::showOwnerButtons(bool shown) {
    for (UIButton* button : {btnEditInfo, btnDelete})
        if (button) button->SetVisible(shown);
}

// One button answers for both, since showOwnerButtons sets them together; a missing button counts
// as not shown.
bool SkinDetailLogic::ownerButtonsShown() const {
    return btnEditInfo && btnEditInfo->visible();
}

void SkinDetailLogic::getSkinDetailInfo() {
    MarketSceneHost* scene = marketHost();
    // Who owns the new skin isn't known until the answer, so the buttons left from the last skin
    // go first.
    showOwnerButtons(false);
    resetTexts();
    if (scene) {
        scene->resetDetailModuleRotate();
        scene->showLoading(true);
    }
    identID = MarketPrefs::RequestIdent();
    // The report of the skin shown before goes out with this request; kept for a failure.
    const std::shared_ptr<SkinDetailCountBean> sent =
        Config::UploadDetailDataBean ? std::make_shared<SkinDetailCountBean>(*Config::UploadDetailDataBean)
                                     : nullptr;
    // Downloads are counted apart from the report and join it here: after 2 downloads the copy
    // carries 2.
    if (sent) sent->download_count = Config::CURRENT_DOWNLOAD_COUNT;
    const int request = ++request_;
    ObjectRef<SkinDetailLogic> self(this);
    MarketRequests::GetSkinDetail(skinDetailID, DetailStat::Build())
        .Send([self, request, sent](const MarketAnswer& answer) {
            // A report that did not reach the service waits with the others for the next request.
            const std::optional<SkinDetailBean> record = answer.Record<SkinDetailBean>();
            // This stands before the test of self, so an undelivered report is kept even if the
            // window is gone by then. An answer that parses but doesn't report success counts as
            // undelivered too.
            if (sent && !(record && MarketAnswer::IsSuccess(*record))) MarketPrefs::AddPendingReport(*sent);
            if (SkinDetailLogic* logic = self.get())
                SafeCall("detail answer", [&] { logic->onDetailAnswer(request, answer); });
        });
    // Must follow the building of the request: it zeroes the download count and replaces the
    // report, and called earlier it would lose what the last skin gathered.
    setDetailStateData();
}

// Starts the bookkeeping for the new skin from its local row. A toggle is on only when its field
// in that row is exactly 1; with no row or no data service all three are off.
void SkinDetailLogic::setDetailStateData() {
    DetailBeanInDB = DBService ? DBService->GetSkinDetailCountBean(skinDetailID) : std::nullopt;
    Config::CURRENT_DOWNLOAD_COUNT = 0;
    Config::UploadDetailDataBean = std::make_shared<SkinDetailCountBean>(freshReport(skinDetailID));
    for (const Reaction& r : kReactions)
        if (UIButton* toggle = this->*r.toggle)
            toggle->SetSelected(DetailBeanInDB && (*DetailBeanInDB).*r.value == 1);
    if (DetailBeanInDB) {
        CurrentDetailBean = *DetailBeanInDB;
        // The stored row's download count isn't carried over; the reactions are.
        CurrentDetailBean.download_count = 0;
    } else {
        CurrentDetailBean = freshReport(skinDetailID);
    }
}

// The answer is matched to the latest request. A current one either fills the window or, when it
// can't be read, switches it to cache mode, in which reactions are undone.
void SkinDetailLogic::onDetailAnswer(int request, const MarketAnswer& answer) {
    const std::optional<SkinDetailBean> record = answer.Read<SkinDetailBean>(kLogPrefix);
    // An answer for a skin shown before this one changes nothing.
    if (request != request_) return;
    if (!record) {
        isCacheInfo = true;
        showCachedPicture();
        return;
    }
    DetailStat::Settle(true);
    isCacheInfo = false;
    showDetail(record->data);
    PlayerPrefs::SetString(Config::SKIN_DETAIL_INFO, answer.text());
    Config::DETAIL_IS_STEVE_SKIN = detail.sex == "1";
    // Both idents must be present before they are compared, so a user without one never matches a
    // skin without one.
    showOwnerButtons(identID != MarketPrefs::NO_IDENT && !detail.ident.empty() && detail.ident == identID);
    ObjectRef<SkinDetailLogic> self(this);
    // Loads still waiting for an earlier skin are dropped before this one's is queued.
    pictures_.Clear();
    pictures_.LoadRemote(detail.image_url, {}, [self, request](std::shared_ptr<Texture2D> picture) {
        SkinDetailLogic* logic = self.get();
        if (!logic) return;
        MarketSceneHost* host = logic->marketHost();
        // The number is tested again because another skin may have been chosen while the picture
        // loaded. The loading sign is taken off even when no picture came.
        if (host && picture && request == logic->request_) host->setDetailTexture2D(std::move(picture));
        if (host) host->hideLoading();
    });
}

// The copy into detail comes first: refreshDownloadCount reads it at the end, and collecting,
// editing and downloading use it later.
void SkinDetailLogic::showDetail(const DataBean& data) {
    detail = data;
    setText(tvName, NAME_LABEL + detail.name);
    setText(tvType, TYPE_LABEL + detail.gender_name);
    setText(tvSize, SIZE_LABEL + detail.size);
    setText(tvPublic, PUBLIC_LABEL + publicWord(detail.is_public));
    setText(tvTime, TIME_LABEL + CommonUtils::timeStampTostr(detail.last_upload_time));
    setText(tvLike, MarketCounter::Text(detail.like_count));
    setText(tvDislike, MarketCounter::Text(detail.dislike_count));
    setText(tvCollect, MarketCounter::Text(detail.fav_count));
    refreshDownloadCount();
}

void SkinDetailLogic::showCachedPicture() {
    MarketSceneHost* scene = marketHost();
    std::optional<CacheSkinBean> cached =
        DBService ? DBService->GetCacheBeanByID(skinDetailID) : std::nullopt;
    std::error_code error;
    // Both the cache row and its file are needed, as the row can outlive the file. The error_code
    // form returns false instead of throwing when the path can't be examined.
    if (!cached || !std::filesystem::is_regular_file(cached->SkinCachePath, error)) {
        if (scene) scene->hideLoading();
        return;
    }
    Debug::Log("cacheSkinBean" + cached->SkinCachePath);
    ObjectRef<SkinDetailLogic> self(this);
    const int request = request_;
    pictures_.Clear();
    pictures_.LoadFile(cached->SkinCachePath, {},
                       [self, request, gender = cached->SkinGender](std::shared_ptr<Texture2D> picture) {
                           SkinDetailLogic* logic = self.get();
                           if (!logic) return;
                           MarketSceneHost* host = logic->marketHost();
                           if (picture && request == logic->request_) {
                               Config::DETAIL_IS_STEVE_SKIN = gender == "1";
                               if (host) host->setDetailTexture2D(std::move(picture));
                               // No detail came with this picture, so the fields are emptied and
                               // only the sex from the cache row is kept, which onEdit and
                               // onDownload pass on.
                               logic->detail = DataBean{};
                               logic->detail.sex = gender;
                           }
                           if (host) host->hideLoading();
                       });
}

// With a detail count of 10 and 2 downloads in this viewing, the text shows 12.
void SkinDetailLogic::refreshDownloadCount() {
    setText(tvViews,
            std::to_string(MarketCounter::Value(detail.download_count) + Config::CURRENT_DOWNLOAD_COUNT));
}

// Changes only the three texts; detail keeps the values of the last answer. The type is shown as
// given, while the visibility is turned into a word.
void SkinDetailLogic::refreshSkinDetailInfo(const std::string& skinName, const std::string& skinTypeID,
                                            const std::string& isPublicID) {
    setText(tvName, EDITED_NAME_LABEL + skinName);
    setText(tvType, TYPE_LABEL + skinTypeID);
    setText(tvPublic, PUBLIC_LABEL + publicWord(isPublicID));
}

void SkinDetailLogic::onReaction(UIButton* toggle, UITextField* counter) {
    if (isCacheInfo) {
        // A skin shown from the cache has no detail to react to.
        toggle->SetSelected(!toggle->selected());
        return;
    }
    // The state is recorded before the counter is looked at, so a window without that counter
    // still keeps the reaction.
    refreshDetailState();
    if (!counter) return;
    // The new number is worked out from the text on screen, not from detail, which stays as the
    // service sent it.
    counter->SetText(toggle->selected() ? MarketCounter::Raised(counter->text())
                                        : MarketCounter::Lowered(counter->text()));
}

// One click records all three toggles, not just the one clicked. Each is compared with
// DetailBeanInDB, the row as it was when the skin was requested, which isn't updated here. So a
// like that was on, switched off and on again, is judged as on before and on now.
void SkinDetailLogic::refreshDetailState() {
    if (isCacheInfo) return;
    if (!Config::UploadDetailDataBean)
        Config::UploadDetailDataBean = std::make_shared<SkinDetailCountBean>(freshReport(skinDetailID));
    for (const Reaction& r : kReactions) {
        UIButton* toggle = this->*r.toggle;
        if (!toggle) continue;
        const bool was = DetailBeanInDB && (*DetailBeanInDB).*r.value == 1;
        const DetailReactions::Step step =
            DetailReactions::Next(DetailBeanInDB.has_value(), was, toggle->selected());
        // The two results go separate ways: row into the local database below, report to the
        // service with the next request.
        CurrentDetailBean.*r.value = step.row;
        (*Config::UploadDetailDataBean).*r.value = step.report;
        if (!r.collects) continue;
        if (step.mySkins == DetailReactions::MySkins::Collect) collect();
        if (step.mySkins == DetailReactions::MySkins::Remove) removeCollected();
    }
    // Saved once, after all three fields are set. Without a data service the report is still
    // filled, but nothing is kept locally.
    if (DBService) DBService->insertOrUpdateSkinDetail(CurrentDetailBean);
}

// A skin already in My Skins is left alone, so recording a like while collect is on doesn't write
// the file again. Nothing is saved until the model has a picture.
void SkinDetailLogic::collect() {
    MarketSceneHost* scene = marketHost();
    if (!DBService || !scene || DBService->ContainsMySkinBean(detail.id)) return;
    const std::shared_ptr<Texture2D> skin = scene->getDetailTexture2D();
    if (!skin) return;
    const std::string path = CollectedSkinFile::PathFor(*DBService, detail.name, detail.id);
    // The picture is written before the row that names its path is inserted.
    CommonUtils::saveTextureToPng(*skin, path);
    DBService->insertMySkin(detail.id, detail.name, detail.size, path, detail.sex);
}

void SkinDetailLogic::removeCollected() {
    // The ID is empty when detail was emptied for a cached picture, and then there is nothing to
    // remove.
    if (DBService && !detail.id.empty()) DBService->deleteMySkin(detail.id);
}

// The Config flags decide, not the click: setting each toggle from its flag overrides the flip the
// button made itself, so the two can't drift apart.
void SkinDetailLogic::syncAnimationToggles() {
    if (btnWalk) btnWalk->SetSelected(Config::MODULE_MOVE_SELF);
    if (btnRun) btnRun->SetSelected(Config::MODULE_RUN_SELF);
    if (btnRotate) btnRotate->SetSelected(Config::MODULE_ROTATE_SELF);
}

// The flags are cleared before the scene is told, since DetailMoveOrRun is given no arguments. The
// openers below call this first, so the model is at rest when another window comes up.
void SkinDetailLogic::stopAnimations() {
    Config::MODULE_MOVE_SELF = false;
    Config::MODULE_RUN_SELF = false;
    Config::MODULE_ROTATE_SELF = false;
    syncAnimationToggles();
    if (MarketSceneHost* scene = marketHost()) scene->DetailMoveOrRun();
}

// Walking and running exclude each other: a click on walk while running clears run and sets walk,
// and a second click leaves both off.
void SkinDetailLogic::onWalk() {
    Config::MODULE_RUN_SELF = false;
    Config::MODULE_MOVE_SELF = !Config::MODULE_MOVE_SELF;
    syncAnimationToggles();
    if (MarketSceneHost* scene = marketHost()) scene->DetailMoveOrRun();
}

void SkinDetailLogic::onRun() {
    Config::MODULE_MOVE_SELF = false;
    Config::MODULE_RUN_SELF = !Config::MODULE_RUN_SELF;
    syncAnimationToggles();
    if (MarketSceneHost* scene = marketHost()) scene->DetailMoveOrRun();
}

// Turning is independent of walk and run, so neither flag is touched; the scene isn't called here.
void SkinDetailLogic::onTurn() {
    Config::MODULE_ROTATE_SELF = !Config::MODULE_ROTATE_SELF;
    syncAnimationToggles();
}

void SkinDetailLogic::onShowScene() {
    stopAnimations();
    MarketSceneHost* scene = marketHost();
    const std::shared_ptr<Texture2D> skin = scene ? scene->getDetailTexture2D() : nullptr;
    // The Steve flag was set from the skin's sex, "1" meaning true, by the answer or by the cached
    // picture. With no scene or no picture nothing is saved.
    if (skin) CommonUtils::saveTexture2DToMale(*skin, Config::DETAIL_IS_STEVE_SKIN);
}

void SkinDetailLogic::onEdit() {
    stopAnimations();
    MarketSceneHost* scene = marketHost();
    if (!scene) return;
    std::shared_ptr<UIComponent> window = scene->openWindowByName(Config::EDIT_MODE);
    auto* logic = window ? window->gameObject()->GetComponent<EditModeInMarketLogic>() : nullptr;
    // The editor gets the picture now on the model, so it must be read from the scene here; a
    // window without the expected behaviour opens but is given nothing.
    if (logic) logic->setSkin(scene->getDetailTexture2D(), detail.sex == "1");
}

void SkinDetailLogic::onEditInfo() {
    stopAnimations();
    MarketSceneHost* scene = marketHost();
    if (!scene) return;
    std::shared_ptr<UIComponent> window = scene->openWindowByName(Config::EDIT_INFO);
    auto* logic = window ? window->gameObject()->GetComponent<EditSkinInfoLogic>() : nullptr;
    if (logic) logic->setSkinInfo(detail);
}

// Deletes nothing itself: the confirmation window is only told which skin is meant.
void SkinDetailLogic::onDelete() {
    stopAnimations();
    MarketSceneHost* scene = marketHost();
    if (!scene) return;
    std::shared_ptr<UIComponent> window = scene->openWindowByName(Config::TIPS_WINDOW);
    auto* logic = window ? window->gameObject()->GetComponent<ConfirmDelSkinLogic>() : nullptr;
    if (logic) logic->skinID = skinDetailID;
}

void SkinDetailLogic::onDownload() {
    stopAnimations();
    MarketSceneHost* scene = marketHost();
    if (!scene) return;
    // The window depends on whether the game can receive the skin. Both are asked for the same
    // type, MarketDownloadLogic, so either one must carry a behaviour of that type to be given the
    // detail.
    const char* name =
        EditSkinLogic::GameCanReceive() ? Config::EDIT_CHARACTER : Config::EDIT_CHARACTER_NO_MC;
    std::shared_ptr<UIComponent> window = scene->openWindowByName(name);
    auto* logic = window ? window->gameObject()->GetComponent<MarketDownloadLogic>() : nullptr;
    if (logic) logic->setDetail(detail);
}
