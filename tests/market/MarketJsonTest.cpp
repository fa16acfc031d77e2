/*
 * Checks how JSON answers of the market service are turned into beans. Each test lists texts with
 * the bean they should give, or no value where parsing must fail, and expectCases runs them
 * through MarketJson::Parse and compares. The rule throughout is leniency inside an object and
 * strictness around it: odd or absent fields read as empty text, but a text that is not one
 * complete JSON object is rejected.
 */
#include "market/MarketJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "market/AppInfoBean.h"
#include "market/FeedBackBean.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

template <class Bean>
struct Case {
    const char* what;
    std::string text;
    // No value means that Parse must reject the text, which differs from accepting it and
    // returning an empty bean.
    std::optional<Bean> expected;
};

template <class Bean>
void expectCases(std::initializer_list<Case<Bean>> cases) {
    for (const Case<Bean>& c : cases) {
        const std::optional<Bean> read = MarketJson::Parse<Bean>(c.text);
        // A mismatch here returns from this helper, so the remaining cases of the same list are
        // not run. It also protects the two dereferences below, since both sides then hold a value
        // or neither does.
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.what << ": " << c.text;
        if (read) {
            EXPECT_TRUE(*read == *c.expected) << c.what << ": " << c.text;
        }
    }
}

TEST(MarketJson, StatusFieldsAsTextWhateverTheJsonKind) {
    // Numbers keep their value as text: -403 needs a signed reading, while 18446744073709551615 is
    // the largest unsigned 64-bit number and would not survive a signed integer or a double. Null,
    // booleans, objects and arrays become empty text instead of failing the whole answer. The last
    // eight cases are rejected because they are empty, malformed or have something other than an
    // object at the top.
    expectCases<FeedBackBean>({
        {"strings", R"({"error_code":"200","error_msg":"ok"})", FeedBackBean{"200", "ok"}},
        {"a number code", R"({"error_code":200,"error_msg":"ok"})", FeedBackBean{"200", "ok"}},
        {"a negative number", R"({"error_code":-403})", FeedBackBean{"-403", ""}},
        {"a large unsigned number", R"({"error_code":18446744073709551615})",
         FeedBackBean{"18446744073709551615", ""}},
        {"a fraction", R"({"error_code":2.5})", FeedBackBean{"2.5", ""}},
        {"missing fields read empty", "{}", FeedBackBean{"", ""}},
        {"unknown fields are ignored", R"({"status":"x","error_code":"404","extra":{"a":[1]}})",
         FeedBackBean{"404", ""}},
        {"null, bool, object and array read empty", R"({"error_code":null,"error_msg":true,"x":1})",
         FeedBackBean{"", ""}},
        {"an object code", R"({"error_code":{"v":"200"},"error_msg":["200"]})", FeedBackBean{"", ""}},
        {"white space and unicode", " \n{ \"error_msg\" : \"caf\\u00e9 \xE2\x9C\x93\" }\n",
         FeedBackBean{"", "caf\xC3\xA9 \xE2\x9C\x93"}},
        {"the empty text", "", std::nullopt},
        {"not JSON", "<html>502 Bad Gateway</html>", std::nullopt},
        {"cut short", R"({"error_code":"200")", std::nullopt},
        {"trailing words", R"({"error_code":"200"} and more)", std::nullopt},
        {"an array", R"([{"error_code":"200"}])", std::nullopt},
        {"a bare string", R"("200")", std::nullopt},
        {"a bare number", "200", std::nullopt},
        {"null", "null", std::nullopt},
    });
}

TEST(MarketJson, AppInfoWithItsNestedRecordsAndCategories) {
    // Mixes string and number ids, adds fields the beans don't have, and puts a string and a
    // number among the categories.
    const std::string full = R"({
        "error_code": "200", "error_msg": "success", "ident": "k3Y-_9",
        "aboutList": {"id": 1, "app_name": "Quillmar", "logo_image_url": "https://m.test/logo.png",
                      "app_version": "1.2", "email": "team@m.test", "phone": "+1 555", "fax": "x"},
        "policyList": {"id": "2", "name": "Privacy", "content": "We keep little."},
        "genderList": [{"id": "0", "name": "Mine", "size": "64*64"},
                       {"id": 5, "name": "Knights", "size": "128*128", "icon": "k.png"},
                       "not a category", 7,
                       {"name": "Half"}]
    })";
    AppInfoBean expected;
    expected.error_code = "200";
    expected.error_msg = "success";
    expected.ident = "k3Y-_9";
    expected.aboutList = {"1", "Quillmar", "https://m.test/logo.png", "1.2", "team@m.test", "+1 555"};
    expected.policyList = {"2", "Privacy", "We keep little."};
    // Five entries go in and three come out: the string and the 7 are skipped, while the object
    // with just a name is kept with empty id and size.
    expected.genderList = {{"0", "Mine", "64*64"}, {"5", "Knights", "128*128"}, {"", "Half", ""}};

    // Everything but the code stays empty. It serves two cases, so nested records of the wrong
    // kind must give the same bean as an answer that has no such records.
    AppInfoBean odd;
    odd.error_code = "200";
    expectCases<AppInfoBean>({
        {"every field", full, expected},
        {"nested records of the wrong kind read empty",
         R"({"error_code":200,"aboutList":"about","policyList":[1],"genderList":{"id":"1"}})", odd},
        {"no categories", R"({"error_code":"200","genderList":[]})", odd},
        {"a broken answer", R"({"error_code":"200","genderList":[{"id":"1"})", std::nullopt},
    });
}

TEST(MarketJson, SkinListPages) {
    SkinListBean page;
    page.error_code = "200";
    // The values are positional: id, name, image_url, is_public, image_is_s3, sex. The second
    // entry leaves out three of them in the JSON, and those read as empty text.
    page.list = {{"31", "Night knight", "https://m.test/skins/a.png", "1", "0", "1"},
                 {"32", "", "", "0", "", "2"}};
    // Expected for an empty list, an absent list, a list of the wrong kind and a list without any
    // object in it, so callers can't tell these apart.
    SkinListBean empty;
    empty.error_code = "200";
    // A refusal still parses. The caller has to look at error_code, because a returned bean alone
    // does not mean success.
    SkinListBean refused;
    refused.error_code = "403";
    refused.error_msg = "bad sign";
    expectCases<SkinListBean>({
        {"a page",
         R"({"error_code":"200","list":[{"id":31,"name":"Night knight","image_url":"https://m.test/skins/a.png",
             "is_public":1,"image_is_s3":0,"sex":"1","views":9},{"id":"32","is_public":"0","sex":2}]})",
         page},
        {"an empty page", R"({"error_code":"200","list":[]})", empty},
        {"no list", R"({"error_code":"200"})", empty},
        {"a list that is no array", R"({"error_code":"200","list":"none"})", empty},
        {"entries that are no objects are skipped", R"({"error_code":"200","list":[null,[],"x",3]})", empty},
        {"a refusal", R"({"error_code":403,"error_msg":"bad sign"})", refused},
    });
}

TEST(MarketJson, SkinDetailAndUpload) {
    SkinDetailBean detail;
    detail.error_code = "200";
    detail.error_msg = "ok";
    // Also positional, in the order of the fields in the JSON below, so a field added or moved in
    // the bean shifts the values after it. The last one is empty because dislike_count is null.
    detail.data = {"9",          "Red", "https://m.test/skins/9.png",
                   "d",          "12",  "0",
                   "1700000000", "3",   "64*64",
                   "Knights",    "1",   "owner",
                   "2",          "40",  "0",
                   "5",          ""};
    // Absent data and data that is an array both leave every data field empty instead of failing
    // the parse.
    SkinDetailBean missing;
    missing.error_code = "404";
    UploadBean upload;
    upload.error_code = "200";
    upload.data.id = "77";
    upload.data.image_url = "https://m.test/skins/77.png";

    expectCases<SkinDetailBean>({
        {"every field, numbers as text",
         R"({"error_code":"200","error_msg":"ok","data":{"id":9,"name":"Red","image_url":"https://m.test/skins/9.png",
             "description":"d","download_count":12,"image_is_s3":"0","last_upload_time":1700000000,"gender":3,
             "size":"64*64","gender_name":"Knights","is_public":"1","ident":"owner","sex":2,"views_count":40,
             "fav_count":0,"like_count":"5","dislike_count":null}})",
         detail},
        {"no data", R"({"error_code":"404"})", missing},
        {"data that is no object", R"({"error_code":"404","data":[]})", missing},
    });
    expectCases<UploadBean>({
        {"the new skin", R"({"error_code":"200","data":{"id":77,"image_url":"https://m.test/skins/77.png"}})",
         upload},
        {"not JSON", "uploaded", std::nullopt},
    });
}

}  // namespace
