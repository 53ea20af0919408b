// `ParticleSystemEvents`: announces its object's particle system through the one static `Started`
// event when the component starts (the scenery's thunder light flashes on it). A component;
// main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace render {
class ParticleSystem;
}

class ParticleSystemEvents : public engine::Behaviour {
public:
    inline static engine::Event<render::ParticleSystem*> Started;

    void Awake() override;
    void Start() override;

    engine::Ref<render::ParticleSystem> particleSystem;
};
