/*
 * Builds particle templates from JSON made in memory, so the tests need no asset files, and puts
 * the pool component on a new object.
 */
#include "tests/fx/effects/effects_fixture.h"

#include "platform/engine/game_object.h"

namespace kr_test {

EffectPoolDispatcher* EffectsTest::MakeEffectPool() {
    return engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
}

std::shared_ptr<engine::ObjectTemplate> EffectsTest::EffectTemplate(const char* name, float duration, bool withMover) {
    Json components = Json::array();
    // With `loop` false the system ends by itself, which is what lets a pooled instance come free.
    components.push_back({{"type", "ParticleSystem"},
                          {"fields", {{"duration", duration}, {"loop", false}, {"startLifetime", 0.1}}}});
    if (withMover) components.push_back({{"type", "EffectMover"}});
    return std::make_shared<engine::ObjectTemplate>(Json{{"name", name}, {"components", components}}, "test");
}

}  // namespace kr_test
