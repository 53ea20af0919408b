/*
 * Start swaps the array's initial values for random unit directions, and Update ages, renews and
 * uploads the whole array, so the shader gets all five elements at once.
 */
#include "src/fx/effects/array_mat_test.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/render/renderer.h"

KR_COMPONENT(Array_Mat_Test);

namespace {

// A unit direction with x drawn from `minX` to 0.5, y from 0 to 0.5 and z from -0.5 to 0.5, in w.
engine::Vector4 Direction(float minX, float w) {
    // The ranges apply before normalization, so a component can end above 0.5: a draw of (0.3,
    // 0.4, 0) has length 0.5 and becomes (0.6, 0.8, 0).
    const engine::Vector3 drawn = engine::Vector3{engine::Random::Range(minX, 0.5f), engine::Random::Range(0.0f, 0.5f),
                                                  engine::Random::Range(-0.5f, 0.5f)}
                                      .normalized();
    return engine::Vector4{drawn.x, drawn.y, drawn.z, w};
}

}  // namespace

void Array_Mat_Test::Start() {
    renderer = GetComponent<render::Renderer>();
    for (size_t i = 0; i < array.size(); ++i) array[i] = Direction(0.0f, static_cast<float>(i) / 5.0f);
}

void Array_Mat_Test::Update() {
    const float grow = 2.0f * engine::Time::deltaTime();
    for (engine::Vector4& element : array) {
        element.w += grow;
        // Renewal drops the overshoot: an age of 0.98 in a 0.02 s frame becomes 1.02 and restarts
        // at exactly 0.
        if (element.w > 1.0f) element = Direction(-0.5f, 0.0f);
    }
    if (!renderer) return;
    if (const render::MaterialPtr material = renderer->material()) material->SetVectorArray("_Array", array);
}
