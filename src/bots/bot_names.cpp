/*
 * Builds the list of bot names, either from parsed data or from numbered placeholders, and hands
 * them out one at a time. The order of `names` is the only state: a request turns the list by one
 * place, so the name just tried sits at the back and comes up last next time. The uniqueness test
 * looks at the battle's vehicles at the moment of the call, so a name that was passed over can be
 * given later.
 */
#include "src/bots/bot_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/battle_state/battle_state.h"
#include "src/core/misc_tools.h"
#include "src/core/text_lookup.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

constexpr std::int32_t kTutorialBotCount = 4;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Two ASCII letters, in lower case; anything else is "xx".
std::string CountryCode(const std::string& code) {
    // The length is tested first, so an empty or one-letter code never reaches the index reads.
    if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return "xx";
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

BotNames::BotNames(const JsonPrefs& prefs) {
    const Json* bots = prefs.Value("bots");
    if (bots == nullptr || !bots->is_object()) {
        engine::Debug::LogError("There is no 'bots' section in parsed data");
        return;
    }
    const auto list = bots->find("names");
    if (list == bots->end()) {
        engine::Debug::LogError("There is no 'names' section in parsed data");
        return;
    }
    if (!list->is_array()) {
        engine::Debug::LogError("Invalid bot names format!");
        return;
    }
    for (const Json& element : *list) {
        // The cap counts accepted names, so overlong ones skipped below do not use up places.
        if (names.size() == kMaxNames) break;
        // For an element that is no object both iterators become `end()`, and the test below stops
        // at `is_object()` before either is dereferenced.
        const auto name = element.is_object() ? element.find("name") : element.end();
        const auto country = element.is_object() ? element.find("countryCode") : element.end();
        if (!element.is_object() || name == element.end() || country == element.end() || !name->is_string() ||
            !country->is_string()) {
            engine::Debug::LogError("Error while parsing separate bot name");
            return;
        }
        const std::string& text = name->get_ref<const std::string&>();
        if (text.size() > kMaxNameBytes) continue;
        names.emplace_back(text, CountryCode(country->get_ref<const std::string&>()));
    }
    // Shuffles from the back: with i = 3 the draw is 0, 1 or 2 and index 2 is swapped with it,
    // then i = 2 settles index 1. Lists of zero or one name skip the loop.
    for (std::size_t i = names.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(i)));
        std::swap(names[i - 1], names[j]);
    }
}

BotNames BotNames::GetDummyNames() {
    const std::int32_t count = ProfileInfo::IsBattleTutorial() ? kTutorialBotCount : GameData::maxPlayers;
    const std::string text = TextLookup::GetText("tutorialBotName");
    std::vector<BotName> list;
    for (std::int32_t k = 1; k <= count; ++k) list.emplace_back(fmt::format("{0} {1}", text, k), "xx");
    return BotNames(std::move(list));
}

std::optional<BotName> BotNames::GetName(bool uniqueForBattle) {
    // From [A, B, C] a plain request gives A and leaves [B, C, A]. If A is in the battle and
    // uniqueness is asked for, B is given and [C, A, B] is left. An empty list never enters the
    // loop, so `begin() + 1` stays valid.
    for (std::size_t tried = 0; tried < names.size(); ++tried) {
        std::rotate(names.begin(), names.begin() + 1, names.end());
        const BotName& name = names.back();
        if (!uniqueForBattle || CheckBotNameForUnique(name.Name)) return name;
    }
    return std::nullopt;
}

bool BotNames::CheckBotNameForUnique(const std::string& botName) {
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        // Entries without a vehicle or without its data carry no name and cannot block one.
        if (vehicle != nullptr && vehicle->data != nullptr && vehicle->data->playerName == botName) return false;
    }
    return true;
}
