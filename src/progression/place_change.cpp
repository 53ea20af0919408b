/*
 * Animates a climb by moving the own row up through the list past its neighbours. Setup records
 * the final layout as slots, then rearranges the page's rows to the order before the climb. Show
 * grows the row, listens for its contacts and moves it back to its recorded slot, while OnOvertake
 * shifts each row it touches one slot down and swaps the place numbers. Setup must succeed before
 * Show, since the slots and the own index come from it.
 */
#include "src/progression/place_change.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/transform_extensions.h"
#include "src/progression/scores_item.h"
#include "src/progression/scores_item_collision.h"
#include "src/progression/scores_page.h"

namespace Kroval::Scores::Animation {

KR_DERIVED_COMPONENT(PlaceChange, ScoresAnimation, KR_FIELD(placeChangeAnimationDuration), KR_FIELD(scaleUpDuration),
                     KR_FIELD(scaleDownDuration));

// The pointer is to the page's own list, so reordering through it changes the page itself.
std::vector<engine::Ref<ScoresItem>>* PlaceChange::PageItemsList() const {
    return scoresPage ? &scoresPage->PageItems() : nullptr;
}

bool PlaceChange::Setup(ui::ScrollableArea* area, ScoresPage* page, const LeaderboardDelta& change, ScoresItem* row) {
    ScoresAnimation::Setup(area, page, change, row);
    // Drops a subscription left by a Show that did not reach its end, before the new row is used.
    Detach();
    // Without a contact no overtaking could be noticed, so this returns before the rows are
    // touched.
    if (row->CollisionHandler() == nullptr) {
        engine::Debug::LogError("PlaceChange.Setup(), scoresPage.ScoresItemPrefab.collisionHandler == null");
        return false;
    }
    Trace("PlaceChange.Setup(), scoresItemToMove.name: " + row->gameObject()->name());
    std::vector<engine::Ref<ScoresItem>>& rows = page->PageItems();
    for (const engine::Ref<ScoresItem>& item : rows) {
        if (!item) continue;
        // Contacts must be active for the overtakes to be reported; the own one is switched off
        // again when Show ends.
        if (ScoresItemCollision* contact = item->CollisionHandler()) contact->gameObject()->SetActive(true);
        const engine::Transform* tr = item->transform();
        // Slots are recorded before any row moves, so they hold the layout that the climb has to
        // end in.
        initTransforms.push_back({tr->localPosition(), tr->localScale(), tr->localEulerAngles().z, item->ScrollPosition()});
    }
    // The search relies on the row still showing its new place, which is overwritten further down.
    // Without a match the index equals the row count and nothing is moved.
    const auto own = std::find_if(rows.begin(), rows.end(),
                                  [&](const engine::Ref<ScoresItem>& item) { return item && item->Place() == row->Place(); });
    scoresItemToMovePosition = static_cast<std::int32_t>(own - rows.begin());
    const std::size_t p = static_cast<std::size_t>(scoresItemToMovePosition);
    const std::size_t count = rows.size();
    // A fall counts as 0, which makes the move below a no-op.
    const std::size_t n = static_cast<std::size_t>(std::max(change.PlaceDelta(), 0));
    if (p < count) {
        // With 8 rows and the own row in slot 2, a climb of 3 starts it in slot 5; a climb of 9
        // would need slot 11 and starts in the last one, 7.
        if (p + n < count) MoveScoreItem(p, p + n);
        else if (p != count - 1) MoveScoreItem(p, count - 1);
    }
    // This has to follow the move, which lowered the own row's place along with the others.
    row->SetPlace(change.oldLeaderboardItem.place);
    SetScore(*row, change.oldLeaderboardItem.score);
    TransformExtensions::AddToSortingOrderRecursively(row->transform(), 10, true, true, false);
    // Read after the move, the scroll position is that of the starting slot, so the view opens on
    // the old place.
    if (area != nullptr) area->SetValue(row->ScrollPosition());
    return true;
}

// Expects `to` below `from` in the list, as Setup calls it. Moving slot 2 to 5 with places 3, 4,
// 5, 6 leaves 4, 5, 6, 3, and lowering each gives 3, 4, 5, 2; Setup then replaces the 2 with the
// old place 6.
void PlaceChange::MoveScoreItem(std::size_t from, std::size_t to) {
    std::vector<engine::Ref<ScoresItem>>* list = PageItemsList();
    if (list == nullptr || from >= list->size() || to >= list->size() || from == to) return;
    engine::Ref<ScoresItem> moved = (*list)[from];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(to), moved);
    // The row that held slot `to` before the move now sits just above it.
    const std::size_t above = to > from ? to - 1 : to + 1;
    if (moved && (*list)[above]) moved->SetScrollPosition((*list)[above]->ScrollPosition());
    for (std::size_t k = std::min(from, to); k <= std::max(from, to); ++k) {
        ScoresItem* item = (*list)[k].Get();
        if (item == nullptr) continue;
        item->SetPlace(item->Place() - 1);
        // Rows take the recorded position of their new index, so the screen matches the reordered
        // list.
        if (k < initTransforms.size()) item->transform()->SetLocalPosition(initTransforms[k].pos);
    }
}

engine::Routine PlaceChange::ScaleUp(float duration) {
    co_yield ScoresAnimation::ScaleUp(duration);
    if (!scoresItemToMove) co_return;
    if (ScoresItemCollision* contact = scoresItemToMove->CollisionHandler()) {
        const engine::Vector3 scale = contact->transform()->localScale();
        // Dividing by the multiplier offsets the row's growth for the contact: with a multiplier
        // of 2 a local scale of 1 becomes 0.5.
        contact->transform()->SetLocalScale(scale / scaleMultiplier);
    }
}

// Moves position, scroll and score together on one eased time. The place number is left out,
// because it changes with each overtake.
engine::Routine PlaceChange::ChangePlace(float duration) {
    if (!scoresItemToMove || !scrollableArea || !delta) co_return;
    const std::size_t p = static_cast<std::size_t>(scoresItemToMovePosition);
    if (p >= initTransforms.size()) co_return;
    // Slot p is where the own row stood before Setup moved it, hence its final spot; the copy
    // stays valid across the suspended frames.
    const InitTransform target = initTransforms[p];
    const engine::Vector3 start = scoresItemToMove->transform()->localPosition();
    const float startScroll = scoresItemToMove->ScrollPosition();
    const std::int32_t oldScore = delta->oldLeaderboardItem.score;
    const std::int32_t newScore = delta->newLeaderboardItem.score;
    float t = 0.0f;
    while (t < duration) {
        if (!scoresItemToMove || !scrollableArea) co_return;
        const float s = SmoothStep(t, duration);
        scoresItemToMove->transform()->SetLocalPosition(start + (target.pos - start) * s);
        scrollableArea->SetValue(startScroll + (target.scrollPosition - startScroll) * s);
        SetScore(*scoresItemToMove, Between(oldScore, newScore, s));
        co_yield engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends before showing its last step, so the exact new score is set here.
    if (scoresItemToMove) SetScore(*scoresItemToMove, newScore);
}

void PlaceChange::OnOvertake(ScoresItemCollision* other) {
    std::vector<engine::Ref<ScoresItem>>* list = PageItemsList();
    if (list == nullptr || !scoresItemToMove) return;
    for (std::size_t k = 0; k < list->size(); ++k) {
        ScoresItem* overtaken = (*list)[k].Get();
        // The touched row is recognised by its contact object.
        if (overtaken == nullptr || overtaken->CollisionHandler() != other) continue;
        if (k + 1 < initTransforms.size()) {
            // The list is not reordered during the climb, so a row at index k gives way to slot k
            // + 1. In the example above, rows 2, 3 and 4 end in slots 3, 4 and 5, leaving 2 free
            // for the own row.
            const InitTransform& slot = initTransforms[k + 1];
            StartRoutine(coTweenTransformTo(overtaken->transform(), 0.3f, slot.pos, slot.scale, slot.angle));
        }
        // The order matters: the own row takes the place before it is raised. Own 6 passing 5
        // leaves own 5 and the other 6.
        scoresItemToMove->SetPlace(overtaken->Place());
        overtaken->SetPlace(overtaken->Place() + 1);
        return;
    }
}

void PlaceChange::Detach() {
    // Removal names the same object and method pair that Show added; with nothing attached this
    // does nothing.
    if (ScoresItemCollision* contact = m_attached.Get()) contact->CollisionEnter.Remove({this, &PlaceChange::OnOvertake});
    m_attached = nullptr;
}

engine::Routine PlaceChange::Show() {
    isAnimating = true;
    Trace("PlaceChange.Show()");
    co_yield ScaleUp(scaleUpDuration);
    // Subscribing after the growth keeps contacts entered while growing from counting as
    // overtakes.
    if (scoresItemToMove && scoresItemToMove->CollisionHandler() != nullptr) {
        m_attached = scoresItemToMove->CollisionHandler();
        m_attached->CollisionEnter.Add({this, &PlaceChange::OnOvertake});
    }
    co_yield ChangePlace(placeChangeAnimationDuration);
    co_yield ShrinkBack(scaleDownDuration);
    Detach();
    if (scoresItemToMove && delta) {
        // Sets the final place outright, so it is right even if the overtakes counted do not add
        // up to the whole climb, as when the start was cut to the last slot.
        scoresItemToMove->SetPlace(delta->newLeaderboardItem.place);
        if (ScoresItemCollision* contact = scoresItemToMove->CollisionHandler()) contact->gameObject()->SetActive(false);
    }
    isAnimating = false;
}

// Destruction can come before Show reaches its own Detach, and the contact would then keep a
// handler to a dead component.
void PlaceChange::OnDestroy() { Detach(); }

}  // namespace Kroval::Scores::Animation
