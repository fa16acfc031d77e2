// Uploading, editing and deleting skins on the real market with the client's builders: the checks
// of each request, and the ownership that only the uploader's identity carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MarketE2eFixture.h"
#include "MarketTestPngs.h"
#include "market/FeedBackBean.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

// The service's answer when a skin is found but the request's identity did not upload it; the
// update and delete rows expect it for another identity and for none.
constexpr const char* kNotOwner = "Only the uploader can change or delete this skin";
// Covers two cases that the client cannot tell apart: an id the market does not have, and the
// detail of a private skin asked for by someone other than its uploader.
constexpr const char* kNoSkin = "This skin does not exist";

// Built from the iterator range, so the length comes from the string itself and zero bytes inside
// a PNG are kept.
std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Gives each test its own market with two issued identities and one category per skin size. The
// helpers switch the stored identity and leave it switched, so a test must not assume that the
// owner is still stored after a call.
class MarketE2eUploadTest : public MarketE2eFixture {
protected:
    void SetUp() override {
        MarketE2eFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function. Without this check the
        // bootstrap would run against a market that never started.
        if (HasFatalFailure()) return;
        const std::vector<int> states = Bootstrap();
        // Exactly one success is wanted: Bootstrap runs some frames after the first final state,
        // so a repeated success would count as 2 here.
        ASSERT_EQ(std::count(states.begin(), states.end(), InitAppInfoLogic::INIT_INFO_SUCCESS), 1);
        owner = MarketPrefs::RequestIdent();
        // NewIdentity clears the stored identity for its request and then puts the previous one
        // back, so the client remains the owner.
        other = NewIdentity();
        // The categories come from Config::GenderList, so this lookup has to follow the bootstrap.
        small = CategoryOfSize("64*64");
        large = CategoryOfSize("128*128");
    }

    // Uploads a 64-pixel skin as the owner into the 64-pixel category. A refusal is a non-fatal
    // failure and gives an empty id, so the caller has to check the id before using it.
    std::string Upload(const std::string& name, bool isPublic) {
        MarketPrefs::StoreIdent(owner);
        const auto answer = Read<UploadBean>(
            MarketRequests::UploadSkin(small, name, isPublic, false, bytes(MarketTestPngs::Skin(64, false))));
        EXPECT_TRUE(answer.has_value()) << name;
        return answer ? answer->data.id : std::string();
    }

    // Asks for page 1 only, which is enough for the one or two skins a test uploads. A failed
    // reading is reported and gives an empty list.
    std::vector<std::string> MineIds(const std::string& ident) {
        MarketPrefs::StoreIdent(ident);
        const auto page = Read<SkinListBean>(MarketRequests::GetSkinList(MineCategory(), 1, "all", "time"));
        EXPECT_TRUE(page.has_value());
        std::vector<std::string> ids;
        if (page) {
            for (const ListBean& item : page->list) ids.push_back(item.id);
        }
        // Sorted by id so that the comparison does not depend on the market's order; the expected
        // ids have to be sorted the same way.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The detail as this identity sees it; none when the market refused it.
    std::optional<DataBean> Detail(const std::string& ident, const std::string& id) {
        // The identity stays stored after the call, and the owner test in the detail cases
        // compares the answer with it.
        MarketPrefs::StoreIdent(ident);
        const auto detail = Read<SkinDetailBean>(MarketRequests::GetSkinDetail(id, "[]"));
        // On a refusal the toast of this reading is still in toasts, because Read clears the list
        // before the request and not after it.
        return detail ? std::optional<DataBean>(detail->data) : std::nullopt;
    }

    std::string owner, other, small, large;
};

TEST_F(MarketE2eUploadTest, UploadsAreCheckedAndBelongToTheirUploader) {
    const std::string skin64 = MarketTestPngs::Skin(64), skin128 = MarketTestPngs::Skin(128);
    // Returns a builder and sends nothing. The inner lambda copies its arguments because RunRows
    // calls it after this call's parameters are gone, and As stores the owner again just before
    // each request, whatever the row before left stored.
    auto upload = [this](const std::string& category, const std::string& name, const std::string& png,
                         bool isPublic = true) {
        return As(owner,
                  [=] { return MarketRequests::UploadSkin(category, name, isPublic, true, bytes(png)); });
    };
    std::vector<std::string> uploaded;
    const std::string pictures = "http://127.0.0.1:" + std::to_string(port) + "/skins/";
    // Runs only for rows that succeed and collects their ids in row order. The picture address
    // must begin with this market's own address and port; rfind with position 0 tests the start of
    // the text only.
    auto stored = [&](const UploadBean& answer) {
        EXPECT_FALSE(answer.data.id.empty());
        EXPECT_EQ(answer.data.image_url.rfind(pictures, 0), 0u) << answer.data.image_url;
        uploaded.push_back(answer.data.id);
    };
    // The first two rows succeed, and each later row is refused with its own message. The cut
    // PNG's text ends in ": ", so only the start of that toast is compared. The oversized body has
    // 1100 * 1024 = 1126400 bytes, above the 1048576 of 1 MiB, and is refused for its size before
    // anything is said about the picture.
    const std::vector<Row<UploadBean>> rows = {
        {"a 64-pixel skin, public", upload(small, "Night knight", skin64), "", stored},
        {"a 128-pixel skin, private", upload(large, "Hidden giant", skin128, false), "", stored},
        {"a 128-pixel skin into a 64-pixel category", upload(small, "Too big", skin128),
         "The category " + NameOfCategory(small) + " takes 64 x 64 skins"},
        {"a 64 x 32 picture", upload(small, "Old style", MarketTestPngs::Plain(64, 32)),
         "The skin picture is 64 x 32 pixels; only 64 x 64 and 128 x 128 skins are accepted"},
        {"a 256 x 256 picture", upload(small, "Huge", MarketTestPngs::Plain(256, 256)),
         "The skin picture is 256 x 256 pixels; only 64 x 64 and 128 x 128 skins are accepted"},
        {"a cut PNG", upload(small, "Broken", MarketTestPngs::Truncated()),
         "The skin picture cannot be read: "},
        {"a text file", upload(small, "Not a picture", MarketTestPngs::TextFile()),
         "The skin picture is not a PNG file"},
        {"a PNG over 64 KiB", upload(large, "Noise", MarketTestPngs::Oversized()),
         "The skin picture is larger than 64 KiB"},
        {"a request body over 1 MiB", upload(small, "Far too big", std::string(1100 * 1024, 'x')),
         "The request body is larger than 1 MiB"},
        {"into Mine", upload(MineCategory(), "Mine", skin64),
         "Skins cannot be uploaded into the category Mine"},
        {"no name", upload(small, "", skin64), "Please enter a skin name"},
        {"an unknown category", upload("999999", "Lost", skin64), "The category does not exist"},
        {"no identity yet",
         As("", [&] { return MarketRequests::UploadSkin(small, "Early", true, true, bytes(skin64)); }),
         "Unknown identity: open the market once before uploading"},
    };
    RunRows(rows);
    // Fatal, because the detail cases below index the ids with 0 and 1.
    ASSERT_EQ(uploaded.size(), 2u);
    // Copied before the sort: sorting may swap the two ids, and the detail cases need to know
    // which one is the public skin.
    const std::vector<std::string> inOrder = uploaded;
    std::sort(uploaded.begin(), uploaded.end());
    EXPECT_EQ(MineIds(owner), uploaded) << "Mine holds the uploader's skins, private ones too";
    EXPECT_TRUE(MineIds(other).empty());

    // The detail: the owner's own identity comes back to the owner only; a private skin is nobody
    // else's to see.
    struct DetailCase {
        const char* what;
        std::string ident;
        std::size_t skin;
        bool shown;
        std::string identInAnswer;
    };
    // Indexes into inOrder, so they hold only while the public upload remains the first successful
    // row and the private one the second.
    const std::size_t publicSkin = 0, privateSkin = 1;  // in the order of the rows
    const DetailCase details[] = {
        {"the owner, public", owner, publicSkin, true, owner},
        {"the owner, private", owner, privateSkin, true, owner},
        {"another identity, public", other, publicSkin, true, ""},
        {"another identity, private", other, privateSkin, false, ""},
        {"no identity, private", "", privateSkin, false, ""},
    };
    for (const DetailCase& c : details) {
        SCOPED_TRACE(c.what);
        const std::optional<DataBean> data = Detail(c.ident, inOrder[c.skin]);
        ASSERT_EQ(data.has_value(), c.shown);
        if (!data) {
            // A private skin is refused with the same words as a missing one, so the answer does
            // not reveal that it exists.
            EXPECT_EQ(toasts, std::vector<std::string>{kNoSkin});
            continue;
        }
        EXPECT_EQ(data->ident, c.identInAnswer);
        // The client takes a skin as its own when the answer's identity equals the stored one. For
        // the other identity the answer carries an empty text, so the comparison fails as it
        // should.
        EXPECT_EQ(data->ident == MarketPrefs::RequestIdent(), c.ident == owner) << "the client's owner test";
        EXPECT_EQ(data->is_public, c.skin == publicSkin ? "1" : "0");
        EXPECT_EQ(data->sex, "1");
    }
}

TEST_F(MarketE2eUploadTest, OnlyTheUploaderEditsAndDeletes) {
    const std::string id = Upload("Night knight", true);
    ASSERT_FALSE(id.empty());
    // Like the upload builder: the values are copied now, and the identity is stored when the row
    // runs.
    auto update = [&](const std::string& ident, const std::string& skin, const std::string& name,
                      const std::string& category, bool isPublic) {
        return As(ident, [=] { return MarketRequests::UpdateSkinInfo(skin, name, category, isPublic); });
    };
    // The refused rows come first, while the skin is still public and unchanged. The successful
    // one is last because the checks after the table read its result.
    const std::vector<Row<FeedBackBean>> updates = {
        {"another identity", update(other, id, "Stolen", small, true), kNotOwner},
        {"no identity", update("", id, "Stolen", small, true), kNotOwner},
        {"an unknown skin", update(owner, "999999", "Renamed", small, true), kNoSkin},
        {"into a category of the other size", update(owner, id, "Renamed", large, true),
         "The category " + NameOfCategory(large) + " takes 128 x 128 skins"},
        {"into Mine", update(owner, id, "Renamed", MineCategory(), true),
         "Skins cannot be moved into the category Mine"},
        {"no name", update(owner, id, "", small, true), "Please enter a skin name"},
        {"the owner renames it and makes it private", update(owner, id, "Renamed knight", small, false), ""},
    };
    RunRows(updates);
    const std::optional<DataBean> changed = Detail(owner, id);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->name, "Renamed knight");
    EXPECT_EQ(changed->is_public, "0");
    // The same identity gets no detail any more, since the last update turned the skin private.
    EXPECT_FALSE(Detail(other, id).has_value()) << "private now";

    auto remove = [&](const std::string& ident, const std::string& skin) {
        return As(ident, [=] { return MarketRequests::DeleteSkin(skin); });
    };
    // The rows work on one skin, so their order matters: the refusals need it to exist, the
    // owner's first delete removes it, and the second finds nothing. Unlike the detail, a delete
    // by another identity is answered with the ownership message even though the skin is private.
    const std::vector<Row<FeedBackBean>> deletes = {
        {"another identity", remove(other, id), kNotOwner},
        {"no identity", remove("", id), kNotOwner},
        {"the owner", remove(owner, id), ""},
        {"the owner again", remove(owner, id), kNoSkin},
    };
    RunRows(deletes);
    EXPECT_FALSE(Detail(owner, id).has_value());
    // Empty because this test uploaded a single skin, and that one is deleted.
    EXPECT_TRUE(MineIds(owner).empty());
}

TEST_F(MarketE2eUploadTest, FeedbackIsCheckedAndTaken) {
    // No identity is chosen here, so the requests go out with the one SetUp left stored, the
    // owner's.
    auto feedback = [](const std::string& email, const std::string& title, const std::string& content) {
        return [=] { return MarketRequests::FeedBack(email, title, content); };
    };
    // The long texts are one character over their limits, 201 for 200 and 5001 for 5000, so a
    // limit raised by even one would show. The accepted message has a line break in its content.
    const std::vector<Row<FeedBackBean>> rows = {
        {"a message", feedback("me@mail.test", "A title", "Line 1\nLine 2"), ""},
        {"no e-mail", feedback("", "A title", "Text"), "Please enter your email"},
        {"a title over 200 characters", feedback("me@mail.test", std::string(201, 't'), "Text"),
         "The title is longer than 200 characters"},
        {"no content", feedback("me@mail.test", "A title", ""), "Please enter the content"},
        {"content over 5000 characters", feedback("me@mail.test", "A title", std::string(5001, 'c')),
         "The content is longer than 5000 characters"},
    };
    RunRows(rows);
}

}  // namespace
