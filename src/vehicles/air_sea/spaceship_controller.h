// `SpaceshipController`: the spaceship of the space title. Its speed follows the throttle like the
// aircraft's; every physics step the owner's body flies along its nose, yaw and pitch follow one
// torque strength (damped when the stick is released) and the model banks with the side input.
// Within a third of a second after a contact, pitch input nudges the ship along its own vertical. It
// never levels by itself: the HUD's stabiliser starts `Stabilization`, which removes the roll only.
// Owned by its object; main thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/air_sea/flight_controller.h"

namespace render {
class LensFlare;
class ParticleSystem;
}  // namespace render

class SpaceshipController : public FlightController {
public:
    static constexpr float COLLISION_RESOLVE_TIME = 0.33f;
    // Share of the speed used for the nudge.
    static constexpr float COLLISION_RESOLVE_ACCELERATION = 0.2f;
    static constexpr float FIXED_ENGINE_ALPHA = 50.0f / 255.0f;
    static constexpr float SPAWN_EFFECT_ALPHA = 0.7f;
    static constexpr float SPEED_EFFECT_ALPHA = 27.0f / 255.0f;
    static constexpr float SPAWN_LENS_BRIGHTNESS = 0.5f;
    static constexpr float SPAWN_EFFECT_TIME = 1.2f;
    static constexpr float SPAWN_EFFECT_FADE_OUT_TIME = 0.2f;
    static constexpr float SPEED_RATIO = 2.0f;
    static constexpr float ODOMETER_RATIO = 0.04f;

    // Template settings.
    float maxInclineAngle = 70.0f;
    float inclineSmooth = 0.03f;
    // Yaw and pitch torque per unit of input.
    float torqueAcceleration = 2.0f;
    float torqueBrake = 0.1f;
    EffectPoolDispatcher::TemplatePtr sparksEffectPrefab;
    std::vector<engine::Ref<render::ParticleSystem>> trailEffects;
    engine::Ref<engine::GameObject> speedEffect;
    engine::Ref<render::LensFlare> spawnLens;
    engine::Ref<engine::GameObject> spawnEffect;

    bool isStabilizing = false;
    // The graphics level the effects follow: the engine's on an owned ship, 1 on a copy.
    int qualityLevel = 0;
    // Engine time of the last physics step spent in contact; none before the first.
    float lastCollisionTime = -COLLISION_RESOLVE_TIME;

    float OdometerRatioLegacy() const override { return ODOMETER_RATIO; }
    float SpeedRatioLegacy() const override { return SPEED_RATIO; }
    float MaxAimDistance() const override { return 1000.0f; }
    bool FireButtonPressed() override { return PrimaryOrDecoyPressed(); }
    // The base's `shotPoint`, else "Turret/ShotPoint", else "ShotPoint".
    engine::Transform* ShotPoint() const override;
    engine::Transform* CannonEnd() const override;
    engine::Vector3 GetConsumableInstantiatePosition(std::string_view templateName) override;
    // The ship's sound controller plays the engine.
    void SetEngineNoise(float /*t*/) override {}
    void UpdateBotPrefabs() override {}

    void MovePlayer() override;
    // Turns the body level about its nose a frame's share at a time; a second start while it runs
    // ends at once.
    engine::Routine Stabilization();
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;

    // Jets, glows and trails by speed and graphics level (spaceship_controller_effects.cpp).
    void DrawEngineJets();
    // The speed effect's alpha by the speed share, while the speed changes.
    void CheckSpeedEffect(float accelerationValue);
    // The particle groups under "Effects" and the speed and spawn effects, switched by level.
    void CollectEffects();

protected:
    void OnTankRespawned(EventId id, EventInfo* info) override;
    void Update() override;
    void FixedUpdate() override { MovePlayer(); }
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionStay(const physics::Collision& collision) override;

private:
    using Systems = std::vector<engine::Ref<render::ParticleSystem>>;
    // The systems under `parent`'s child `name`, logged when it is missing.
    Systems Group(engine::Transform* parent, std::string_view name) const;
    static void SetEffectsAlpha(const Systems& systems, float alpha);
    void DrawEngineJet(const Systems& systems, float min, float max, float minAlpha, float maxAlpha,
                       bool disableForLowSpeed) const;
    engine::Routine SpawnEffectAppearing();

    mutable engine::Ref<engine::Transform> cannonEnd;
    engine::Ref<engine::Transform> landminePoint;
    Systems speedEffects, spawnEffects, engines, glows, trails;
    std::optional<engine::RoutineHandle> spawnEffectRoutine;
};
