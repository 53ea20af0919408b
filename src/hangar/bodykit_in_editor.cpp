/*
 * Registers the two authoring components with the engine and converts their record to and from
 * JSON. Writing and reading are separate lists of the same keys, so a new field has to be added to
 * both, and to the registration if the engine is to know it. The pattern component adds registered
 * fields but inherits the JSON methods, so its own fields are not part of the JSON.
 */
#include "src/hangar/bodykit_in_editor.h"

#include <cctype>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/core/json_prefs.h"

// The engine knows the fields by their C++ names, while the JSON says "hidden" and "vip" for
// isHidden and isVip.
KR_COMPONENT(BodykitInEditor, KR_FIELD(id), KR_FIELD(isHidden), KR_FIELD(isVip), KR_FIELD(availabilityLevel),
             KR_FIELD(position), KR_FIELD(lifetime), KR_FIELD(damageGain), KR_FIELD(rocketDamageGain),
             KR_FIELD(speedGain), KR_FIELD(armorGain), KR_FIELD(rofGain), KR_FIELD(ircmRofGain));
KR_DERIVED_COMPONENT(PatternInEditor, BodykitInEditor, KR_FIELD(scale), KR_FIELD(maskPropertyKey));

Json BodykitInEditor::ToDictionary() const {
    // Starts as an array so that a record without prices writes an empty list rather than null.
    Json prices = Json::array();
    for (const ProfileInfo::Price& price : pricesToGroups) prices.push_back(price.ToDictionary());
    return Json{{"id", id},
                {"hidden", isHidden},
                {"vip", isVip},
                {"availabilityLevel", availabilityLevel},
                {"position", position},
                {"lifetime", lifetime},
                {"damageGain", damageGain},
                {"rocketDamageGain", rocketDamageGain},
                {"armorGain", armorGain},
                {"rofGain", rofGain},
                {"ircmRofGain", ircmRofGain},
                {"speedGain", speedGain},
                {"pricesToGroups", std::move(prices)}};
}

void BodykitInEditor::LoadFromDictionary(const Json& dict) {
    const JsonPrefs prefs(&dict);
    id = prefs.ValueInt("id", 0);
    isHidden = prefs.ValueBool("hidden", false);
    isVip = prefs.ValueBool("vip", false);
    availabilityLevel = prefs.ValueInt("availabilityLevel", 0);
    position = prefs.ValueInt("position", 0);
    lifetime = prefs.ValueDouble("lifetime", 0.0);
    damageGain = prefs.ValueFloat("damageGain", 0.0f);
    rocketDamageGain = prefs.ValueFloat("rocketDamageGain", 0.0f);
    armorGain = prefs.ValueFloat("armorGain", 0.0f);
    rofGain = prefs.ValueFloat("rofGain", 0.0f);
    ircmRofGain = prefs.ValueFloat("ircmRofGain", 0.0f);
    speedGain = prefs.ValueFloat("speedGain", 0.0f);
    // Cleared first, so loading twice does not append and a missing list leaves no prices. The
    // order read is kept, because the index stands for the vehicle group.
    pricesToGroups.clear();
    if (const Json* prices = prefs.ValueObjectList("pricesToGroups", nullptr); prices != nullptr && prices->is_array()) {
        for (const Json& price : *prices) pricesToGroups.push_back(ProfileInfo::Price::FromDictionary(&price));
    }
}

std::int32_t PatternInEditor::ParsedId() const {
    const std::string& name = gameObject()->name();
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // Nine digits always fit 32 bits, while a longer run could make stoi throw. "Pattern_042"
    // gives 42; of "1234567890" the first nine digits are kept, giving 123456789.
    const std::string digits = name.substr(start).substr(0, 9);
    return digits.empty() ? 0 : std::stoi(digits);
}
