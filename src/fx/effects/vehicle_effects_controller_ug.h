// `VehicleEffectsControllerUG`: this title's tank effects: those of the Lokmara tanks, plus
// head-lamp light cones on dark maps, cut off and brightened where a probe ray meets an obstacle,
// and tail lamps that brighten while the tank brakes or reverses. The head lamps are decided once,
// at start. A component on the tank template; main thread only.
#pragma once

#include <array>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/fx/effects/vehicle_effects_controller_lk.h"

namespace render {
class Renderer;
}

class VehicleEffectsControllerUG : public VehicleEffectsControllerLK {
public:
    static constexpr float MIN_TAIL_ALPHA_MILTIPLIER = 0.2f;
    static constexpr float MAX_TAIL_ALPHA_MILTIPLIER = 1.0f;
    static constexpr float MIN_HEAD_ALPHA_MILTIPLIER = 1.0f;
    static constexpr float MAX_HEAD_ALPHA_MILTIPLIER = 2.5f;
    static constexpr float TAIL_ALPHA_SMOOTHING = 2.0f;
    static constexpr const char* COLOR_PROPERTY_KEY = "_TintColor";
    static constexpr float HEAD_LAMP_PROBE_LENGTH = 4.5f;

    void Start() override;
    void Update() override;

    engine::Ref<render::ParticleSystem> headlampVolumeLeft, headlampVolumeRight, headlampVolumeTurret;
    engine::Ref<render::ParticleSystem> tailLampsLeft, tailLampsRight;
    engine::Ref<render::Renderer> tailLampsRendererLeft, tailLampsRendererRight;
    bool headLampEnabled = false;
    float currentAlphaMultiplier = 0.0f;
    float lastAlphaKeyTimeLeft = 0.0f, lastAlphaKeyTimeRight = 0.0f, lastAlphaKeyTimeTurret = 0.0f;
    engine::Color tailLampSourceColor;
    engine::Color headLampStartSourceColor;

private:
    // Backwards throttle, or for a vehicle driven elsewhere its signed speed ratio, -1 to 1.
    float DriveValue() const;
    void UpdateTailLamps();
    void UpdateHeadLamp(render::ParticleSystem* cone, float& lastAlphaKeyTime);
};
