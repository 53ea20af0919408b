// `Centerer`: moves a set of mesh renderers together so that the centre of their joint bounds lies
// on the centerer's own position. Runs only when asked. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace render {
class MeshRenderer;
}

class Centerer : public engine::Behaviour {
public:
    std::vector<engine::Ref<render::MeshRenderer>> renderers;
    // The last computed centre.
    engine::Vector3 center;

    // The centre of the renderers' joint box in x and y, at the centerer's own z; the origin without renderers.
    void CalcCenter();
    void AlignObjects();
};
