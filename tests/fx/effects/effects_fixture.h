// The scene the effect tests play in: the audio tests' scene (settings page, main camera, battle
// map) with helpers that make an effect pool and particle effect templates.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "tests/fx/audio/audio_fixture.h"

namespace kr_test {

class EffectsTest : public AudioTest {
protected:
    static EffectPoolDispatcher* MakeEffectPool();
    // A template whose particle system plays once for `duration` seconds and whose particles live
    // 0.1 s; with `withMover` it carries an `EffectMover`.
    static std::shared_ptr<engine::ObjectTemplate> EffectTemplate(const char* name, float duration,
                                                                  bool withMover = false);
};

}  // namespace kr_test
