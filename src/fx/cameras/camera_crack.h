// `CameraCrack`: a cracked-glass overlay in front of the battle camera. It shows when a hit leaves
// the own vehicle below 40% of its health, fades out over a second when the health rises above
// that again, and is cleared at once at the death and on respawn. A component on the overlay's
// particle object; main thread only. Handles `TankDamageApplied`, `TankRespawned` and
// `TankHealthChanged` (3) for the own vehicle only.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/core/event_id.h"

class EventInfo;
namespace render {
class ParticleSystem;
class Renderer;
}  // namespace render

class CameraCrack : public engine::Behaviour {
public:
    static constexpr float HEALTH_RATIO_THRESHOLD = 0.4f;
    static constexpr float DISAPPEAING_SPEED = 1.0f;

    bool IsPlaying() const { return isPlaying; }
    bool IsDisappearingSmoothly() const { return isDisappearingSmoothly; }

    void Awake() override;
    void OnDestroy() override;

    void Play();
    void Disappear();
    void DisappearSmoothly();
    void StopDisappearing(std::optional<engine::RoutineHandle> fade);
    void StopSmoothDisappearing(std::optional<engine::RoutineHandle> fade);
    // Blends every tinted renderer from black (0) to the initial tint (1).
    void SetOpacity(float value);

private:
    void OnTankDamageApplied(EventId id, EventInfo* info);
    void OnTankRespawned(EventId id, EventInfo* info);
    void OnTankHealthChanged(EventId id, EventInfo* info);
    // The own vehicle's armour over its maximum, when the event names the own player.
    std::optional<float> OwnHealthRatio(std::optional<std::int32_t> named) const;
    engine::Routine Disappearing();
    void StopAndClear();

    engine::Ref<render::ParticleSystem> particleSystem;
    std::vector<engine::Ref<render::Renderer>> particleRenderers;
    bool isPlaying = false;
    bool isDisappearingSmoothly = false;
    std::optional<engine::RoutineHandle> disappearingRoutine;
    engine::Color initialColor{0.0f, 0.0f, 0.0f, 0.0f};
};
