/*
 * Runs a per-frame alpha ramp over the listed sprites, turning at either limit, until the tween is
 * stopped. The alphas recorded at initialisation are matched to the sprites by index when the
 * initial state is put back, so reordering the list afterwards would give sprites each other's
 * alpha.
 */
#include "src/gui/widgets/tween_alpha.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "src/core/sprite_base_sprite_extensions.h"

KR_DERIVED_COMPONENT(TweenAlpha, TweenBase, KR_FIELD(minAlpha), KR_FIELD(maxAlpha), KR_FIELD(objectsToAnimate),
                     KR_FIELD(alphaInSecond));

namespace {

void LogEmpty(std::size_t index) { engine::Debug::LogError(fmt::format("objectsToAnimate[{0}] is null", index)); }

}  // namespace

void TweenAlpha::OnInit() {
    // Empty entries keep 1.0 as a filler so that the indices stay equal to those of the sprite
    // list.
    objectsInitialAlpha.assign(objectsToAnimate.size(), 1.0f);
    for (std::size_t i = 0; i < objectsToAnimate.size(); ++i) {
        if (objectsToAnimate[i]) {
            objectsInitialAlpha[i] = objectsToAnimate[i]->color().a;
        } else {
            LogEmpty(i);
        }
    }
}

void TweenAlpha::OnSetToInitialState() {
    for (std::size_t i = 0; i < objectsToAnimate.size(); ++i) {
        if (!objectsToAnimate[i]) {
            LogEmpty(i);
            continue;
        }
        // A sprite appended after initialisation has no recorded alpha and is left as it is.
        if (i < objectsInitialAlpha.size()) spriteBaseSpriteExtensions::SetAlpha(*objectsToAnimate[i], objectsInitialAlpha[i]);
    }
}

bool TweenAlpha::IsParametersValid() {
    return minAlpha >= 0.0f && maxAlpha <= 1.0f && minAlpha < maxAlpha && !objectsToAnimate.empty();
}

void TweenAlpha::SetAlpha(float value) {
    for (const engine::Ref<ui::BaseSprite>& sprite : objectsToAnimate) {
        if (sprite) spriteBaseSpriteExtensions::SetAlpha(*sprite, value);
    }
}

engine::Routine TweenAlpha::Animate() {
    direction = true;
    tweenInProgress = true;
    curAlpha = minAlpha;
    SetAlpha(minAlpha);
    while (true) {
        if (!tweenInProgress) {
            if (setToInitialStateAtStop) OnSetToInitialState();
            tweenInProgress = false;
            co_return;
        }
        // Reaching a limit takes a frame of its own, which only clamps and turns. From 0 to 1 at 1
        // per second with frames of 0.25 s, alpha runs 0.25, 0.5, 0.75, 1.0, 1.0, 0.75.
        if (direction) {
            if (curAlpha >= maxAlpha) {
                curAlpha = maxAlpha;
                direction = false;
            } else {
                curAlpha += engine::Time::deltaTime() * alphaInSecond;
            }
        } else if (curAlpha <= minAlpha) {
            curAlpha = minAlpha;
            direction = true;
        } else {
            curAlpha -= engine::Time::deltaTime() * alphaInSecond;
        }
        SetAlpha(curAlpha);
        co_yield engine::NextFrame{};
    }
}
