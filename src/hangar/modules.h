// `Modules`: the upgrade stages on a vehicle model. Each module type has up to five stage parts,
// found under the model by their names (`Module::Parse`); a part shows once the vehicle's level of
// its type reaches the stage's threshold. The parts are switched whenever the vehicle shown
// changes, its geometry loads, a module is delivered or the page "Armory" is left; while that page
// is shown the stage just reached is outlined and its outline pulses with `animation`. On a battle
// model it shows the own vehicle's stages when that vehicle joins. Handles `TankJoinedBattle`,
// `HangarVehicleGeometryLoaded`, `VehicleSelected`, `ModuleReceived` and the pager's page changes.
// A component of the model; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "src/core/event_id.h"
#include "src/data/records/module_type.h"

class EventInfo;
class VehicleController;

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

// One stage part of a model.
class Module {
public:
    static constexpr int VISUAL_MODULES_AMOUNT = 5;
    static constexpr float OUTLINE_WIDTH = 0.025f;
    static constexpr const char* OUTLINE_SHADER = "Mobile/Diffuse - ColoredMask AlphaMaskNoAlpha Outline";
    static inline const engine::Color OUTLINE_COLOR{0.92f, 0.54f, 0.16f, 1.0f};

    // A part named "<any>_<type word>_<any>_<stage letter>...": the type word is one of "armour",
    // "armor", "engine", "gun", "recharge", "shield" (else the type is None), the letter A is stage
    // 1. None for a name of fewer than four pieces.
    static std::optional<Module> Parse(engine::Transform* part);

    // The level from which the stage shows, by the installed vehicle's top level of the type.
    std::int32_t Level() const;
    // The player owns the vehicle and its level of the type reaches `Level`.
    bool CheckOwnship(std::int32_t vehicleId) const;
    void SetActive(bool active);
    void SetOutline(bool outlined);
    void SetOutlineAlpha(float alpha);

    ModuleType type = ModuleType::None;
    std::int32_t id = 0;
    engine::Ref<engine::GameObject> gameObject;
    render::MaterialPtr cachedDefaultMaterial;
    render::MaterialPtr cachedOutlineMaterial;
};

class Modules : public engine::Behaviour {
public:
    // Scene data: plays while "Armory" is shown; its state's time drives `outlineAlpha`.
    engine::Ref<engine::Animation> animation;
    float outlineAlpha = 1.0f;

    // The model's stage parts, in hierarchy order.
    std::vector<Module> modules;
    // Index into `modules` of the outlined part, -1 for none.
    int activeModule = -1;
    engine::Ref<VehicleController> vehicleController;

    // Shows each part exactly when its stage is reached on `vehicleId`.
    void ShowModules(std::int32_t vehicleId);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnVehicleShown(EventId id, EventInfo* info);
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnModuleReceived(EventId id, EventInfo* info);
    void OnPageChange(const std::string* previous, const std::string& current);
    bool IsPulsing() const;
};
