// `CrashingLamp`: the glow of a broken lamp fading by its curve from the moment it is enabled,
// through the alpha of its particle material's "_TintColor". A component; main thread only.
#pragma once

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"

namespace render {
class ParticleSystem;
class Renderer;
}  // namespace render

class CrashingLamp : public engine::Behaviour {
public:
    static constexpr const char* COLOR_PROPERTY_KEY = "_TintColor";

    void OnEnable() override;
    void Update() override;
    float TimeElapsed() const;

    engine::AnimationCurve alphaCurve;
    engine::Ref<render::ParticleSystem> particleSystem;
    engine::Ref<render::Renderer> renderer;
    engine::Color sourceColor;
    float startTime = 0.0f;
};
