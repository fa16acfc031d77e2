#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/SkinDetailCountBean.h"
#include "market/DataBean.h"
#include "market/MarketPictureLoader.h"
#include "market/windows/MarketWindowLogic.h"
#include "platform/ui/UIContract.h"

class DataService;
class MarketAnswer;
class MarketSceneHost;
class Texture2D;
class UIButton;
class UITextField;

// The market's detail window "h_SkinDetails": one skin on the animated detail model with its name,
// classification, size, visibility, upload time and counters. The like, dislike and collect toggles
// are kept in the local reaction row and reported to the service with the next detail request
// (Config::UploadDetailDataBean, the downloads in Config::CURRENT_DOWNLOAD_COUNT); collecting saves the
// skin into My Skins. The window leads on to downloading, opening the skin in an editor and, for the
// skin's owner only, editing its information and deleting it. Made once per scene and reused.
class SkinDetailLogic : public MarketWindowLogic {
public:
    static constexpr const char* kLogPrefix = "getSkinDetailInfo ======";
    static constexpr const char* NAME_LABEL = "Skin Name: ";
    static constexpr const char* EDITED_NAME_LABEL = "SkinName: ";
    static constexpr const char* TYPE_LABEL = "Skin Classification: ";
    static constexpr const char* SIZE_LABEL = "Skin Size: ";
    static constexpr const char* PUBLIC_LABEL = "Is it Public: ";
    static constexpr const char* TIME_LABEL = "Upload Time: ";

    std::string skinDetailID;
    DataBean detail;
    std::string identID = "-1";
    std::optional<SkinDetailCountBean> DetailBeanInDB;
    SkinDetailCountBean CurrentDetailBean;
    bool isCacheInfo = false;
    DataService* DBService = nullptr;

    UIButton* btnClose = nullptr;
    UIButton* btnWalk = nullptr;
    UIButton* btnRun = nullptr;
    UIButton* btnRotate = nullptr;
    UIButton* btnShowScene = nullptr;
    UIButton* btnEdit = nullptr;
    UIButton* btnEditInfo = nullptr;
    UIButton* btnDelete = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnDownload = nullptr;
    UIButton* btnLike = nullptr;
    UIButton* btnDislike = nullptr;
    UIButton* btnCollect = nullptr;
    UITextField* tvLike = nullptr;
    UITextField* tvDislike = nullptr;
    UITextField* tvCollect = nullptr;
    UITextField* tvViews = nullptr;
    UITextField* tvName = nullptr;
    UITextField* tvType = nullptr;
    UITextField* tvSize = nullptr;
    UITextField* tvPublic = nullptr;
    UITextField* tvTime = nullptr;

    SkinDetailLogic() : MarketWindowLogic("h_SkinDetails") {}

    static const UIContract& Contract();

    // Gets or makes the detail window of the market scene, puts it on top and shows the skin.
    static SkinDetailLogic* Open(MarketSceneHost& host, const std::string& skinID);

    // Another skin: requested at once when the window has started, else when it starts.
    void setSkinID(const std::string& skinID);
    // The view counter: the detail's download count plus the downloads made since it opened.
    void refreshDownloadCount();
    // The texts after the owner edited the skin's information.
    void refreshSkinDetailInfo(const std::string& skinName, const std::string& skinTypeID,
                               const std::string& isPublicID);
    // Walk, run and turn off, their toggles off, the model's animation stopped.
    void stopAnimations();
    // The request of skinDetailID.
    void getSkinDetailInfo();
    // Records the toggles' states (the table of DetailReactions) in the local row and the report.
    void refreshDetailState();
    bool ownerButtonsShown() const;

protected:
    void bindControls() override;
    void onStart() override;

private:
    void setDetailStateData();
    void onDetailAnswer(int request, const MarketAnswer& answer);
    void showDetail(const DataBean& data);
    void showCachedPicture();
    void resetTexts();
    void showOwnerButtons(bool shown);
    void onReaction(UIButton* toggle, UITextField* counter);
    void collect();
    void removeCollected();
    void onWalk();
    void onRun();
    void onTurn();
    void onShowScene();
    void onEdit();
    void onEditInfo();
    void onDelete();
    void onDownload();
    void syncAnimationToggles();

    MarketSceneHost* marketHost() const;

    bool started_ = false;
    int request_ = 0;
    MarketPictureLoader pictures_;
};
