// `KR::Models::WeeklyAward`: one award of the weekly tournament, for a place on a leaderboard area:
// the amount (`Award`) while the leagues are off, the amounts per league (`LeagueAwardDict`) while
// they are on. `KR::Models::WeeklyAwardsArea` names the areas. Plain values; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/json.h"
#include "src/core/enum_names.h"
#include "src/data/league.h"
#include "src/data/price.h"

namespace KR::Models {

enum class WeeklyAwardsArea : std::int32_t { World = 0, Country = 1, Region = 2, Clans = 3 };
KR_ENUM_NAMES(WeeklyAwardsArea, World, Country, Region, Clans)

// "world", "country", ... as the JSON keys name the areas.
std::string AreaKey(WeeklyAwardsArea area);
// "World", "Country", ...: the first letter capital, as the localization keys have it.
std::string AreaTitle(std::string_view key);

class WeeklyAward {
public:
    using LeaguePrices = std::vector<std::pair<League, ProfileInfo::Price>>;

    // Reads the award of `area` from its object; throws std::invalid_argument
    // ("Cannot be zero or negative!") for a place below 1, and for a mistyped currency.
    WeeklyAward(WeeklyAwardsArea area, const Json& object);

    WeeklyAwardsArea Area() const { return area; }
    std::int32_t Place() const { return place; }
    const std::string& AreaName() const { return areaName; }
    const std::optional<ProfileInfo::Price>& Award() const { return award; }
    // In the order read, one price a league; none while the leagues are off or without "prices".
    const std::optional<LeaguePrices>& LeagueAwardDict() const { return leagueAwardDict; }
    // The league's price, or none.
    std::optional<ProfileInfo::Price> LeaguePrice(League league) const;

private:
    WeeklyAwardsArea area;
    std::int32_t place = 0;
    std::string areaName;
    std::optional<ProfileInfo::Price> award;
    std::optional<LeaguePrices> leagueAwardDict;
};

// The awards of every area key present in `areas` ("world", "country", "region", "clans" in that
// order), each item of its list read as an award. An item that fails to read (no object, a place
// below 1) is skipped with one error line; the rest are kept.
std::vector<WeeklyAward> ReadWeeklyAwards(const Json& areas);

}  // namespace KR::Models
