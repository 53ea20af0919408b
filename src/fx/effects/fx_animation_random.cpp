/*
 * Each component does its work once at start or on enabling and has no per-frame update. A missing
 * animation or animator is passed over silently.
 */
#include "src/fx/effects/fx_animation_random.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"

KR_COMPONENT(FX_AnimationRandom);
KR_COMPONENT(FX_AnimatorRandom);
KR_COMPONENT(FX_AnimatorSwitcher, KR_FIELD(objAnimator), KR_FIELD(animatorParametr));

void FX_AnimationRandom::Start() {
    anim = GetComponent<engine::Animation>();
    if (!anim) return;
    // Each state draws its own time within its own length, so the states of one object are out of
    // step with each other too.
    for (const auto& state : anim->states()) state->SetTime(engine::Random::Range(0.0f, state->length()));
}

void FX_AnimatorRandom::Start() {
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>()) {
        animator->Update(engine::Random::Range(0.0f, 1.0f));
    }
}

void FX_AnimatorSwitcher::OnEnable() {
    if (objAnimator) objAnimator->SetBool(animatorParametr, true);
}

// From here on, later enablings use the animator found on this object.
void FX_AnimatorSwitcher::Start() { objAnimator = GetComponent<engine::Animator>(); }
