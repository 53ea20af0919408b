// `PlaceChange`: the climb shown as a journey: the own row starts in its old slot with its old
// place and score, grows, travels up to its new slot while the list follows it and its score
// counts, and each row it overtakes steps one slot down and hands over its place; then it shrinks
// back and shows its new place. A component of the climb window; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "src/progression/scores_animation.h"

class ScoresItemCollision;

namespace Kroval::Scores::Animation {

class PlaceChange : public ScoresAnimation {
public:
    // Set in the template, in seconds.
    float placeChangeAnimationDuration = 3.0f;
    float scaleUpDuration = 1.0f;
    float scaleDownDuration = 0.3f;

    // Slot of the own row's new place.
    std::int32_t scoresItemToMovePosition = 0;

    // Refuses a row without a contact area.
    bool Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row) override;
    engine::Routine Show() override;

    // Moves the row at list position `from` to `to` (below it); the rows between move up a slot
    // and a place.
    void MoveScoreItem(std::size_t from, std::size_t to);
    // The growth, then the contact area back to its size before it.
    engine::Routine ScaleUp(float duration);
    engine::Routine ChangePlace(float duration);

    void OnDestroy() override;

private:
    std::vector<engine::Ref<ScoresItem>>* PageItemsList() const;
    void OnOvertake(ScoresItemCollision* other);
    void Detach();

    engine::Ref<ScoresItemCollision> m_attached;
};

}  // namespace Kroval::Scores::Animation
