#include "src/battle/match_maker.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/debug.h"
#include "src/data/options_sections.h"

void MatchMaker::SetMatchmakerRules(const Json* rules) {
    if (rules == nullptr || !rules->is_array()) {
        engine::Debug::LogError("No matchmaker rules loaded!");
        return;
    }
    std::vector<MatchmakerRule> loaded;
    loaded.reserve(rules->size());
    for (const Json& element : *rules) {
        if (!element.is_object()) throw std::runtime_error("Matchmaker rules: an element is no object");
        loaded.push_back(MatchmakerRule::FromDictionary(element));
    }
    matchmakerRules = std::move(loaded);
}

void MatchMaker::RegisterOptionsReaders() {
    OptionsSections::Register("MatchmakerSettings/rules",
                              [](const Json& rules) { SetMatchmakerRules(rules.is_array() ? &rules : nullptr); });
    OptionsSections::Register("MatchmakerSettings/specialCountries", [](const Json& countries) {
        SetSpecialCountries(countries.get<std::set<std::string>>());
    });
}

void MatchMaker::SetSpecialCountries(std::optional<std::set<std::string>> countries) {
    if (countries) specialCountries = std::move(*countries);
}
