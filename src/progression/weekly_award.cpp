/*
 * Reads weekly awards from JSON, area by area, into plain values. The leagues switch decides at
 * reading time whether an award gets one price or a list of prices per league, so an award read
 * under one setting doesn't hold the other form. A constructor that throws costs only its own
 * item, since the list reader catches around each one.
 */
#include "src/progression/weekly_award.h"

#include <stdexcept>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "src/core/json_prefs.h"
#include "src/progression/leagues.h"

namespace KR::Models {

namespace {

// A number is cast directly; anything else is looked up as a name, and an unknown name gives None.
League WeeklyAwardReadLeague(const JsonPrefs& entry) {
    const Json* value = entry.Value("league");
    if (value != nullptr && value->is_number_integer()) return static_cast<League>(value->get<std::int32_t>());
    return EnumNames::FindName<League>(entry.ValueString("league"), true).value_or(League::None);
}

}  // namespace

std::string AreaKey(WeeklyAwardsArea area) { return engine::ToAsciiLower(EnumNames::Name(area)); }

std::string AreaTitle(std::string_view key) {
    std::string title = engine::ToAsciiLower(key);
    // "REGION" becomes "region" and then "Region"; an empty key has no first letter and stays
    // empty.
    if (!title.empty()) title[0] = engine::ToAsciiUpper(std::string_view(title).substr(0, 1))[0];
    return title;
}

WeeklyAward::WeeklyAward(WeeklyAwardsArea area, const Json& object) : area(area) {
    const JsonPrefs prefs(&object);
    place = prefs.ValueInt("place", 0);
    areaName = prefs.ValueString("name");
    if (!::Leagues::Enabled()) {
        award = prefs.ValuePrice<ProfileInfo::Price>("price");
    } else if (const Json* prices = prefs.Value("prices"); JsonPrefs::IsList(prices)) {
        for (const Json& item : *prices) {
            if (!item.is_object()) continue;
            const JsonPrefs entry(&item);
            const Json* price = entry.Value("price");
            if (price == nullptr) continue;
            // A price that isn't an object ends the list and keeps the leagues read so far,
            // whereas an entry without a price is only passed over.
            if (!price->is_object()) break;
            const League league = WeeklyAwardReadLeague(entry);
            if (!leagueAwardDict) leagueAwardDict.emplace();
            const ProfileInfo::Price read = ProfileInfo::Price::FromDictionary(price);
            bool replaced = false;
            // A repeated league takes the later price but keeps its first position, so the front
            // entry remains the first league read.
            for (auto& [known, value] : *leagueAwardDict) {
                if (known != league) continue;
                value = read;
                replaced = true;
            }
            if (!replaced) leagueAwardDict->emplace_back(league, read);
        }
    }
    // A missing place reads as 0 and so is refused too.
    if (place < 1) throw std::invalid_argument("Cannot be zero or negative!\nParameter name: place");
}

std::optional<ProfileInfo::Price> WeeklyAward::LeaguePrice(League league) const {
    if (!leagueAwardDict) return std::nullopt;
    for (const auto& [known, price] : *leagueAwardDict) {
        if (known == league) return price;
    }
    return std::nullopt;
}

std::vector<WeeklyAward> ReadWeeklyAwards(const Json& areas) {
    std::vector<WeeklyAward> awards;
    if (!areas.is_object()) return awards;
    // Walks the enum rather than the JSON, so the order of the awards doesn't depend on the order
    // of the keys.
    for (const auto& member : EnumNames::Members<WeeklyAwardsArea>()) {
        const auto list = areas.find(AreaKey(member.value));
        if (list == areas.end() || !list->is_array()) continue;
        for (const Json& item : *list) {
            try {
                if (!item.is_object()) throw std::invalid_argument("An award is not an object");
                awards.emplace_back(member.value, item);
            } catch (const std::exception& failure) {
                engine::Debug::LogError(std::string("Weekly award skipped: ") + failure.what());
            }
        }
    }
    return awards;
}

}  // namespace KR::Models
