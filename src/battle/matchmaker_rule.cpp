/*
 * Turns one JSON rule into a plain value, with room level chances in single fields and bot weights
 * in a table by group distance, and formats the level chances for the log.
 */
#include "src/battle/matchmaker_rule.h"

#include <cctype>

#include <fmt/format.h>

#include "src/core/json_prefs.h"

MatchmakerRule MatchmakerRule::FromDictionary(const Json& dict) {
    // The reader is built on the address of `dict`, which stays alive throughout this call.
    const JsonPrefs reader(&dict);
    MatchmakerRule rule;
    rule.battlesLimit = reader.ValueInt("battlesLimit", 0);
    rule.beforeLastChance = reader.ValueInt("beforeLastRoomChance", 0);
    rule.lastChance = reader.ValueInt("lastRoomChance", 0);
    rule.normalChance = reader.ValueInt("normalRoomChance", 0);
    rule.nextChance = reader.ValueInt("nextRoomChance", 0);
    rule.afterNextChance = reader.ValueInt("afterNextRoomChance", 0);
    rule.botTypeChances = LoadBotTypeChances(reader);
    return rule;
}

std::map<std::int32_t, MatchmakerRule::BotWeights> MatchmakerRule::LoadBotTypeChances(const JsonPrefs& reader) {
    std::map<std::int32_t, BotWeights> chances;
    for (const auto& [distance, text] : botChanceKey) {
        // Indexing creates the entry even if no key is present, so a loaded rule has a table for
        // all five distances, with 0 for each missing weight.
        BotWeights& weights = chances[distance];
        for (const BotBehaviours behaviour : {BotBehaviours::Target, BotBehaviours::Fighter, BotBehaviours::Agressor}) {
            std::string name = EnumNames::Name(behaviour);
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            weights[behaviour] = reader.ValueInt(fmt::format("{0}Bot{1}", name, text), 0);
        }
    }
    return chances;
}

std::string MatchmakerRule::ToString() const {
    return fmt::format("battlesLimit={0}, beforeLast={1}, last={2}, normal={3}, next={4}, afterNext={5}", battlesLimit,
                       beforeLastChance, lastChance, normalChance, nextChance, afterNextChance);
}
