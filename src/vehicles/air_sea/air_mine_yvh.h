// `AirMineYVH`: the look of the warplane title's floating air mine. Each time the mine is enabled
// it plays its animation's clips one after another, each queued once; every frame it rights itself
// toward world up at `STABILIZATION_SPEED`. Its damage and lifetime belong to the battle item that
// placed it. A component on the mine object; main thread only.
#pragma once

#include <vector>

#include "platform/engine/animation_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace engine {
class Animation;
}

class AirMineYVH : public engine::Behaviour {
public:
    static constexpr float STABILIZATION_SPEED = 1.0f;
    // Degrees of tilt below which the mine is left alone.
    static constexpr float UPRIGHT_TOLERANCE = 0.01f;

    void Awake() override;
    // Queues the animation's clips; the list is made afresh, so a reused mine plays each once.
    void OnEnable() override;
    void Update() override;

    const std::vector<engine::AnimationClipPtr>& Clips() const { return clips; }

private:
    std::vector<engine::AnimationClipPtr> clips;
    engine::Ref<engine::Animation> animation;
};
