// `NumbersTransition`: the climb shown in place, for an own row that is the last row of its list:
// the list scrolls from the top down to the row, then its place and score count from the old to
// the new values while it grows, and it shrinks back. A component of the climb window; main
// thread only.
#pragma once

#include <array>
#include <cstdint>

#include "src/progression/scores_animation.h"

namespace Kroval::Scores::Animation {

class NumbersTransition : public ScoresAnimation {
public:
    // Set in the template, in seconds.
    float scrollDuration = 2.0f;
    float transitionNumbersAnimationDuration = 5.0f;

    bool Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row) override;
    engine::Routine Show() override;

    engine::Routine MoveScroll(float duration);
    engine::Routine PlaceTransitioning(float duration);
    engine::Routine ScoreTransitioning(float duration);

private:
    // Shows `from` counting to `to` on the own row, ending on `to`.
    engine::Routine Count(std::int32_t from, std::int32_t to, float duration, void (*show)(ScoresItem&, std::int32_t));
    // Runs `part` and marks `done` when it ended.
    engine::Routine Flagged(engine::Routine part, bool* done);

    std::array<bool, 3> m_partsDone{};
};

}  // namespace Kroval::Scores::Animation
