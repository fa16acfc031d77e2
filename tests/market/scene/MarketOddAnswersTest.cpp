/*
 * Runs the market scene against a canned server whose answers the tests write themselves. SetUp
 * starts it and turns the app's host from the fixture's service to it; a test then fills answers
 * by endpoint name, boots the scene and looks at the list, the log, the cache folder or the
 * detail. The answers must be in place before BootAndLoad, because the app asks for them while it
 * loads.
 */
#include <filesystem>
#include <fstream>

#include "../../platform/web/LocalServer.h"
#include "MarketSceneFixture.h"
#include "market/windows/SkinDetailLogic.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITextField.h"

// Answers no real service sends, from a canned peer: ids that are no safe file names, picture
// addresses that are no web addresses, counters that are no counts.
namespace {

class MarketOddAnswersTest : public MarketSceneFixture {
protected:
    // The base SetUp has to run first: it creates root and sets Config::HOST to its own service,
    // which is replaced below.
    void SetUp() override {
        MarketSceneFixture::SetUp();
        Texture2D skin(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) skin.SetPixel32(x, y, Color32{200, 40, 40, 255});
        picture = PngCodec::Encode(skin).bytes;
        // A skin file of this machine that an answer points at: it must never be read.
        localFile = root / "private.png";
        // The local file is a complete, readable skin, so a fetch that did open it would show a
        // picture and the item would not end in the refused state.
        std::ofstream(localFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()),
                   static_cast<std::streamsize>(picture.size()));
        canned.http().Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(picture.begin(), picture.end()), "image/png");
        });
        canned.http().Post(std::string(Config::HOST_PATH) + R"(([a-z]+))",
                           [this](const httplib::Request& req, httplib::Response& res) {
                               // The route's pattern captures the endpoint's name, which is the
                               // key into answers. An endpoint without an entry gets an empty
                               // body.
                               const std::string endpoint = req.matches[1];
                               res.set_content(answers[endpoint], "application/json");
                           });
        canned.Start();
        // Set after Start, when the server's address is known.
        Config::HOST = canned.url(Config::HOST_PATH);
        // One category is needed by both tests: BootAndLoad waits for a non-empty category list
        // and fails without it.
        answers["getskininfonew"] =
            R"({"error_code":"200","error_msg":"ok","ident":"me","genderList":[{"id":"2","name":"Adventure","size":"64*64"}]})";
    }
    // The app's scene is closed while the server still runs, and the server stops afterwards.
    void TearDown() override {
        MarketSceneFixture::TearDown();
        canned.Stop();
    }
    // The id and the address go into the JSON unescaped, so they must hold no quote or backslash.
    std::string Item(const std::string& id, const std::string& url) const {
        return R"({"id":")" + id + R"(","name":"N )" + id + R"(","image_url":")" + url +
               R"(","is_public":"1","sex":"1"})";
    }
    // Reads the item's "c1" controller: here 1 means the picture shows and 2 that it was refused.
    // -1 says that the item is not in view or has no such controller, so waiting for 1 or more
    // also waits for the item to be made.
    static int ItemState(int index) {
        UIObject* item = control()->browser.skinList->GetItemInView(index);
        UIController* state = item && item->asCom() ? item->asCom()->GetController("c1") : nullptr;
        return state ? state->selectedIndex() : -1;
    }

    LocalServer canned;
    std::map<std::string, std::string> answers;
    std::vector<std::uint8_t> picture;
    std::filesystem::path localFile;
};

// Keeps two rules apart. An unsafe id with a web address still shows its picture but leaves no
// cache file, while a harmless id with a local address gets no picture. Items 0 to 3 are waited
// for and checked by state; the fifth, "a/b", is checked by what it leaves on disk.
TEST_F(MarketOddAnswersTest, OnlySafeIdsNameCacheFilesAndOnlyWebAddressesAreFetched) {
    const std::string web = canned.url("/pic.png");
    answers["getskinlistnew"] = R"({"error_code":"200","error_msg":"ok","list":[)" +
                                Item("../../escape", web) + "," + Item("ok_1", web) + "," +
                                Item("local", "file://" + localFile.string()) + "," +
                                Item("bare", localFile.string()) + "," + Item("a/b", web) + "]}";
    BootAndLoad();
    ASSERT_EQ(control()->browser.RenderListBeans.size(), 5u);
    ASSERT_TRUE(RunUntil(
        [] { return ItemState(0) >= 1 && ItemState(1) >= 1 && ItemState(2) >= 1 && ItemState(3) >= 1; }));
    RunIdle();
    // Every picture from the web shows, cached or not; the two local addresses were refused.
    EXPECT_EQ(ItemState(0), 1);
    EXPECT_EQ(ItemState(1), 1);
    EXPECT_EQ(ItemState(2), 2);
    EXPECT_EQ(ItemState(3), 2);
    EXPECT_FALSE(LogHolds("_GetTexture == file://" + localFile.string()));
    EXPECT_TRUE(LogHolds("not an http or https address: file://"));

    // One cache file, of the safe id, and no file anywhere else.
    std::vector<std::string> cached;
    // The whole folder is listed, so a file under an unexpected name would show up as well.
    for (const auto& entry : std::filesystem::directory_iterator(Config::CACHE_IMG_DIR()))
        cached.push_back(entry.path().filename().string());
    EXPECT_EQ(cached, std::vector<std::string>{"ok_1.png"});
    EXPECT_FALSE(std::filesystem::exists(root / "escape.png"));
    // An id with a slash used as a path would have made the folder "a".
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Config::CACHE_IMG_DIR()) / "a"));
    DataService* rows = control()->GetDataService();
    // The cache table follows the files: a row for the safe id, none for the unsafe one.
    EXPECT_TRUE(rows->GetCacheBeanByID("ok_1"));
    EXPECT_FALSE(rows->GetCacheBeanByID("../../escape"));
}

// Four ways to be no count: negative, not a number, a JSON fraction where a string is usual, and
// twenty digits that overflow 64 bits. The texts must read "0" and the odd types must not stop the
// detail from opening.
TEST_F(MarketOddAnswersTest, CountersThatAreNoCountsShowZero) {
    answers["getskinlistnew"] =
        R"({"error_code":"200","error_msg":"ok","list":[)" + Item("7", canned.url("/pic.png")) + "]}";
    answers["detailnew"] =
        R"({"error_code":"200","error_msg":"ok","data":{"id":"7","name":"Odd","image_url":")" +
        canned.url("/pic.png") +
        R"(","size":"64*64","sex":"1","is_public":"1","like_count":"-5","dislike_count":"abc",)"
        R"("fav_count":1.5,"download_count":"99999999999999999999","last_upload_time":"x"}})";
    BootAndLoad();
    SkinDetailLogic* detail = SkinDetailLogic::Open(*control(), "7");
    ASSERT_NE(detail, nullptr);
    RunIdle();
    for (UITextField* counter : {detail->tvLike, detail->tvDislike, detail->tvCollect, detail->tvViews}) {
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->text(), "0") << counter->name();
    }
    // A like counts up from 0 and back down, never below it.
    detail->btnDislike->FireClick();
    // The 0.35 s keep the next click from counting as a fast one, which Click does in the other
    // tests.
    Frame(0.35);
    EXPECT_EQ(detail->tvDislike->text(), "1");
    detail->btnDislike->FireClick();
    Frame(0.35);
    EXPECT_EQ(detail->tvDislike->text(), "0");
}

}  // namespace
