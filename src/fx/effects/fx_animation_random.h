// Components that keep copies of one animated object out of step, at no running cost:
// `FX_AnimationRandom` starts every clip of its object's animation at a random time,
// `FX_AnimatorRandom` advances the animator on its object or a child by up to a second, and
// `FX_AnimatorSwitcher` sets an animator's bool parameter each time it is enabled. Components;
// main thread only.
#pragma once

#include <string>

#include "platform/engine/animation.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class FX_AnimationRandom : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Ref<engine::Animation> anim;
};

class FX_AnimatorRandom : public engine::Behaviour {
public:
    void Start() override;
};

class FX_AnimatorSwitcher : public engine::Behaviour {
public:
    // The first enabling comes before the start and uses the animator set on the component.
    void OnEnable() override;
    void Start() override;

    engine::Ref<engine::Animator> objAnimator;
    std::string animatorParametr;
};
