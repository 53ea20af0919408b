// `Array_Particle_Collision`: hit ripples on a surface from the particles that strike it, as
// `ParticleHitRipples` takes them, handed every frame to its renderer's material as the vector
// array "_Array" for the surface's shader. A component; main thread only.
#pragma once

#include "src/fx/effects/particle_hit_ripples.h"

class Array_Particle_Collision : public ParticleHitRipples {
public:
    void Update() override;
};
