// `BotName` and `BotNames`: the names and countries bots take, from the battle start answer or the
// placeholder list, handed out round-robin with names already in the battle passed over. Held by
// the battle's server object and the bot dispatcher; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/core/json_prefs.h"

class BotName {
public:
    BotName(std::string name, std::string country) : Name(std::move(name)), Country(std::move(country)) {}

    std::string Name;
    // Lower-case two-letter code; "xx" for none.
    std::string Country;
};

class BotNames {
public:
    // Server lists beyond these bounds are cut (names) or skipped (longer names).
    static constexpr std::size_t kMaxNames = 256;
    static constexpr std::size_t kMaxNameBytes = 64;

    BotNames() = default;
    // Reads "bots" / "names" and shuffles them; an element that does not read stops the reading
    // (logged), keeping the names before it unshuffled.
    explicit BotNames(const JsonPrefs& prefs);
    explicit BotNames(std::vector<BotName> list) : names(std::move(list)) {}

    // "<tutorialBotName> k" for k = 1..4 in the battle tutorial, else 1..`GameData::maxPlayers`.
    static BotNames GetDummyNames();
    // The next name, moved to the back; with `uniqueForBattle` names a vehicle of the battle carries
    // are passed over, and after one full pass there is none.
    std::optional<BotName> GetName(bool uniqueForBattle);
    // No vehicle of the battle carries `botName` as its player name.
    static bool CheckBotNameForUnique(const std::string& botName);

    std::vector<BotName> names;
};
