// `Clan`: the player's clan as the profile holds it: what tells two clans apart (id, name, slogan,
// place, score, member count, image and both leagues). The clans pages fill it; the profile keeps
// a shared one. Plain values; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "src/data/league.h"

class Clan {
public:
    std::int32_t id = 0;
    std::string name;
    std::string slogan;
    std::int32_t place = 0;
    std::int32_t score = 0;
    std::int32_t membersCount = 0;
    std::string image;
    League league = League::None;
    League lastLeague = League::None;

    // True when `other` exists and holds the same values.
    bool Equals(const Clan* other) const { return other != nullptr && *this == *other; }
    bool operator==(const Clan&) const = default;
};
