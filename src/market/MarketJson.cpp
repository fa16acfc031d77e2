/*
 * Turns the text of a market answer into one of the answer records. Each record has a table that
 * pairs JSON keys with string members; readTexts walks such a table, member steps into a nested
 * value, and readList repeats readTexts over an array. The read specializations combine these for
 * each record, and Parse calls the right one once the text has proved to be a JSON object. Wrong
 * or missing parts become empty values on the way, so only the outermost value can make Parse
 * return none.
 */
#include "market/MarketJson.h"

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "market/AppInfoBean.h"
#include "market/FeedBackBean.h"
#include "market/SkinDetailBean.h"
#include "market/SkinListBean.h"
#include "market/UploadBean.h"

namespace {

using Json = nlohmann::json;

// Pairs a JSON key with the string member it fills, so one loop can serve every bean.
template <class Bean>
struct TextField {
    const char* key;
    std::string Bean::*member;
};

// N has to equal the number of rows: more rows do not compile, while fewer leave entries with a
// null key that readTexts would still look up.
template <class Bean, std::size_t N>
using TextFields = std::array<TextField<Bean>, N>;

constexpr TextFields<AboutListBean, 6> kAboutFields = {{{"id", &AboutListBean::id},
                                                        {"app_name", &AboutListBean::app_name},
                                                        {"logo_image_url", &AboutListBean::logo_image_url},
                                                        {"app_version", &AboutListBean::app_version},
                                                        {"email", &AboutListBean::email},
                                                        {"phone", &AboutListBean::phone}}};
constexpr TextFields<PolicyListBean, 3> kPolicyFields = {
    {{"id", &PolicyListBean::id}, {"name", &PolicyListBean::name}, {"content", &PolicyListBean::content}}};
constexpr TextFields<GenderListBean, 3> kGenderFields = {
    {{"id", &GenderListBean::id}, {"name", &GenderListBean::name}, {"size", &GenderListBean::size}}};
constexpr TextFields<AppInfoBean, 3> kAppInfoFields = {{{"error_code", &AppInfoBean::error_code},
                                                        {"error_msg", &AppInfoBean::error_msg},
                                                        {"ident", &AppInfoBean::ident}}};
constexpr TextFields<ListBean, 6> kListFields = {{{"id", &ListBean::id},
                                                  {"name", &ListBean::name},
                                                  {"image_url", &ListBean::image_url},
                                                  {"is_public", &ListBean::is_public},
                                                  {"image_is_s3", &ListBean::image_is_s3},
                                                  {"sex", &ListBean::sex}}};
constexpr TextFields<SkinListBean, 2> kSkinListFields = {
    {{"error_code", &SkinListBean::error_code}, {"error_msg", &SkinListBean::error_msg}}};
// Used for the data object of both the detail and the upload answer, so a change here affects
// both.
constexpr TextFields<DataBean, 17> kDataFields = {{{"id", &DataBean::id},
                                                   {"name", &DataBean::name},
                                                   {"image_url", &DataBean::image_url},
                                                   {"description", &DataBean::description},
                                                   {"download_count", &DataBean::download_count},
                                                   {"image_is_s3", &DataBean::image_is_s3},
                                                   {"last_upload_time", &DataBean::last_upload_time},
                                                   {"gender", &DataBean::gender},
                                                   {"size", &DataBean::size},
                                                   {"gender_name", &DataBean::gender_name},
                                                   {"is_public", &DataBean::is_public},
                                                   {"ident", &DataBean::ident},
                                                   {"sex", &DataBean::sex},
                                                   {"views_count", &DataBean::views_count},
                                                   {"fav_count", &DataBean::fav_count},
                                                   {"like_count", &DataBean::like_count},
                                                   {"dislike_count", &DataBean::dislike_count}}};
constexpr TextFields<SkinDetailBean, 2> kSkinDetailFields = {
    {{"error_code", &SkinDetailBean::error_code}, {"error_msg", &SkinDetailBean::error_msg}}};
constexpr TextFields<UploadBean, 2> kUploadFields = {
    {{"error_code", &UploadBean::error_code}, {"error_msg", &UploadBean::error_msg}}};
constexpr TextFields<FeedBackBean, 2> kFeedBackFields = {
    {{"error_code", &FeedBackBean::error_code}, {"error_msg", &FeedBackBean::error_msg}}};

// Gives the text form of one value: 200 becomes "200", -1 becomes "-1", 1.5 becomes "1.5", while
// true, null, arrays and objects become empty text.
std::string textOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // is_number_integer() holds for unsigned numbers too, so they are tested first.
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    // From parsed text only integers written with a minus sign get here; a value above the signed
    // range, such as 18446744073709551615, would come out as -1 on this line.
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    // dump keeps the decimal point, so 2.0 reads as "2.0", which MarketCounter counts as 0.
    if (value.is_number_float()) return value.dump();
    return {};
}

// Fills a new bean by the table. A key that is absent leaves its member at the default, and a
// value that is no object, such as the null from member, gives an untouched bean.
template <class Bean, std::size_t N>
Bean readTexts(const Json& object, const TextFields<Bean, N>& fields) {
    Bean bean;
    if (!object.is_object()) return bean;
    for (const TextField<Bean>& field : fields) {
        const auto value = object.find(field.key);
        if (value != object.end()) bean.*field.member = textOf(*value);
    }
    return bean;
}

// Returns a reference into the parsed document, so the result is valid only while that document
// lives. For a missing key it refers to a shared static null value, which readTexts and readList
// both turn into an empty result.
const Json& member(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto value = object.find(key);
    return value == object.end() ? none : *value;
}

template <class Bean, std::size_t N>
std::vector<Bean> readList(const Json& array, const TextFields<Bean, N>& fields) {
    std::vector<Bean> list;
    if (!array.is_array()) return list;
    for (const Json& entry : array) {
        if (entry.is_object()) list.push_back(readTexts(entry, fields));
    }
    return list;
}

// Declared without a body: every record given to Parse needs its own specialization, and this
// declaration must come before them.
template <class Bean>
Bean read(const Json& object);

template <>
AppInfoBean read<AppInfoBean>(const Json& object) {
    AppInfoBean bean = readTexts(object, kAppInfoFields);
    // aboutList and policyList are read as single objects despite their names; only genderList is
    // read as an array.
    bean.aboutList = readTexts(member(object, "aboutList"), kAboutFields);
    bean.policyList = readTexts(member(object, "policyList"), kPolicyFields);
    bean.genderList = readList(member(object, "genderList"), kGenderFields);
    return bean;
}

template <>
SkinListBean read<SkinListBean>(const Json& object) {
    SkinListBean bean = readTexts(object, kSkinListFields);
    bean.list = readList(member(object, "list"), kListFields);
    return bean;
}

template <>
SkinDetailBean read<SkinDetailBean>(const Json& object) {
    SkinDetailBean bean = readTexts(object, kSkinDetailFields);
    bean.data = readTexts(member(object, "data"), kDataFields);
    return bean;
}

template <>
UploadBean read<UploadBean>(const Json& object) {
    UploadBean bean = readTexts(object, kUploadFields);
    bean.data = readTexts(member(object, "data"), kDataFields);
    return bean;
}

template <>
FeedBackBean read<FeedBackBean>(const Json& object) {
    return readTexts(object, kFeedBackFields);
}

}  // namespace

template <class Bean>
std::optional<Bean> MarketJson::Parse(std::string_view text) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so fails the next test together with arrays and bare numbers.
    const Json object = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object()) return std::nullopt;
    return read<Bean>(object);
}

template std::optional<AppInfoBean> MarketJson::Parse<AppInfoBean>(std::string_view);
template std::optional<SkinListBean> MarketJson::Parse<SkinListBean>(std::string_view);
template std::optional<SkinDetailBean> MarketJson::Parse<SkinDetailBean>(std::string_view);
template std::optional<UploadBean> MarketJson::Parse<UploadBean>(std::string_view);
template std::optional<FeedBackBean> MarketJson::Parse<FeedBackBean>(std::string_view);
