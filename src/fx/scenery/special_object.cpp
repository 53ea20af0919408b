/*
 * Decides from a record's data whether its object is wanted and which transform it hangs from.
 * Both choices switch on an enum, and the code after each switch handles numbers outside it.
 */
#include "src/fx/scenery/special_object.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/data/game_data.h"

KR_RECORD(SpecialObject, KR_FIELD(includeVehiclePrefabName), KR_FIELD(bundleName), KR_FIELD(parentType),
          KR_FIELD(activationType), KR_FIELD(activationKey));

bool SpecialObject::IsEnabled() const {
    // No default label: a stored number that matches no enumerator, such as 7, drops out of the
    // switch to the error below. `activationKey` matters only for OfferCheckboxes.
    switch (activationType) {
        case ActivationType::AlwaysActive:
            return true;
        case ActivationType::OfferCheckboxes:
            return CheckOfferCheckboxes(activationKey);
    }
    engine::Debug::LogError(fmt::format("Unknown activation type '{0}'! Disabling '{1}'.",
                                        static_cast<std::int32_t>(activationType), bundleName));
    return false;
}

bool SpecialObject::CheckOfferCheckboxes(const std::string& key) {
    // Uses find because operator[] would insert the missing key into the shared flags.
    const auto found = GameData::offerCheckboxes.find(key);
    return found != GameData::offerCheckboxes.end() && found->second;
}

engine::Transform* SpecialObject::GetParent(engine::Transform* root, engine::Transform* body,
                                            engine::Transform* turret) const {
    // Hands back the caller's own pointer unchecked, so a null turret comes back as null.
    switch (parentType) {
        case ParentType::Turret:
            return turret;
        case ParentType::Body:
            return body;
        case ParentType::Root:
            return root;
    }
    engine::Debug::LogError(fmt::format("Unknown parent type '{0}'! Root chosen.", static_cast<std::int32_t>(parentType)));
    return root;
}
