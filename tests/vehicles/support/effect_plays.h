// Effects that show how often they were played: a looping particle effect keeps its pooled
// instance busy, so every show takes an instance of its own. For vehicle tests; main thread only.
#pragma once

#include <memory>

namespace engine {
class ObjectTemplate;
}

namespace kr_test {

std::shared_ptr<engine::ObjectTemplate> LoopingEffect();
// The pooled effects playing now.
int EffectsPlaying();

}  // namespace kr_test
