/*
 * Turns the nesting inside out in one walk over league, span and area: rows found at gold → day →
 * world end up at day → world → leaderBoard → gold.
 */
#include "src/progression/scores_leagues_regroup.h"

#include <utility>

Json RegroupScoresByLeague(Json stats) {
    Json result = Json::object();
    if (!stats.is_object()) return result;
    for (auto& [league, spans] : stats.items()) {
        if (!spans.is_object()) continue;
        for (auto& [span, areas] : spans.items()) {
            if (!areas.is_object()) continue;
            for (auto& [area, leaf] : areas.items()) {
                if (!leaf.is_object()) continue;
                const auto rows = leaf.find("leaderBoard");
                if (rows == leaf.end() || !rows->is_array()) continue;
                // Entries are made only once a leaf has proved to hold a list, so a skipped leaf
                // leaves no empty span or area behind.
                Json& target = result[span];
                if (!target.is_object()) target = Json::object();
                Json& areaEntry = target[area];
                if (!areaEntry.is_object() || !areaEntry.contains("leaderBoard") || !areaEntry["leaderBoard"].is_object()) {
                    areaEntry = Json::object();
                    areaEntry["leaderBoard"] = Json::object();
                    const auto name = leaf.find("name");
                    if (name != leaf.end() && name->is_string()) areaEntry["name"] = *name;
                }
                // Keys are unique within each level of `stats`, so no league's rows overwrite
                // another's here.
                areaEntry["leaderBoard"][league] = std::move(*rows);
            }
        }
    }
    return result;
}
