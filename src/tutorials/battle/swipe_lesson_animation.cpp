/*
 * Loops a swipe hint as one coroutine that moves through fixed stages: arrows in, hand in, circle
 * in, swipe, circle out, hand out. `Play` and `Stop` own that coroutine through `animationRoutine`
 * and switch the wrapper object with it, and a tutorial skip acts as `Stop`. The fades and the
 * movement advance by a fixed step per frame, so their duration follows the frame rate, while the
 * pauses between stages are in seconds.
 */
#include "src/tutorials/battle/swipe_lesson_animation.h"

#include "platform/engine/color.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"

namespace tutorials {

namespace {

constexpr float kPause = 0.5f;

// A missing sprite reads as opaque, so the fade-in loops do not wait for it.
float Alpha(const engine::Ref<ui::BaseSprite>& sprite) { return sprite ? sprite->color().a : 1.0f; }

// Covers a share of the remaining gap on each call, so alpha nears `to` without landing on it,
// which is why the loops test against `THRESHOLD`. With a factor of 0.1 from 0 it goes 0.1, 0.19,
// 0.271 and passes 0.99 after 44 frames.
void LerpAlpha(const engine::Ref<ui::BaseSprite>& sprite, float to, float factor) {
    if (!sprite) return;
    engine::Color color = sprite->color();
    color.a = engine::Mathf::Lerp(color.a, to, factor);
    sprite->SetColor(color);
}

}  // namespace

void SwipeLessonAnimation::Awake() {
    Dispatcher::Subscribe(EventId::BattleTutorialSkipping, {this, &SwipeLessonAnimation::OnBattleTutorialSkipping},
                          Dispatcher::NORMAL_PRIORITY);
}

void SwipeLessonAnimation::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::BattleTutorialSkipping, {this, &SwipeLessonAnimation::OnBattleTutorialSkipping});
}

void SwipeLessonAnimation::OnBattleTutorialSkipping(EventId, EventInfo*) { Stop(); }

void SwipeLessonAnimation::Play() {
    if (wrapper) wrapper->SetActive(true);
    // Ends a running loop first, or two loops would move the same sprites.
    if (animationRoutine) StopRoutine(animationRoutine);
    animationRoutine = StartRoutine(Animation());
}

void SwipeLessonAnimation::Stop() {
    if (animationRoutine) StopRoutine(animationRoutine);
    // Clearing the handle makes `Playing` return false.
    animationRoutine = {};
    if (wrapper) wrapper->SetActive(false);
}

engine::Routine SwipeLessonAnimation::Animation() {
    const float hand = fadingSpeed * handFadingRatio;
    const float circle = fadingSpeed * circleFadingRatio;
    while (true) {
        // Only the left arrow's alpha is tested and the right one follows it. The arrows are not
        // faded out below, so later rounds pass straight through here.
        while (Alpha(sprArrowLeft) < THRESHOLD) {
            LerpAlpha(sprArrowLeft, 1.0f, fadingSpeed);
            LerpAlpha(sprArrowRight, 1.0f, fadingSpeed);
            co_yield engine::EndOfFrame{};
        }
        co_yield engine::WaitSeconds{kPause};
        while (Alpha(sprHand) < THRESHOLD) {
            LerpAlpha(sprHand, 1.0f, hand);
            co_yield engine::EndOfFrame{};
        }
        co_yield engine::WaitSeconds{kPause};
        while (Alpha(sprCircle) < THRESHOLD) {
            LerpAlpha(sprCircle, 1.0f, circle);
            co_yield engine::EndOfFrame{};
        }
        co_yield engine::WaitSeconds{kPause};
        if (handWrapper) {
            // The target is relative to where the hand stands: 400 units at the default 1.25 a
            // frame take 320 frames.
            const float target = handWrapper->localPosition().x + HAND_MOVE_LENGTH;
            while (handWrapper && handWrapper->localPosition().x < target) {
                handWrapper->SetLocalPosition(handWrapper->localPosition() + engine::Vector3::right() * moveSpeed);
                co_yield engine::EndOfFrame{};
            }
        }
        co_yield engine::WaitSeconds{kPause};
        while (Alpha(sprCircle) > 1.0f - THRESHOLD) {
            LerpAlpha(sprCircle, 0.0f, circle);
            co_yield engine::EndOfFrame{};
        }
        while (Alpha(sprHand) > 1.0f - THRESHOLD) {
            LerpAlpha(sprHand, 0.0f, hand);
            co_yield engine::EndOfFrame{};
        }
        // The hand returns to its origin only after it has faded, so the jump back is not seen.
        if (handWrapper) handWrapper->SetLocalPosition(engine::Vector3::zero());
    }
}

}  // namespace tutorials

using SwipeLessonAnimation = tutorials::SwipeLessonAnimation;
KR_COMPONENT(SwipeLessonAnimation, KR_FIELD(sprArrowLeft), KR_FIELD(sprArrowRight), KR_FIELD(sprHand),
             KR_FIELD(sprCircle), KR_FIELD(handWrapper), KR_FIELD(wrapper), KR_FIELD(fadingSpeed),
             KR_FIELD(handFadingRatio), KR_FIELD(circleFadingRatio), KR_FIELD(moveSpeed));
