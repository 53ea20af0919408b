// `test_Shield_Hit_Collision`: hit ripples on a shield from the particles that strike it, as
// `ParticleHitRipples` takes them; each taken hit also copies `hitShield` there and plays its
// particles (the copies stay). The ripples reach no material. A component; main thread only.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"
#include "src/fx/effects/particle_hit_ripples.h"

class test_Shield_Hit_Collision : public ParticleHitRipples {
public:
    std::shared_ptr<engine::ObjectTemplate> hitShield;

protected:
    void OnRippleTaken(const render::ParticleCollisionEvent& event, engine::Quaternion facing) override;
};
