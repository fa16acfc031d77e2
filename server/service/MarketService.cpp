/*
 * Answers the market's requests. Handle looks the endpoint up in a fixed table, checks the two
 * headers and calls the handler, which validates the form fields, works on the store and builds a
 * JSON answer. Handlers compare and store identities as hashes, so a client first needs an
 * identity issued by appInfo before it can upload, change or delete skins or have its reactions
 * counted. Refusals are ordinary answers with their own code, while exceptions from the store or
 * the random source become a "500" in Handle.
 */
#include "service/MarketService.h"

#include <array>
#include <chrono>
#include <iostream>

#include "service/MarketLimits.h"
#include "service/MarketSecrets.h"
#include "service/MarketText.h"
#include "service/ReactionStat.h"
#include "service/SkinUpload.h"

namespace {

using Json = MarketService::Json;

std::string sizeText(int size) {
    return size == 128 ? "128*128" : "64*64";
}

Json bad(std::string_view message) {
    return MarketService::Answer("400", message);
}

Json notFound() {
    return MarketService::Answer("404", "This skin does not exist");
}

// A name by the library's rules: 1 to 64 characters after trimming, valid UTF-8, no control
// characters. Returns the error text, empty when the name is fine.
std::string nameError(const std::string& name) {
    // Expects a name that the caller has already trimmed, so a name of nothing but blanks arrives
    // here empty.
    if (name.empty()) return "Please enter a skin name";
    if (MarketText::HasControl(name)) return "The skin name holds control characters or is not valid UTF-8";
    // A count that cannot be made is taken as 0 and would pass this limit, so the HasControl check
    // has to come first.
    if (MarketText::CharCount(name).value_or(0) > MarketLimits::kMaxNameChars)
        return "The skin name is longer than 64 characters";
    return {};
}

// A text field limited in length; line breaks allowed where `lines` is set.
std::string textError(const std::string& text, int maxChars, bool lines, std::string_view what) {
    if (text.empty()) return "Please enter the " + std::string(what);
    if (MarketText::HasControl(text, lines))
        return "The " + std::string(what) + " holds control characters or is not valid UTF-8";
    if (MarketText::CharCount(text).value_or(0) > maxChars)
        return "The " + std::string(what) + " is longer than " + std::to_string(maxChars) + " characters";
    return {};
}

// Accepts exactly "0" or "1". A missing field reads as empty text and gives none, so the callers
// refuse it instead of picking a default visibility.
std::optional<bool> visibility(const std::string& text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

}  // namespace

// The store is held by reference and must outlive the service. The sign, the picture base and the
// clock are the service's own.
MarketService::MarketService(MarketStore& store, std::string sign, std::string pictureBase, Clock clock)
    : store_(store), sign_(std::move(sign)), pictureBase_(std::move(pictureBase)), clock_(std::move(clock)) {}

std::int64_t MarketService::SystemClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

const MarketService::Endpoint* MarketService::findEndpoint(std::string_view name) {
    // Adding an endpoint takes one entry here, since HasEndpoint and Handle both search this
    // table. It is static, so the pointer handed out stays valid after the function returns. Names
    // must match exactly, including case.
    static constexpr std::array<Endpoint, 8> kEndpoints{{
        {"getskininfonew", &MarketService::appInfo},
        {"getskinlistnew", &MarketService::skinList},
        {"getsearchinfo", &MarketService::search},
        {"detailnew", &MarketService::detail},
        {"uploadfilenew", &MarketService::upload},
        {"updateskinnew", &MarketService::update},
        {"deleteskinnew", &MarketService::remove},
        {"feedbacknew", &MarketService::feedback},
    }};
    for (const Endpoint& e : kEndpoints)
        if (e.name == name) return &e;
    return nullptr;
}

bool MarketService::HasEndpoint(std::string_view endpoint) const {
    return findEndpoint(endpoint) != nullptr;
}

Json MarketService::Answer(std::string_view code, std::string_view message) {
    // The JSON type keeps insertion order, so the code and message stand ahead of whatever a
    // handler adds afterwards. Codes are text, not numbers.
    Json answer;
    answer["error_code"] = code;
    answer["error_msg"] = message;
    return answer;
}

Json MarketService::Handle(std::string_view endpoint, const MarketRequest& request) {
    const Endpoint* e = findEndpoint(endpoint);
    if (!e) return Answer("404", "Unknown endpoint");
    // Both header checks run before the handler, so a refused request reads and writes nothing in
    // the store.
    if (!request.hashHeader || *request.hashHeader != sign_)
        return Answer("403", "This client is not a genuine copy: the hash header is missing or wrong");
    if (!request.packageName || request.packageName->empty())
        return Answer("403", "This client did not say its package name");
    try {
        return (this->*(e->handler))(request);
    } catch (const std::exception& error) {
        // The text comes from the store and names no identity or form field.
        std::cerr << "quillmar-market: " << endpoint << " failed: " << error.what() << "\n";
        // The client gets a fixed text, and the details of the failure go to the log alone.
        return Answer("500", "The market cannot answer right now; please try again later");
    }
}

std::string MarketService::PictureUrl(const std::string& pictureKey) const {
    // The base address already ends in "/", so the first character of the path is dropped to avoid
    // a doubled slash.
    return pictureBase_ + std::string(MarketLimits::kPicturePath.substr(1)) + pictureKey + ".png";
}

std::optional<std::string> MarketService::knownIdentity(const MarketRequest& request) {
    const std::string ident = request.Field("ident");
    // Empty text, "-1" and overlong values are turned away before any hashing or store lookup.
    // Issued tokens have 22 characters, well within the limit of 64.
    if (ident.empty() || ident == "-1" || ident.size() > 64) return std::nullopt;
    std::string hash = MarketSecrets::Hash(ident);
    // A well-formed value is not enough: its hash must have been stored by AddIdentity, otherwise
    // clients could make up identities of their own.
    if (!store_.HasIdentity(hash)) return std::nullopt;
    return hash;
}

// Reads the whole category list from the store and scans it. The list is a temporary that is
// dropped on return, so the match can be moved out instead of copied.
std::optional<MarketCategory> MarketService::category(std::int64_t id) {
    for (MarketCategory& c : store_.Categories())
        if (c.id == id) return std::move(c);
    return std::nullopt;
}

Json MarketService::appInfo(const MarketRequest& request) {
    std::string ident = request.Field("ident");
    // A client with a known identity gets the same one back and adds nothing to the store. For
    // anyone else a token is made and only its hash is stored, so this answer is the one place the
    // token appears: a client that loses it cannot get it back and starts over with a new
    // identity.
    if (!knownIdentity(request)) {
        ident = MarketSecrets::NewToken();
        store_.AddIdentity(MarketSecrets::Hash(ident), clock_());
    }
    Json genders = Json::array();
    for (const MarketCategory& c : store_.Categories())
        genders.push_back({{"id", std::to_string(c.id)}, {"name", c.name}, {"size", sizeText(c.size)}});
    Json answer = Answer("200", "Success");
    answer["aboutList"] = {{"id", "1"},
                           {"app_name", "Quillmar"},
                           {"logo_image_url", ""},
                           {"app_version", "0.1.0"},
                           {"email", ""},
                           {"phone", ""}};
    answer["policyList"] = {
        {"id", "1"},
        {"name", "Privacy policy"},
        {"content",
         "The market keeps the skins you upload, your reactions and your feedback. Your installation's "
         "identity is stored only as a one-way hash."}};
    answer["genderList"] = std::move(genders);
    answer["ident"] = ident;
    return answer;
}

Json MarketService::listItem(const StoredSkin& s) const {
    return {
        {"id", std::to_string(s.id)},          {"name", s.name},     {"image_url", PictureUrl(s.pictureKey)},
        {"is_public", s.isPublic ? "1" : "0"}, {"image_is_s3", "0"}, {"sex", std::to_string(s.sex)}};
}

Json MarketService::page(const SkinQuery& query) {
    Json list = Json::array();
    // A limit of 0 is how skinList and search ask for an empty page. Those requests, and pages
    // past the last allowed one, get a "200" with an empty list and never reach the store.
    if (query.limit > 0 && query.offset < MarketLimits::kMaxPage * MarketLimits::kPageSize) {
        for (const StoredSkin& s : store_.ListSkins(query)) list.push_back(listItem(s));
    }
    Json answer = Answer("200", "Success");
    answer["list"] = std::move(list);
    return answer;
}

namespace {

// The page number of a list request: none when it is not a whole number from 1.
std::optional<int> pageNumber(const MarketRequest& request) {
    const auto page = MarketText::SmallNumber(request.Field("page"));
    if (!page || *page < 1) return std::nullopt;
    return page;
}

// The offset of the page, clamped so that pages beyond the last one stay beyond it.
int offsetOf(int page) {
    // With 20 skins to a page, page 1 gives 0 and page 3 gives 3 * 20 - 20 = 40. The clamp comes
    // before the multiplication, so a huge page number cannot overflow. Page kMaxPage + 1 and
    // above all give kMaxPage * kPageSize, the first offset that page() leaves empty.
    return std::min(page, MarketLimits::kMaxPage + 1) * MarketLimits::kPageSize - MarketLimits::kPageSize;
}

}  // namespace

Json MarketService::skinList(const MarketRequest& request) {
    const auto id = MarketText::Id(request.Field("id"));
    // An id that does not parse and an id that no category has end in the same "404".
    const auto c = id ? category(*id) : std::nullopt;
    if (!c) return Answer("404", "This category does not exist");
    const auto pageNo = pageNumber(request);
    if (!pageNo) return bad("The page must be a whole number from 1");
    const std::string size = request.Field("size"), order = request.Field("order");
    if (size != "all" && size != "64" && size != "128") return bad("The size must be all, 64 or 128");
    if (order != "view" && order != "time") return bad("The order must be view or time");
    SkinQuery query;
    // The check above lets only "all", "64" and "128" through, so stoi cannot throw here. A size
    // of 0 means no filter.
    query.size = size == "all" ? 0 : std::stoi(size);
    query.order = order == "view" ? SkinOrder::Views : SkinOrder::Time;
    query.offset = offsetOf(*pageNo);
    query.limit = MarketLimits::kPageSize;
    if (c->mine) {
        // Without a known identity nobody's uploads are listed.
        const auto owner = knownIdentity(request);
        query.kind = SkinQuery::Kind::Owner;
        query.ownerHash = owner.value_or("");
        // The empty owner hash set above must not be used as a filter, and a limit of 0 makes
        // page() return before it asks the store.
        if (!owner) query.limit = 0;
    } else {
        query.kind = SkinQuery::Kind::Category;
        query.categoryId = c->id;
    }
    return page(query);
}

Json MarketService::search(const MarketRequest& request) {
    const auto pageNo = pageNumber(request);
    if (!pageNo) return bad("The page must be a whole number from 1");
    const std::string text = MarketText::Trim(request.Field("search"));
    SkinQuery query;
    query.kind = SkinQuery::Kind::Search;
    // The stored names are folded the same way, so the text has to be folded before the store
    // compares them. Size and order keep their defaults: every size, ordered by views.
    query.foldedSearch = MarketText::Fold(text);
    query.offset = offsetOf(*pageNo);
    query.limit = MarketLimits::kPageSize;
    // Nothing can match an empty text or one longer than any name.
    const bool matchable =
        !text.empty() && MarketText::CharCount(text).value_or(0) <= MarketLimits::kMaxNameChars;
    // An unusable search text is not an error: the client sees a successful answer with no
    // results.
    if (!matchable) query.limit = 0;
    return page(query);
}

// Numbers go out as text. "gender" and "gender_name" carry the category, and "views_count" repeats
// the download count. The counters come from the caller, not from the downloads field of the skin
// record.
Json MarketService::skinData(const StoredSkin& s, const SkinCounters& counters,
                             const std::string& ident) const {
    return {{"id", std::to_string(s.id)},
            {"name", s.name},
            {"image_url", PictureUrl(s.pictureKey)},
            {"description", s.description},
            {"download_count", std::to_string(counters.downloads)},
            {"image_is_s3", "0"},
            {"last_upload_time", std::to_string(s.uploadedAt)},
            {"gender", std::to_string(s.categoryId)},
            {"size", sizeText(s.size)},
            {"gender_name", s.categoryName},
            {"is_public", s.isPublic ? "1" : "0"},
            {"ident", ident},
            {"sex", std::to_string(s.sex)},
            {"views_count", std::to_string(counters.downloads)},
            {"fav_count", std::to_string(counters.favourites)},
            {"like_count", std::to_string(counters.likes)},
            {"dislike_count", std::to_string(counters.dislikes)}};
}

Json MarketService::detail(const MarketRequest& request) {
    // Parsed before the skin is looked up, so a malformed report fails the whole request and none
    // of its reports is applied.
    const ReactionStat::Parsed stat = ReactionStat::Parse(request.Field("stat"));
    if (!stat.error.empty()) return bad(stat.error);
    const auto id = MarketText::Id(request.Field("id"));
    const auto skin = id ? store_.FindSkin(*id) : std::nullopt;
    if (!skin) return notFound();
    const auto requester = knownIdentity(request);
    const bool mine = requester && *requester == skin->ownerHash;
    // Another identity's private skin gets the same answer as a missing one, so this endpoint does
    // not reveal that it exists.
    if (!skin->isPublic && !mine) return notFound();
    // Reactions count per identity, so reports without a known identity count nothing.
    if (requester && !stat.reports.empty()) {
        std::vector<IdentityReport> reports;
        for (const ReactionReport& r : stat.reports) reports.push_back({*requester, r});
        // The reports may concern other skins than the one shown. They are applied before the
        // counters are read below, so the answer already includes them: a skin with 5 downloads
        // and a report of 2 more shows 7.
        store_.ApplyReports(reports);
    }
    // The owner gets its own identity back; anyone else gets nobody's.
    Json data = skinData(*skin, store_.Counters(skin->id), mine ? request.Field("ident") : std::string());
    Json answer = Answer("200", "Success");
    answer["data"] = std::move(data);
    return answer;
}

Json MarketService::upload(const MarketRequest& request) {
    // The identity comes first because the hourly limit is counted per identity hash.
    const auto owner = knownIdentity(request);
    if (!owner) return Answer("403", "Unknown identity: open the market once before uploading");
    // One clock reading serves both the hourly window and the stored upload time, so the two
    // cannot disagree.
    const std::int64_t now = clock_();
    // With 30 as the limit, an identity with 29 uploads in the window may add one more, and at 30
    // it is refused. Uploads count when AddSkins stores them, so a request refused further down
    // uses up nothing.
    if (store_.UploadsSince(*owner, now - MarketLimits::kHourSeconds) >= MarketLimits::kUploadsPerHour)
        return Answer("429", "At most 30 uploads an hour; please try again later");
    const auto categoryId = MarketText::Id(request.Field("gender"));
    const auto c = categoryId ? category(*categoryId) : std::nullopt;
    if (!c) return bad("The category does not exist");
    if (c->mine) return bad("Skins cannot be uploaded into the category Mine");
    const std::string name = MarketText::Trim(request.Field("name"));
    if (std::string error = nameError(name); !error.empty()) return bad(error);
    const std::string description = request.Field("description");
    // Unlike the name, the description may be empty and is stored untrimmed.
    if (MarketText::HasControl(description) ||
        MarketText::CharCount(description).value_or(0) > MarketLimits::kMaxDescriptionChars)
        return bad("The description is longer than 200 characters or holds control characters");
    const auto isPublic = visibility(request.Field("is_public"));
    if (!isPublic) return bad("is_public must be 0 or 1");
    const std::string sex = request.Field("sex");
    if (sex != "1" && sex != "2") return bad("sex must be 1 or 2");
    const auto file = request.files.find("image");
    if (file == request.files.end()) return bad("The skin picture is missing");
    const auto& content = file->second.content;
    // The check gets a view of the bytes held by the request, not a copy of them.
    SkinUpload::Result picture =
        SkinUpload::Check(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
    if (!picture.error.empty()) return bad(picture.error);
    // The size is measured from the picture, not taken from the form, and must equal the
    // category's: a 128 skin is refused in a 64 category.
    if (picture.size != c->size) {
        return bad("The category " + c->name + " takes " + std::to_string(c->size) + " x " +
                   std::to_string(c->size) + " skins");
    }
    NewSkin skin;
    skin.ownerHash = *owner;
    skin.categoryId = c->id;
    skin.name = name;
    skin.description = description;
    skin.isPublic = *isPublic;
    skin.sex = sex == "1" ? 1 : 2;
    skin.size = picture.size;
    skin.uploadedAt = now;
    skin.pictureKey = MarketSecrets::NewToken();
    // The tag must be computed before the next line moves the bytes away, or it would be the hash
    // of an emptied buffer.
    skin.etag = MarketSecrets::EntityTag(picture.png);
    skin.png = std::move(picture.png);
    const std::int64_t id = store_.AddSkins({skin}).front();
    // Read back because the answer needs the category name, which NewSkin does not hold. If the
    // skin is already gone again, the upload still reports success, just without "data".
    const auto stored = store_.FindSkin(id);
    Json answer = Answer("200", "Upload success!");
    // A new skin has no reactions or downloads yet, so default counters of 0 are right. The
    // requester is the owner and may see its own identity.
    if (stored) answer["data"] = skinData(*stored, {}, request.Field("ident"));
    return answer;
}

namespace {

// Turns the store's verdict into an answer. NotOwner leaves the switch for the "403" at the end,
// and the success text is unused in that case, so callers that already know the verdict pass an
// empty one.
Json ownerAnswer(OwnerChange change, std::string_view success) {
    switch (change) {
        case OwnerChange::Done:
            return MarketService::Answer("200", success);
        case OwnerChange::NoSuchSkin:
            return notFound();
        case OwnerChange::NotOwner:
            break;
    }
    return MarketService::Answer("403", "Only the uploader can change or delete this skin");
}

}  // namespace

Json MarketService::update(const MarketRequest& request) {
    const auto id = MarketText::Id(request.Field("id"));
    const auto skin = id ? store_.FindSkin(*id) : std::nullopt;
    if (!skin) return notFound();
    const auto owner = knownIdentity(request);
    // An unknown identity is treated like a wrong one. This comes before the field checks, so
    // someone who is not the owner gets "403" whatever else the form holds.
    if (!owner || *owner != skin->ownerHash) return ownerAnswer(OwnerChange::NotOwner, "");
    const std::string name = MarketText::Trim(request.Field("name"));
    if (std::string error = nameError(name); !error.empty()) return bad(error);
    const auto categoryId = MarketText::Id(request.Field("gender"));
    const auto c = categoryId ? category(*categoryId) : std::nullopt;
    if (!c) return bad("The category does not exist");
    if (c->mine) return bad("Skins cannot be moved into the category Mine");
    // The picture stays as it is, so the new category must accept the size it was uploaded with.
    if (c->size != skin->size) {
        return bad("The category " + c->name + " takes " + std::to_string(c->size) + " x " +
                   std::to_string(c->size) + " skins");
    }
    const auto isPublic = visibility(request.Field("is_public"));
    if (!isPublic) return bad("is_public must be 0 or 1");
    // The owner's hash goes along and the store's verdict decides the answer: a skin deleted since
    // the lookup above can still end in "404". SkinChange has no description, sex or picture, so
    // this request cannot alter those.
    return ownerAnswer(store_.ChangeSkin({skin->id, *owner, name, c->id, *isPublic}),
                       "Edit skin info success!");
}

Json MarketService::remove(const MarketRequest& request) {
    const auto id = MarketText::Id(request.Field("id"));
    if (!id) return notFound();
    const auto owner = knownIdentity(request);
    // Without a known identity nothing can be deleted, and the lookup serves only to choose
    // between "404" and "403".
    if (!owner) {
        if (!store_.FindSkin(*id)) return notFound();
        return ownerAnswer(OwnerChange::NotOwner, "");
    }
    // The store checks existence and ownership itself within the one call, so no separate lookup
    // is needed here.
    return ownerAnswer(store_.DeleteSkin(*id, *owner), "The skin is deleted");
}

// Needs no identity. The hourly limit goes by the email address instead.
Json MarketService::feedback(const MarketRequest& request) {
    const std::string email = MarketText::Trim(request.Field("email"));
    const std::string title = MarketText::Trim(request.Field("name"));
    const std::string content = MarketText::Trim(request.Field("content"));
    if (email.empty()) return bad("Please enter your email");
    if (std::string e = textError(email, MarketLimits::kMaxEmailChars, false, "email"); !e.empty())
        return bad(e);
    if (std::string e = textError(title, MarketLimits::kMaxTitleChars, false, "title"); !e.empty())
        return bad(e);
    // The content is the one field that may hold line breaks.
    if (std::string e = textError(content, MarketLimits::kMaxContentChars, true, "content"); !e.empty())
        return bad(e);
    const std::int64_t now = clock_();
    const std::string folded = MarketText::Fold(email);
    // Counted by the folded address, so spellings that fold alike share one allowance. With 10 as
    // the limit, the eleventh message within an hour is refused and not stored.
    if (store_.FeedbackSince(folded, now - MarketLimits::kHourSeconds) >= MarketLimits::kFeedbackPerHour)
        return Answer("429", "At most 10 messages an hour from one address; please try again later");
    // Keeps the address as typed next to the folded form, which the limit above looks up on later
    // messages.
    store_.AddFeedback({email, folded, title, content, now});
    return Answer("200", "Feedback success");
}
