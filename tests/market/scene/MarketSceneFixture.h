#pragma once

// The market scene as the app runs it, against the real market service: each test starts its own
// quillmar-market on a free port of 127.0.0.1 over a temporary SQLite file with the sample skins;
// the real UI package on an offscreen Qt Quick window (450 x 800); the runtime on a fake clock that
// moves 20 ms a frame while the service answers in real time; own data, cache and gallery folders.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "MarketProcess.h"
#include "common/AndroidBridge.h"
#include "common/CommonUtils.h"
#include "common/Config.h"
#include "common/NativeCall.h"
#include "market/GenderListBean.h"
#include "market/InitAppInfoLogic.h"
#include "market/NetWorkUtil.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneManager.h"
#include "platform/texture/PngCodec.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIList.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui_qt/UiStage.h"
#include "shell/EditorScene.h"
#include "shell/MarketScene.h"
#include "shell/SkinMarketControlLogic.h"
#include "support/QtUiSceneTest.h"

#include "../../support/QtUiTestEnvironment.h"

// The service seen from outside the app: a plain protocol client.
class MarketPeer {
public:
    using Json = nlohmann::json;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit MarketPeer(const std::filesystem::path& folder)
        : process_(
              {"--listen", "127.0.0.1:0", "--db", "sqlite:" + (folder / "market.db").string(), "--seed"}),
          port_(process_.Port()),
          http_("127.0.0.1", port_) {}

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + Config::HOST_PATH; }

    Json Post(const std::string& endpoint, const Fields& fields,
              const std::vector<std::uint8_t>* png = nullptr) {
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
        if (png)
            items.push_back({"image", std::string(png->begin(), png->end()), "skinName.png", "image/png"});
        const httplib::Headers headers{{Config::HASH, std::to_string(Config::DEFAULT_SIGN)},
                                       {Config::PACKAGE_NAME, Config::APP_PACKAGE_NAME}};
        auto result = http_.Post(std::string(Config::HOST_PATH) + endpoint, headers, items);
        if (!result) return Json();
        return Json::parse(result->body, nullptr, false);
    }
    std::string NewIdentity() { return Post("getskininfonew", {{"ident", "-1"}}).value("ident", ""); }
    // The ids of a list page as the service lists them.
    std::vector<std::string> ListIds(const std::string& category, int page, const std::string& size,
                                     const std::string& order, const std::string& ident = "-1") {
        const Json list = Post("getskinlistnew", {{"id", category},
                                                  {"page", std::to_string(page)},
                                                  {"ident", ident},
                                                  {"size", size},
                                                  {"order", order}});
        std::vector<std::string> ids;
        if (list.contains("list"))
            for (const Json& item : list["list"]) ids.push_back(item.value("id", ""));
        return ids;
    }
    Json Detail(const std::string& id, const std::string& ident = "-1") {
        return Post("detailnew", {{"id", id}, {"ident", ident}, {"stat", "[]"}})
            .value("data", Json::object());
    }
    // Uploads a solid 64- or 128-pixel skin; returns its id.
    std::string Upload(const std::string& ident, const std::string& name, const std::string& category,
                       int size = 64, bool isPublic = true) {
        Texture2D skin(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                skin.SetPixel32(
                    x, y,
                    Color32{static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 3), 90, 255});
        const std::vector<std::uint8_t> png = PngCodec::Encode(skin).bytes;
        const Json answer = Post("uploadfilenew",
                                 {{"ident", ident},
                                  {"gender", category},
                                  {"name", name},
                                  {"description", "Description"},
                                  {"is_public", isPublic ? "1" : "0"},
                                  {"sex", "1"}},
                                 &png);
        return answer.contains("data") ? answer["data"].value("id", "") : "";
    }
    // How many requests of the service's log start with `prefix` ("POST getskinlistnew", "GET skins").
    int Requests(const std::string& prefix) {
        const auto lines = process_.Lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

private:
    MarketProcess process_;
    int port_;
    httplib::Client http_;
};

class MarketSceneFixture : public QtUiSceneTest {
protected:
    static QGuiApplication& app() { return QtUiTestEnvironment::App("market_scene_tests"); }

    void SetUp() override {
        app();
        root = QtUiTestEnvironment::FreshTestFolder();
        for (const char* folder : {"data", "prefs", "gallery", "service"})
            std::filesystem::create_directories(root / folder);
        Application::SetFolders((root / "data").string(), (root / "cache").string());
        PlayerPrefs::Open((root / "prefs").string());
        PlayerPrefs::DeleteAll();
        // The tutorial of a first start has tests of its own: here it has been seen.
        PlayerPrefs::SetInt(Config::IS_FIRST_TIME_OPEN_APP, 1);
        Debug::SetStderrEnabled(false);
        Config::ResetForTests();
        Config::GenderList.clear();
        Config::PE_MC_SKIN_DIR = "";
        Config::PE_MC_SKIN_NEW_DIR = "";
        Config::GALLERY_DIR = (root / "gallery").string();
        NativeCall::SetToastSink([this](const std::string& text) { toasts.push_back(text); });
        logHandle = Debug::AddLogCallback([this](const std::string& text, const std::string&, LogType type) {
            log.push_back(text);
            if (type == LogType::Error || type == LogType::Exception) errors.push_back(text);
        });

        clock = std::make_shared<FakeClock>(100.0);
        Runtime::Reset(clock);
        CommonUtils::ResetFastClick();
        UIRoot::inst().RemoveChildren();
        QtUiTestEnvironment::OpenWindow(window, stage);
        QCoreApplication::processEvents();
        peer = std::make_unique<MarketPeer>(root / "service");
        Config::HOST = peer->base();
    }

    void TearDown() override {
        CloseUi();
        CommonUtils::ResetFastClick();
        AndroidBridge::SetSdkVersion(AndroidBridge::DEFAULT_SDK_VERSION);
        Config::ResetForTests();
        Config::GenderList.clear();
        PlayerPrefs::DeleteAll();
        NativeCall::SetToastSink(nullptr);
        Debug::RemoveLogCallback(logHandle);
        Debug::SetStderrEnabled(true);
        peer.reset();
    }

    // One frame of the app: time moves, the runtime runs, then the UI steps and Qt lays out.
    void Frame(double seconds = 0.02) {
        clock->Advance(seconds);
        Runtime::Frame();
        stage->Update();
        QCoreApplication::processEvents();
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Runs frames until done() holds (the service answers in real time); false after 20 s.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Lays out and draws one frame so the lists have made the items in view.
    void Settle() {
        QCoreApplication::processEvents();
        window->grabWindow();
        QCoreApplication::processEvents();
    }
    // Every request of the app answered, the loading overlay off, the layout settled.
    void RunIdle() {
        ASSERT_TRUE(RunUntil([] { return NetWorkUtil::Instance()->inFlight() == 0; }));
        Frames(20);
        Settle();
        Frames(2);
        ASSERT_TRUE(RunUntil([] { return NetWorkUtil::Instance()->inFlight() == 0; }));
        Frames(20);
        Settle();
    }

    static void RegisterScenes() {
        if (!SceneManager::HasScene(Config::SCENE_SKIN_EDIT)) EditorScene::Register({});
        if (!SceneManager::HasScene(Config::SCENE_SKIN_MARKET)) MarketScene::Register();
    }
    // The categories fetched as the start-up scenes fetch them.
    void Bootstrap() {
        InitAppInfoLogic::Instance()->getAppInfo();
        ASSERT_TRUE(RunUntil([] { return !Config::GenderList.empty(); }));
    }
    // Loads "SkinMarket" and runs it until its first page has come.
    SkinMarketControlLogic* LoadMarket() {
        RegisterScenes();
        SceneManager::LoadScene(Config::SCENE_SKIN_MARKET);
        Frames(3);
        RunIdle();
        return control();
    }
    SkinMarketControlLogic* BootAndLoad() {
        Bootstrap();
        return LoadMarket();
    }

public:
    static SkinMarketControlLogic* control() {
        GameObject* go = GameObject::Find(Config::SKIN_MARKET_ACTIVITY);
        return go ? go->GetComponent<SkinMarketControlLogic>() : nullptr;
    }
    static std::shared_ptr<UIComponent> Window(const char* name) {
        SkinMarketControlLogic* c = control();
        return c ? c->getGComponentByName(name) : nullptr;
    }
    template <class Logic>
    static Logic* LogicOf(const char* name) {
        auto w = Window(name);
        return w ? w->gameObject()->GetComponent<Logic>() : nullptr;
    }
    static std::string TopName() {
        UIComponent* top = UIRoot::inst().topWindow();
        return top ? top->name() : std::string();
    }
    static UIButton* PanelButton(const std::string& name) {
        SkinMarketControlLogic* c = control();
        return c && c->marketPanel ? c->marketPanel->GetButton(name) : nullptr;
    }
    static UIButton* Button(const char* window, const std::string& name) {
        auto w = Window(window);
        return w ? w->GetButton(name) : nullptr;
    }
    // The index of a category by its name.
    static int CategoryIndex(const std::string& name) {
        for (std::size_t i = 0; i < Config::GenderList.size(); ++i)
            if (Config::GenderList[i].name == name) return static_cast<int>(i);
        return -1;
    }
    static std::string CategoryId(const std::string& name) {
        const int index = CategoryIndex(name);
        return index < 0 ? std::string() : Config::GenderList[static_cast<std::size_t>(index)].id;
    }
    static std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const ListBean& bean : control()->browser.RenderListBeans) ids.push_back(bean.id);
        return ids;
    }

protected:
    // Clicks as a user would, with time between clicks so no click is a fast one.
    void Click(UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->FireClick();
        Frame(0.35);
    }
    // Clicks the tab of a category and waits for its page.
    void ShowCategory(const std::string& name) {
        const int index = CategoryIndex(name);
        ASSERT_GE(index, 0) << name;
        control()->browser.selectTab(index);
        RunIdle();
    }
    int Toasts(const std::string& text) const {
        return static_cast<int>(std::count(toasts.begin(), toasts.end(), text));
    }
    // Log lines that begin with the text.
    int LogLines(const std::string& prefix) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // The market list's answers (one per request), and the pictures asked of the service.
    int ListAnswers() const { return LogLines("getSkinListInfo ======"); }
    int RemotePictures() const { return LogLines("_GetTexture == http"); }
    bool LogHolds(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::filesystem::path root;
    std::unique_ptr<MarketPeer> peer;
    std::vector<std::string> toasts;
    std::vector<std::string> log;
    // The errors and exceptions logged: each would end the app through its error log handler.
    std::vector<std::string> errors;
    int logHandle = 0;
};
