#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/MarketStore.h"
#include "service/SampleLook.h"

// The sample skins that make a fresh market look alive: about sixty characters drawn by the
// project's own painters, spread over every category with plausible names, ages and counters.
// Everything comes from a fixed sequence, so every machine gets the same market.
class SampleSkins {
public:
    SampleSkins() = delete;

    struct Sample {
        std::string name;
        std::int64_t categoryId = 0;
        SampleLook look;
        std::int64_t ageSeconds = 0;  // how long before the seeding it was "uploaded"
        int downloads = 0, likes = 0, dislikes = 0, favourites = 0;
    };

    static std::vector<Sample> Catalog();
    // Stores every sample with its picture and counters (the reactions of made-up identities that
    // no client holds); returns how many were added.
    static int Seed(MarketStore& store, std::int64_t now);
};
