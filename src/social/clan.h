// `KR::Models::Clan`: a clan as the game server lists it: the profile's clan record (what tells
// two clans apart) plus the player's rank there, which takes no part in equality. Read from
// server JSON by `Create`, where a missing or mistyped key gives its default. A plain value;
// main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "src/core/enum_names.h"
#include "src/data/clan.h"

class JsonPrefs;

namespace KR::Models {

class Clan : public ::Clan {
public:
    enum class Rank : std::int32_t { None = 0, Commander = 1, Fighter = 2 };
    KR_ENUM_NAMES_IN_CLASS(Rank, None, Commander, Fighter)

    Rank playerRank = Rank::None;

    // The keys "id", "name", "slogan", "image", "place", "score", "membersCount", "league",
    // "lastLeague" (numbers) and "rank" (a value name in any letter case).
    static Clan Create(const JsonPrefs& prefs);
    // The record as a JSON text.
    std::string ToString() const;

    // The rank takes no part.
    bool operator==(const Clan& other) const { return static_cast<const ::Clan&>(*this) == other; }
};

}  // namespace KR::Models
