// `ShieldEffect`: the particle look of a vehicle's shield, on the vehicle's shield object: a running
// effect and an ending effect on every qualifying mesh of the vehicle, built once and kept for the
// vehicle's later shields; the ending effect is timed to finish when the shield's time is up.
// `ShieldEffectYVH` (title Yorvath) and `ShieldEffectVY` (title Vyndral) differ in the meshes they
// skip, the effects' scale and when they build. Driven by the bodykit controller; main thread only.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace engine {
class ObjectTemplate;
}
namespace render {
class ParticleSystem;
}

class ShieldEffect : public engine::Behaviour {
public:
    using Effects = std::vector<engine::Ref<render::ParticleSystem>>;

    virtual void Play() = 0;
    void SetEndEffectDelay(float duration);
    void PlayEndEffect();
    void SetActive(bool value);
    void OnDisable() override { SetActive(false); }

    // Builds `list` from `original` on the vehicle's meshes; nothing when it holds effects already.
    void SetEffects(Effects& list, const std::shared_ptr<engine::ObjectTemplate>& original);
    // A reduced level-of-detail copy (a name ending in a number above 0) is skipped.
    static bool CheckLODLevel(std::string_view meshName);
    // A part whose lower-case name holds one of the kind's excluded words is skipped.
    bool CheckParts(std::string_view meshName) const;

    bool IsActive() const { return isActive; }
    const Effects& StartEffects() const { return startEffects; }
    const Effects& EndEffects() const { return endEffects; }

    std::shared_ptr<engine::ObjectTemplate> startEffectPrefab;
    std::shared_ptr<engine::ObjectTemplate> endEffectPrefab;

protected:
    virtual std::span<const std::string_view> ExcludedParts() const = 0;
    // Each effect takes the vehicle root's local scale, else a unit scale.
    virtual bool ScalesWithVehicle() const = 0;
    void BuildBoth();

    Effects startEffects;
    Effects endEffects;
    bool isActive = false;
};

class ShieldEffectYVH : public ShieldEffect {
public:
    void Play() override;

protected:
    std::span<const std::string_view> ExcludedParts() const override;
    bool ScalesWithVehicle() const override { return false; }
};

class ShieldEffectVY : public ShieldEffect {
public:
    // Builds the effects ahead of `Play`.
    void InitEffects() { BuildBoth(); }
    void Play() override { SetActive(true); }

protected:
    std::span<const std::string_view> ExcludedParts() const override;
    bool ScalesWithVehicle() const override { return true; }
};
