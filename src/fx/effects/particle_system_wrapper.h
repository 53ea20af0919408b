// `ParticleSystemWrapper`: one handle on a particle system and the active systems below it, each
// with the start colour it had when the wrapper woke, so a whole effect is tinted or faded at once
// (tank fire and smoke, the map's water trail). The list is fixed when it wakes; systems added
// later are not reached. A component owned by its object; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"

namespace render {
class ParticleSystem;
}

class ParticleSystemWrapper : public engine::Behaviour {
public:
    struct ParticleSystemChild {
        engine::Ref<render::ParticleSystem> ParticleSystem;
        engine::Color InitialColor;
    };

    // Each child keeps its colour, with its initial alpha times `value`.
    void SetChildrenAlpha(float value);
    void SetChildrenColor(engine::Color color);

    void Awake() override;

    std::vector<ParticleSystemChild> children;
};
