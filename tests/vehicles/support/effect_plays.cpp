/*
 * Builds a minimal template whose one component is a particle system, and counts the busy
 * instances among the direct children of the effect pool's parent. A test has the template shown
 * and then reads the count.
 */
#include "tests/vehicles/support/effect_plays.h"

#include "platform/engine/json.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/effect_pool_dispatcher.h"

namespace kr_test {

std::shared_ptr<engine::ObjectTemplate> LoopingEffect() {
    return std::make_shared<engine::ObjectTemplate>(
        Json{{"name", "Looping"}, {"components", Json::array({{{"type", "ParticleSystem"}}})}}, "test");
}

int EffectsPlaying() {
    engine::Transform* effects = EffectPoolDispatcher::GetEffectsParent();
    int playing = 0;
    for (int i = 0; i < effects->childCount(); ++i) {
        const auto* system = effects->GetChild(i)->gameObject()->GetComponent<render::ParticleSystem>();
        // The condition adds 1 or 0; a child without a particle system adds 0.
        playing += system != nullptr && system->isPlaying();
    }
    return playing;
}

}  // namespace kr_test
