// `MatchMaker`: the ordinary matchmaker, a new one for each map tile that asks. Its rules and
// special countries come with the server options (process-wide, through its options readers).
// Main thread only.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/matchmaker_rule.h"

class MatchMaker : public IMatchMaker {
public:
    // Null or no array: logs "No matchmaker rules loaded!" and keeps the rules. Otherwise one rule
    // per element in order; an element that is no object throws and the old rules stay.
    static void SetMatchmakerRules(const Json* rules);
    // The set replaces the old one; nothing keeps it.
    static void SetSpecialCountries(std::optional<std::set<std::string>> countries);
    // Reads "MatchmakerSettings/rules" and the checked "MatchmakerSettings/specialCountries" from
    // the server options from now on.
    static void RegisterOptionsReaders();

    // None until the server options are loaded.
    inline static std::optional<std::vector<MatchmakerRule>> matchmakerRules;
    // Lower-case country codes.
    inline static std::set<std::string> specialCountries;
};
