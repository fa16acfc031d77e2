#pragma once

#include <cstdint>

#include "platform/math/Color.h"

// How one sample character looks: its model, size, colours and the kind of each piece of clothing.
enum class SampleHair { Short, Long, Spiky, Bald, Bun };
enum class SampleHeadwear { None, Cap, Hood, Helmet, Crown, Visor };
enum class SampleTop { Tee, Jacket, Hoodie, Suit, Robe, Armour };
enum class SampleBottom { Trousers, Shorts, Skirt };
enum class SampleEmblem { None, Stripe, Diamond, Dots };

struct SampleLook {
    bool isSteve = true;
    int size = 64;
    Color32 skin, hair, eyes, top, accent, bottom, shoes, headwear;
    SampleHair hairStyle = SampleHair::Short;
    SampleHeadwear headwearStyle = SampleHeadwear::None;
    SampleTop topStyle = SampleTop::Tee;
    SampleBottom bottomStyle = SampleBottom::Trousers;
    SampleEmblem emblem = SampleEmblem::None;
    bool beard = false;
    int seed = 0;  // the grain of fabric and hair
};
