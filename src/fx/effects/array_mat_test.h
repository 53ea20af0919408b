// `Array_Mat_Test`: five directions for a shader's vector array "_Array", each with an age in w
// that grows by 2 a second; past 1 an element gets a fresh random direction and starts again at 0.
// The ages start staggered a fifth apart, so the elements renew in turn. Set on its renderer's
// material every frame. A component; main thread only.
#pragma once

#include <array>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector4.h"

namespace render {
class Renderer;
}

class Array_Mat_Test : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<render::Renderer> renderer;
    std::array<engine::Vector4, 5> array{engine::Vector4{0.5f, 0.0f, 0.0f, 0.0f}, engine::Vector4{0.0f, 0.5f, 0.0f, 0.0f},
                                         engine::Vector4{0.0f, 0.5f, 0.0f, 0.0f}, engine::Vector4{0.0f, 0.5f, 0.0f, 0.0f},
                                         engine::Vector4{0.0f, 0.5f, 0.0f, 0.0f}};
};
