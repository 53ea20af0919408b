/*
 * Animates a climb without moving the row: Setup puts the old place back on it, then Show runs the
 * scroll, the counting and the shrinking in turn. Growth, score and place run as three parallel
 * routines that report their end through flags, and Show waits for all of them. The routines check
 * their references again after each frame and end early when the row is gone.
 */
#include "src/progression/numbers_transition.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/transform_extensions.h"
#include "src/progression/scores_item.h"

namespace Kroval::Scores::Animation {

KR_DERIVED_COMPONENT(NumbersTransition, ScoresAnimation, KR_FIELD(scrollDuration),
                     KR_FIELD(transitionNumbersAnimationDuration));

bool NumbersTransition::Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row) {
    ScoresAnimation::Setup(area, page, change, row);
    Trace("NumbersTransition.Setup(): scoresPage.HighlightedItem.name: " + row->gameObject()->name());
    TransformExtensions::AddToSortingOrderRecursively(row->transform(), 10, true, true, false);
    if (area != nullptr) area->SetValue(0.0f);
    // The score keeps its new value until the counting begins.
    row->SetPlace(change.oldLeaderboardItem.place);
    return true;
}

// The target is the row's scroll position scaled by the eased time, so the motion starts from the
// value 0 that Setup gave the area.
engine::Routine NumbersTransition::MoveScroll(float duration) {
    float t = 0.0f;
    while (t < duration) {
        if (!scoresItemToMove || !scrollableArea) co_return;
        scrollableArea->SetValue(scoresItemToMove->ScrollPosition() * SmoothStep(t, duration));
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}

engine::Routine NumbersTransition::Count(std::int32_t from, std::int32_t to, float duration,
                                         void (*show)(ScoresItem&, std::int32_t)) {
    float t = 0.0f;
    while (t < duration) {
        // The row can disappear while the routine is suspended, so it is checked on each pass
        // before it is used.
        if (!scoresItemToMove) co_return;
        show(*scoresItemToMove, Between(from, to, SmoothStep(t, duration)));
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop leaves once t reaches the duration, without showing that last step; this puts the
    // exact end value on the row. A duration of 0 skips the loop and comes straight here.
    if (scoresItemToMove) show(*scoresItemToMove, to);
}

engine::Routine NumbersTransition::PlaceTransitioning(float duration) {
    if (!delta) co_return;
    co_yield Count(delta->oldLeaderboardItem.place, delta->newLeaderboardItem.place, duration,
                   [](ScoresItem& row, std::int32_t place) { row.SetPlace(place); });
}

engine::Routine NumbersTransition::ScoreTransitioning(float duration) {
    if (!delta) co_return;
    co_yield Count(delta->oldLeaderboardItem.score, delta->newLeaderboardItem.score, duration, &SetScore);
}

// The flag is a raw pointer into m_partsDone, so the component must outlive the routine. A part
// that returns early, for instance without a delta, still sets its flag, and the wait in Show
// ends.
engine::Routine NumbersTransition::Flagged(engine::Routine part, bool* done) {
    co_yield part;
    *done = true;
}

engine::Routine NumbersTransition::Show() {
    isAnimating = true;
    co_yield MoveScroll(scrollDuration);
    // Flags left set by an earlier run would let the wait below pass at once.
    m_partsDone.fill(false);
    // Started side by side rather than yielded in turn, the three parts share one span: 5 seconds
    // by default instead of 15.
    StartRoutine(Flagged(ScaleUp(transitionNumbersAnimationDuration), &m_partsDone[0]));
    StartRoutine(Flagged(ScoreTransitioning(transitionNumbersAnimationDuration), &m_partsDone[1]));
    StartRoutine(Flagged(PlaceTransitioning(transitionNumbersAnimationDuration), &m_partsDone[2]));
    while (!std::all_of(m_partsDone.begin(), m_partsDone.end(), [](bool done) { return done; })) co_yield engine::NextFrame{};
    // Shrinking begins only when growth and both counts have ended.
    co_yield ShrinkBack(0.3f);
    isAnimating = false;
}

}  // namespace Kroval::Scores::Animation
