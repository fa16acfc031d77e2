/*
 * Builds a repeatable set of sample characters and puts them into a market store. Catalog walks
 * the style table and draws a look and counters for each name from one random sequence, so the
 * table's order and the order of the draws together decide the result. Seed paints and encodes
 * each look, adds all the skins, and then uses the returned ids to report the reactions that
 * produce the likes, dislikes and favourites. The owner and the picture keys come from
 * MarketSecrets, not from that sequence.
 */
#include "service/SampleSkins.h"

#include <array>
#include <random>
#include <span>

#include "platform/texture/PngCodec.h"
#include "service/MarketSecrets.h"
#include "service/SampleSkinPainter.h"
#include "templates/SkinTemplateShade.h"

using SkinTemplateShade::Rgb;

namespace {

// The kinds of clothes a category's characters wear, and their names.
struct CategoryStyle {
    std::int64_t categoryId;
    int size;
    std::vector<SampleTop> tops;
    std::vector<SampleHeadwear> headwear;
    std::vector<SampleBottom> bottoms;
    std::vector<const char*> names;
};

const std::vector<CategoryStyle>& styles() {
    using T = SampleTop;
    using H = SampleHeadwear;
    using B = SampleBottom;
    // Each name yields one skin, so the length of a row's name list is also its number of skins.
    // The SQLite store ties category ids to its categories table by a foreign key, so a row with
    // an unknown id makes the insert fail there.
    static const std::vector<CategoryStyle> kStyles{
        {2,
         64,
         {T::Jacket, T::Hoodie, T::Tee},
         {H::Hood, H::Cap, H::None},
         {B::Trousers, B::Shorts},
         {"Forest Ranger", "Desert Nomad", "Sky Pirate", "Cave Explorer", "River Guide", "Mountain Scout",
          "Treasure Hunter", "Jungle Trekker", "Arctic Voyager"}},
        {3,
         64,
         {T::Tee, T::Hoodie, T::Suit, T::Jacket},
         {H::None, H::Cap},
         {B::Trousers, B::Shorts, B::Skirt},
         {"Skater Kid", "Office Day", "Summer Tee", "Rainy Hoodie", "Barista", "Weekend Gamer", "Gym Buddy",
          "Cozy Knit", "Street Artist"}},
        {4,
         64,
         {T::Robe, T::Armour},
         {H::Crown, H::Helmet, H::Hood, H::None},
         {B::Trousers, B::Skirt},
         {"Frost Mage", "Royal Knight", "Forest Elf", "Fire Wizard", "Moon Priestess", "Dwarf Smith",
          "Shadow Rogue", "Dragon Tamer", "Elder Druid"}},
        {5,
         64,
         {T::Armour, T::Suit, T::Jacket},
         {H::Visor, H::Helmet, H::None},
         {B::Trousers},
         {"Star Pilot", "Cyber Runner", "Mech Engineer", "Space Marine", "Neon Hacker", "Orbit Medic",
          "Android Unit", "Galaxy Scout", "Moon Miner"}},
        {6,
         128,
         {T::Armour, T::Robe, T::Jacket},
         {H::Helmet, H::Crown, H::Hood, H::Visor, H::None},
         {B::Trousers, B::Skirt},
         {"Crimson Guardian", "Storm Knight", "Golden Archer", "Night Ranger", "Ocean Warden",
          "Ember Paladin", "Silver Fox", "Iron Sentinel", "Jade Monk", "Thunder Queen", "Solar Captain",
          "Frost Warden"}},
        {7,
         128,
         {T::Tee, T::Hoodie, T::Jacket, T::Suit},
         {H::None, H::Cap, H::Hood},
         {B::Trousers, B::Shorts, B::Skirt},
         {"Denim Days", "Pastel Dream", "City Runner", "Autumn Coat", "Neon Nights", "Vintage Vibes",
          "Sunset Stroll", "Mint Chill", "Velvet Evening", "Urban Explorer", "Beach Day", "Winter Scarf"}},
    };
    return kStyles;
}

// A draw picks a colour by its position, so adding, removing or moving an entry in these palettes
// changes the sample looks.
constexpr std::array<std::uint32_t, 6> kSkins{0xF1C7A1, 0xE0AC84, 0xC68642, 0x9C6444, 0x6B4430, 0xFFDBC2};
constexpr std::array<std::uint32_t, 8> kHair{0x2B1B12, 0x5A3825, 0xC9A15A, 0xB5462E,
                                             0xDADADA, 0x3C5BBF, 0xE07AB5, 0x1E1E24};
constexpr std::array<std::uint32_t, 5> kEyes{0x2F7A72, 0x3B5BA5, 0x5A3B22, 0x4D7A2F, 0x7A3B8E};
constexpr std::array<std::uint32_t, 18> kCloth{0x3C8D5B, 0xC44536, 0x2F5DA8, 0xE0A33A, 0x7B4A8E, 0x40608F,
                                               0xEEE6D3, 0x2B2B33, 0x9A6440, 0x58B5B0, 0xF26D5B, 0xB0B7C0,
                                               0x6E8B3D, 0xF4D35E, 0x8C2F39, 0x1F7A8C, 0xD98BBF, 0x4A4E69};

// A plain remainder gives the same index with every standard library, which
// std::uniform_int_distribution does not promise.
template <typename T, std::size_t N>
T pick(std::mt19937& random, const std::array<T, N>& choices) {
    return choices[random() % N];
}

// The list must not be empty, because a remainder by zero is undefined. That is why each style
// names at least one top, headwear and bottom.
template <typename T>
T pick(std::mt19937& random, const std::vector<T>& choices) {
    return choices[random() % choices.size()];
}

// Each statement takes at most one number from the shared generator, so the order of the
// statements is the order of the draws. Adding or dropping a draw also shifts the looks and
// counters of the samples that follow.
SampleLook lookFor(const CategoryStyle& style, std::mt19937& random, int index) {
    SampleLook look;
    // The index runs on across the categories: the first style has nine names, so the second
    // starts at index 9 with isSteve false.
    look.isSteve = index % 2 == 0;
    look.size = style.size;
    look.skin = Rgb(pick(random, kSkins));
    look.hair = Rgb(pick(random, kHair));
    look.eyes = Rgb(pick(random, kEyes));
    look.top = Rgb(pick(random, kCloth));
    look.accent = Rgb(pick(random, kCloth));
    look.bottom = Rgb(pick(random, kCloth));
    look.shoes = Rgb(pick(random, kCloth));
    look.headwear = Rgb(pick(random, kCloth));
    look.hairStyle = static_cast<SampleHair>(random() % 5);
    look.headwearStyle = pick(random, style.headwear);
    look.topStyle = pick(random, style.tops);
    look.bottomStyle = pick(random, style.bottoms);
    look.emblem = static_cast<SampleEmblem>(random() % 4);
    // The && skips the draw when isSteve is false, so a look with an even index uses 14 numbers
    // and one with an odd index 13.
    look.beard = look.isSteve && random() % 4 == 0;
    look.seed = index * 7;
    return look;
}

}  // namespace

std::vector<SampleSkins::Sample> SampleSkins::Catalog() {
    std::vector<Sample> samples;
    std::mt19937 random(20240611);
    int index = 0;
    for (const CategoryStyle& style : styles()) {
        for (const char* name : style.names) {
            Sample s;
            s.name = name;
            s.categoryId = style.categoryId;
            s.look = lookFor(style, random, index++);
            // The age is 2 to 4321 whole hours, about 180 days at most.
            s.ageSeconds = 3600 * static_cast<std::int64_t>(2 + random() % (24 * 180));
            s.downloads = static_cast<int>(12 + random() % 3000);
            // 3000 downloads divided by 6 give 500, which is capped at 150; 12 downloads divided
            // by 17 give 0 likes.
            s.likes = std::min(150, s.downloads / static_cast<int>(6 + random() % 12));
            s.dislikes = static_cast<int>(random() % 12);
            s.favourites = s.likes / static_cast<int>(2 + random() % 3);
            samples.push_back(std::move(s));
        }
    }
    return samples;
}

int SampleSkins::Seed(MarketStore& store, std::int64_t now) {
    const std::vector<Sample> samples = Catalog();
    // The sample skins belong to an identity nobody holds, so nobody can change them.
    const std::string owner = MarketSecrets::Hash(MarketSecrets::NewToken());
    std::vector<NewSkin> skins;
    for (const Sample& s : samples) {
        NewSkin skin;
        skin.ownerHash = owner;
        skin.categoryId = s.categoryId;
        skin.name = s.name;
        skin.description = "Description";
        skin.isPublic = true;
        skin.sex = s.look.isSteve ? 1 : 2;
        skin.size = s.look.size;
        skin.uploadedAt = now - s.ageSeconds;
        skin.downloads = s.downloads;
        skin.pictureKey = MarketSecrets::NewToken();
        skin.png = PngCodec::Encode(*SampleSkinPainter::Paint(s.look)).bytes;
        skin.etag = MarketSecrets::EntityTag(skin.png);
        skins.push_back(std::move(skin));
    }
    const std::vector<std::int64_t> ids = store.AddSkins(skins);
    // The counters come from reactions of made-up identities, as real ones would.
    std::vector<IdentityReport> reports;
    // Relies on AddSkins returning the ids in the order of its input, so that ids[i] belongs to
    // samples[i].
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        // The largest count is enough people, since one person can give all three reactions. With
        // 10 likes, 3 dislikes and 4 favourites, persons 0 to 9 like, 7 to 9 dislike and 0 to 3
        // collect.
        const int people = std::max({s.likes, s.dislikes, s.favourites});
        for (int person = 0; person < people; ++person) {
            ReactionReport r;
            r.skinId = ids[i];
            r.like = person < s.likes ? 1 : 0;
            // The dislikes and collections come from the far end, so some people do both.
            r.dislike = person >= people - s.dislikes ? 1 : 0;
            r.favourite = person < s.favourites ? 1 : 0;
            // The space between the two numbers keeps the identities apart: skin 1 with person 12
            // and skin 11 with person 2 hash different texts.
            reports.push_back(
                {MarketSecrets::Hash("sample " + std::to_string(i) + " " + std::to_string(person)), r});
        }
    }
    store.ApplyReports(reports);
    return static_cast<int>(ids.size());
}
