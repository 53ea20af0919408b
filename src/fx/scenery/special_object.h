// `SpecialObject`: one extra object a vehicle carries: a template of the "specialobjects" bundle,
// where it hangs (root, body or turret) and whether it is always attached or only while a server
// offer flag is on. The vehicle's bodykit controller loads and attaches it. A plain record of
// `SpecialObjectsSettings`; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "src/core/enum_names.h"

namespace engine {
class Transform;
}

class SpecialObject {
public:
    static constexpr const char* SPECIAL_OBJECT_PREFIX = "SpecialObject_";

    enum class ParentType : std::int32_t { Root = 0, Body = 1, Turret = 2 };
    KR_ENUM_NAMES_IN_CLASS(ParentType, Root, Body, Turret)
    enum class ActivationType : std::int32_t { AlwaysActive = 0, OfferCheckboxes = 1 };
    KR_ENUM_NAMES_IN_CLASS(ActivationType, AlwaysActive, OfferCheckboxes)

    // An unknown activation type logs an error and counts as off.
    bool IsEnabled() const;
    // True only when the server's offer flags hold `key` set to true.
    static bool CheckOfferCheckboxes(const std::string& key);
    // An unknown parent type logs an error and gives the root.
    engine::Transform* GetParent(engine::Transform* root, engine::Transform* body, engine::Transform* turret) const;

    bool includeVehiclePrefabName = false;
    std::string bundleName;
    ParentType parentType = ParentType::Root;
    ActivationType activationType = ActivationType::AlwaysActive;
    std::string activationKey;
};
