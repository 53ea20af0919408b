/*
 * Supplies the shared steps from which a climb on the leaderboard is played: easing curves, a
 * transform tween, and the growth and shrinking of the own row. Setup stores the page, scroll
 * area, climb and row in fields, and the growth and shrink routines read them from there, so it
 * has to run first. The routines advance one frame per yield and test their references again after
 * waiting, because the window's objects can disappear in between.
 */
#include "src/progression/scores_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "src/progression/scores_animation_manager.h"
#include "src/progression/scores_item.h"
#include "src/progression/scores_page.h"

namespace Kroval::Scores::Animation {

KR_COMPONENT(ScoresAnimation, KR_FIELD(scaleMultiplier));

float ScoresAnimation::SmoothStep(float t, float duration) {
    // A duration of zero or less counts as finished, which also avoids the division. With t = 1
    // and duration = 4, a is 0.25 and the result 0.1875 - 0.03125 = 0.15625.
    const float a = std::clamp(duration > 0.0f ? t / duration : 1.0f, 0.0f, 1.0f);
    return 3.0f * a * a - 2.0f * a * a * a;
}

std::int32_t ScoresAnimation::Between(std::int32_t from, std::int32_t to, float s) {
    // From 10 to 7 at s = 0.5 gives 8.5, cut to 8.
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(from) + static_cast<float>(to - from) * s));
}

void ScoresAnimation::SetScore(ScoresItem& row, std::int32_t score) {
    if (auto* scored = dynamic_cast<ICanHazScore*>(&row)) scored->SetScore(score);
}

void ScoresAnimation::Trace(const std::string& line) const {
    if (ScoresAnimationManager::Dbg()) engine::Debug::LogError(line);
}

bool ScoresAnimation::Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row) {
    Trace("ScoresAnimation.Setup(), delta: " + change.ToString());
    scoresPage = page;
    scrollableArea = area;
    delta = change;
    scoresItemToMove = row;
    // Slots recorded for an earlier climb belong to another page and must not mix with the new
    // ones.
    initTransforms.clear();
    if (row->deltaParent) row->deltaParent->SetActive(true);
    if (row->lblDelta) row->lblDelta->SetText("+" + std::to_string(change.PlaceDelta()));
    return true;
}

engine::Routine ScoresAnimation::Show() { co_return; }

engine::Routine ScoresAnimation::coTweenTransformTo(engine::Ref<engine::Transform> tr, float time, engine::Vector3 targetPos,
                                                    engine::Vector3 targetScale, float targetAngle) {
    if (!tr) co_return;
    const engine::Vector3 startPos = tr->localPosition();
    const engine::Vector3 startScale = tr->localScale();
    const engine::Vector3 angles = tr->localEulerAngles();
    float t = 0.0f;
    while (t < time) {
        // A quarter sine wave starts fast and slows down: at half the time, e is sin(π/4), so
        // about 71% of the way is done.
        const float e = std::sin(std::clamp(t / time, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2.0f);
        tr->SetLocalPosition(startPos + (targetPos - startPos) * e);
        tr->SetLocalScale(startScale + (targetScale - startScale) * e);
        // A plain blend of the two numbers, not the shorter turn.
        tr->SetLocalEulerAngles({angles.x, angles.y, angles.z + (targetAngle - angles.z) * e});
        co_yield engine::NextFrame{};
        if (!tr) co_return;
        t += engine::Time::unscaledDeltaTime();
    }
    // The loop ends without drawing t = time, so the target is set here exactly; a time of zero
    // comes straight to this point.
    tr->SetLocalPosition(targetPos);
    tr->SetLocalScale(targetScale);
    tr->SetLocalEulerAngles({angles.x, angles.y, targetAngle});
}

engine::Routine ScoresAnimation::ScaleUp(float duration) {
    if (!scoresItemToMove || !scrollableArea || !scoresPage) co_return;
    engine::Transform* row = scoresItemToMove->transform();
    const float start = scrollableArea->ContentLength();
    // Only the extra height is added: a 100 high row with a multiplier of 1.2 lengthens the
    // content by 20.
    const float stop = start + scoresPage->ItemHeight() * (scaleMultiplier - 1.0f);
    const engine::Vector3 scale = row->localScale();
    // Started alongside, so the row's tween and the content growth below run in parallel.
    StartRoutine(coTweenTransformTo(row, duration, row->localPosition(),
                                    {scale.x * scaleMultiplier, scale.y * scaleMultiplier, scale.z}, row->localEulerAngles().z));
    float t = 0.0f;
    while (t < duration) {
        if (!scoresItemToMove || !scrollableArea) co_return;
        const float s = SmoothStep(t, duration);
        scrollableArea->SetContentLength(std::trunc(start + (stop - start) * s));
        scrollableArea->SetValue(scoresItemToMove->ScrollPosition());
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}

engine::Routine ScoresAnimation::ShrinkBack(float duration) {
    if (!scoresItemToMove) co_return;
    engine::Transform* row = scoresItemToMove->transform();
    // Divides the scale the row has now, so this must follow one finished growth; without it the
    // row would end smaller than it began.
    const engine::Vector3 scale = row->localScale();
    co_yield coTweenTransformTo(row, duration, row->localPosition(),
                                {scale.x / scaleMultiplier, scale.y / scaleMultiplier, scale.z}, row->localEulerAngles().z);
}

}  // namespace Kroval::Scores::Animation
