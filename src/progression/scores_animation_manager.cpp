/*
 * Decides whether the player has climbed a leaderboard since the last snapshot and, if so, opens
 * the window for one climb. Two events report that the regional rows and the friends row are
 * ready; once both have come, the new places are compared with the static old ones, the snapshot
 * is renewed, and the first suitable climb is stored and its page enqueued. When that page is
 * activated, Init creates or reuses the window and Show fills and plays it. The comparison must
 * come before the renewal, or no climb would be found.
 */
#include "src/progression/scores_animation_manager.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/progression/leaderboard_rows.h"
#include "src/progression/scores_animation_controller.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_friends.h"
#include "src/progression/scores_item.h"
#include "src/progression/scores_page_players.h"
#include "src/progression/scores_row_records.h"
#include "src/startup/hangar_entry.h"

namespace Kroval::Scores::Animation {

KR_COMPONENT(ScoresAnimationManager, KR_FIELD(windowTemplate), KR_FIELD(windowsAnchorPoint), KR_FIELD(debug));

namespace {

constexpr const char* kFriendsArea = "friends";

LeaderboardItem ScoresAnimationManagerItemOf(const ScoresItem& row) {
    const auto* scored = dynamic_cast<const ICanHazScore*>(&row);
    // A row that has no score, or whose score is not set, is recorded with 0.
    return {row.Place(), scored != nullptr ? scored->Score().value_or(0) : 0};
}

// The manager classifies against the rows the box showed; a leaderboard without them has none.
const Json& RowsOf(const LeaderboardDelta& delta, const Json* stats, const Json* friendsRows) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const Json none = Json::array();
    const Json* rows = RowsOfLeaderboard(delta, stats, friendsRows).rows;
    return rows != nullptr ? *rows : none;
}

}  // namespace

void ScoresAnimationManager::Awake() {
    s_instance = this;
    Dispatcher::Subscribe(EventId::ScoresHighlightedItemsReady,
                          Dispatcher::EventSubscribeHandler(this, &ScoresAnimationManager::OnScoresHighlightedItemsReady),
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::FriendsScoresHighlightedItemsReady,
                          Dispatcher::EventSubscribeHandler(this, &ScoresAnimationManager::OnFriendsScoresHighlightedItemReady),
                          Dispatcher::NORMAL_PRIORITY);
}

void ScoresAnimationManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ScoresHighlightedItemsReady,
                            Dispatcher::EventSubscribeHandler(this, &ScoresAnimationManager::OnScoresHighlightedItemsReady));
    Dispatcher::Unsubscribe(EventId::FriendsScoresHighlightedItemsReady,
                            Dispatcher::EventSubscribeHandler(this, &ScoresAnimationManager::OnFriendsScoresHighlightedItemReady));
    // Cleared only by the current holder, so destroying an older manager does not drop a newer one
    // that has replaced it.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void ScoresAnimationManager::Trace(const std::string& line) const {
    if (debug) engine::Debug::LogError(line);
}

void ScoresAnimationManager::SaveOldLeaderboardItemByAreaByTime() {
    const ScoresController* box = ScoresController::Instance();
    if (box == nullptr) return;
    // Begins from an empty snapshot, so an area that no longer has an own row does not keep an
    // outdated place. Without a leaderboard box the function has already returned and the old
    // snapshot stays.
    s_oldItems = Snapshot{};
    for (const auto& [span, areas] : box->HighlightedItemByAreaByTime()) {
        for (const auto& [area, row] : areas) {
            if (!row) continue;
            const LeaderboardItem item = ScoresAnimationManagerItemOf(*row);
            (*s_oldItems)[span].insert_or_assign(area, item);
            Trace(fmt::format("oldLeaderboardItemByAreaByTime[\"{0}\"][\"{1}\"]: {2}", span, area, item.ToString()));
        }
    }
}

void ScoresAnimationManager::SaveOldFriendsLeaderboardItem() {
    const ScoresController* box = ScoresController::Instance();
    // Unlike the regional snapshot, the earlier friends place is kept when there is no own row
    // now.
    if (box == nullptr || !box->friendsScores || box->friendsScores->HighlightedItem() == nullptr) return;
    s_oldFriendsItem = ScoresAnimationManagerItemOf(*box->friendsScores->HighlightedItem());
    Trace("oldFriendsLeaderboardItem: " + s_oldFriendsItem->ToString());
}

void ScoresAnimationManager::SaveOldLeaderboardItems() {
    Trace("ScoresAnimationManager.SaveOldLeaderboardItems()");
    SaveOldLeaderboardItemByAreaByTime();
    SaveOldFriendsLeaderboardItem();
}

void ScoresAnimationManager::OnScoresHighlightedItemsReady(EventId, EventInfo*) {
    m_scoresHighlightedItemsReady = true;
    // On the first hangar entry there is nothing earlier to compare with, and once a climb has
    // been picked no second one is sought; in both cases the new rows only become the next
    // baseline.
    if (UpwardLink<HangarEntry>::Get().FirstEnter() || m_safeToSaveOldLeaderboardItems) {
        SaveOldLeaderboardItemByAreaByTime();
        return;
    }
    // The two events may come in either order; the check acts only when the second one has set its
    // flag.
    CheckBothReady();
}

void ScoresAnimationManager::OnFriendsScoresHighlightedItemReady(EventId, EventInfo*) {
    m_friendsScoresHighlightedItemReady = true;
    if (UpwardLink<HangarEntry>::Get().FirstEnter() || m_safeToSaveOldLeaderboardItems) {
        SaveOldFriendsLeaderboardItem();
        return;
    }
    CheckBothReady();
}

std::vector<LeaderboardDelta> ScoresAnimationManager::LeaderboardDeltas() const {
    std::vector<LeaderboardDelta> deltas;
    const ScoresController* box = ScoresController::Instance();
    if (box == nullptr || !s_oldItems) return deltas;
    for (const auto& [span, areas] : box->HighlightedItemByAreaByTime()) {
        const auto oldAreas = s_oldItems->find(span);
        // A time span or area missing from the old snapshot has no starting place, so it yields no
        // climb.
        if (oldAreas == s_oldItems->end()) continue;
        for (const auto& [area, row] : areas) {
            const auto old = oldAreas->second.find(area);
            if (!row || old == oldAreas->second.end()) continue;
            // A smaller number is a better place: from 12 to 9 the difference is 3 and counts as a
            // climb, while 0 or a negative result is dropped.
            if (old->second.place - row->Place() >= 1) deltas.emplace_back(span, area, old->second, ScoresAnimationManagerItemOf(*row), std::nullopt);
        }
    }
    const ScoresItem* friendsRow = box->friendsScores ? box->friendsScores->HighlightedItem() : nullptr;
    if (s_oldFriendsItem && friendsRow != nullptr && s_oldFriendsItem->place - friendsRow->Place() > 0) {
        // Friends climbs have no time span, so the time is left empty.
        deltas.emplace_back(std::nullopt, kFriendsArea, *s_oldFriendsItem, ScoresAnimationManagerItemOf(*friendsRow), std::nullopt);
    }
    return deltas;
}

// Gives each climb its kind of animation and returns them in order of preference: place changes
// first, then number transitions, each group by falling relative gain, with the player's preferred
// page moved to the front.
std::vector<LeaderboardDelta> ScoresAnimationManager::GetDeltasToShow(const std::vector<LeaderboardDelta>& deltas,
                                                                      const Json* stats, const Json* friendsRows) {
    // Sorted by descending key, so iterating gives the largest relative gain first.
    std::map<float, LeaderboardDelta, std::greater<>> placeChanges;
    std::map<float, LeaderboardDelta, std::greater<>> numberTransitions;
    for (const LeaderboardDelta& delta : deltas) {
        if (delta.PlaceDelta() < 1) continue;
        const Json& rows = RowsOf(delta, stats, friendsRows);
        std::int64_t index = -1;
        if (delta.area == "clans") {
            // Without a clan there is no id to look for, so a clans climb cannot be shown.
            if (ProfileInfo::clan == nullptr) continue;
            // The loop condition stops at the first match; index stays -1 if none is found.
            for (std::size_t i = 0; i < rows.size() && index < 0; ++i) {
                if (ScoresRowRecords::ClanFrom(rows[i]).id == ProfileInfo::clan->id) index = static_cast<std::int64_t>(i);
            }
        } else {
            for (std::size_t i = 0; i < rows.size() && index < 0; ++i) {
                if (ScoresRowRecords::PlayerFrom(rows[i]).Id() == ProfileInfo::profileId) index = static_cast<std::int64_t>(i);
            }
        }
        // Gain relative to the old place: 5 places from 10th gives 0.5 and ranks above 20 places
        // from 100th, which gives 0.2. Climbs of the same kind with equal keys share one entry,
        // and the later one replaces the earlier.
        const float key = static_cast<float>(delta.PlaceDelta()) / static_cast<float>(delta.oldLeaderboardItem.place);
        LeaderboardDelta shown = delta;
        // A last row has no row below it to overtake, so only its numbers change. With five rows,
        // index 4 gives a number transition and index 2 a place change. An empty list also
        // matches, as both sides are -1, while a row not found in a filled list gets a place
        // change.
        if (index == static_cast<std::int64_t>(rows.size()) - 1) {
            shown.animation = Animation::TransitionNumbers;
            numberTransitions.insert_or_assign(key, shown);
        } else {
            shown.animation = Animation::ChangePlace;
            placeChanges.insert_or_assign(key, shown);
        }
    }
    std::vector<LeaderboardDelta> ordered;
    for (const auto& [key, delta] : placeChanges) ordered.push_back(delta);
    for (const auto& [key, delta] : numberTransitions) ordered.push_back(delta);
    if (const ScoresController* box = ScoresController::Instance()) {
        const auto [span, area] = box->GetPreferredScoresPage();
        const auto preferred = std::find_if(ordered.begin(), ordered.end(), [&](const LeaderboardDelta& delta) {
            return delta.time.value_or("") == span && delta.area == area;
        });
        // Moves only the preferred climb and keeps the order of the rest: A, B, C, D with C
        // preferred becomes C, A, B, D.
        if (preferred != ordered.end()) std::rotate(ordered.begin(), preferred, preferred + 1);
    }
    return ordered;
}

bool ScoresAnimationManager::CheckScoresDataForDelta(const LeaderboardDelta& delta, const Json* stats, const Json* friendsRows) {
    // A place change needs at least one other row to trade places with; a number transition has no
    // such need.
    return delta.animation != Animation::ChangePlace || RowsOf(delta, stats, friendsRows).size() >= 2;
}

void ScoresAnimationManager::CheckBothReady() {
    if (!m_scoresHighlightedItemsReady || !m_friendsScoresHighlightedItemReady || ScoresController::Instance() == nullptr) return;
    // Taken before the snapshot is overwritten on the next line; afterwards old and new places
    // would be equal and the list empty.
    const std::vector<LeaderboardDelta> deltas = LeaderboardDeltas();
    SaveOldLeaderboardItems();
    if (deltas.empty()) return;
    const Json* friendsRows = UpwardLink<ScoresFriends>::Get().FriendsScoresData();
    for (const LeaderboardDelta& delta : GetDeltasToShow(deltas, ScoresController::ScoresData(), friendsRows)) {
        // Skips climbs whose rows cannot carry their animation; the first that passes is used and
        // the rest are dropped.
        if (!CheckScoresDataForDelta(delta, ScoresController::ScoresData(), friendsRows)) continue;
        // From now on both event handlers only renew the snapshot, so later refreshes do not
        // choose another climb.
        m_safeToSaveOldLeaderboardItems = true;
        m_deltaToShow = delta;
        const auto& stats = BattleStatisticsManager::BattleStats();
        const auto failed = stats.find("ConnectionFailed");
        // After a failed connection the climb stays stored, but its page is not enqueued.
        if (failed != stats.end() && failed->second == 1) return;
        const VoiceEventKey voice = ProfileInfo::IsPlayerVIP() ? VoiceEventKey::LeaderBoardWindowVIP : VoiceEventKey::LeaderBoardWindow;
        GUIPager::EnqueuePage(kPageName, false, static_cast<std::int32_t>(voice));
        return;
    }
}

void ScoresAnimationManager::Activated() {
    Trace("ScoresAnimationManager.Activated()");
    if (!m_deltaToShow) {
        Trace("Got no deltas :(");
        return;
    }
    Trace("deltaToShow: " + m_deltaToShow->ToString());
    // If no window can be made, the player goes back to the main menu instead of staying on an
    // empty page.
    if (!Init()) {
        GUIPager::SetActivePage("MainMenu");
        return;
    }
    Trace("ScoresAnimationManager.Init() done");
    Show();
}

ScoresAnimationController* ScoresAnimationManager::Window() const { return scoresAnimationController.Get(); }

bool ScoresAnimationManager::Init() {
    // Made on first use and then reused; a new one is created only when the reference is empty.
    if (!scoresAnimationController) {
        if (!windowTemplate) {
            engine::Debug::LogError("ScoresAnimationManager.Init: no window template");
            return false;
        }
        engine::GameObject* made = engine::Instantiate(*windowTemplate);
        ScoresAnimationController* window = made != nullptr ? made->GetComponent<ScoresAnimationController>() : nullptr;
        if (window == nullptr) {
            engine::Debug::LogError("ScoresAnimationManager.Init: the window template has no ScoresAnimationController");
            // The unusable copy is destroyed so that failed attempts leave no objects behind.
            if (made != nullptr) engine::Object::Destroy(made);
            return false;
        }
        // Read before the parent changes and written back after it, so the window keeps the
        // template's offset relative to its anchor point.
        const engine::Vector3 local = made->transform()->localPosition();
        // Kept inactive until Show has filled it, so a new window is not seen empty.
        made->SetActive(false);
        made->transform()->SetParent(windowsAnchorPoint.Get(), false);
        made->transform()->SetLocalPosition(local);
        scoresAnimationController = window;
    }
    // A reused window may still have routines running or rows locked from its last climb.
    scoresAnimationController->StopAnimations();
    return true;
}

void ScoresAnimationManager::Show() {
    Trace("ScoresAnimationManager.Show();");
    ScoresAnimationController* window = scoresAnimationController.Get();
    if (window == nullptr || !m_deltaToShow) return;
    const Json* friendsRows = UpwardLink<ScoresFriends>::Get().FriendsScoresData();
    // Filled before it is activated, so if this fails on a new window the half-built page is never
    // displayed.
    if (!window->Init(ScoresController::ScoresData(), friendsRows, *m_deltaToShow)) {
        GUIPager::SetActivePage("MainMenu");
        return;
    }
    window->gameObject()->SetActive(true);
    window->Show();
}

}  // namespace Kroval::Scores::Animation
