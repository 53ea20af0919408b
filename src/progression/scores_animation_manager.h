// `ScoresAnimationManager`: remembers the player's own leaderboard rows from one hangar visit to
// the next and, once the box and the friends list have both marked this visit's own rows, picks
// the most telling climb and queues the page "ScoresAnimation" for it. The remembered rows are
// static and live for the run; the rest lives for one visit. A component of the hangar scene (one
// at a time), the queued page's controller; main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/dispatcher.h"
#include "src/gui/pages/i_queueable_page.h"
#include "src/progression/leaderboard_delta.h"

namespace engine {
class Transform;
}

namespace Kroval::Scores::Animation {

class ScoresAnimationController;

class ScoresAnimationManager : public engine::Behaviour, public IQueueablePage {
public:
    static constexpr const char* kPageName = "ScoresAnimation";
    using Snapshot = std::map<std::string, std::map<std::string, LeaderboardItem>>;

    // Set in the scene: the climb window's template and where the window is placed.
    std::shared_ptr<engine::ObjectTemplate> windowTemplate;
    engine::Ref<engine::Transform> windowsAnchorPoint;
    // Set in the scene: every step writes a trace line at error level.
    bool debug = false;

    static ScoresAnimationManager* Instance() { return s_instance.Get(); }
    static bool Dbg() { return Instance() != nullptr && Instance()->debug; }
    // Null until the first snapshot of the run.
    static const std::optional<Snapshot>& OldLeaderboardItemByAreaByTime() { return s_oldItems; }
    static const std::optional<LeaderboardItem>& OldFriendsLeaderboardItem() { return s_oldFriendsItem; }
    const std::optional<LeaderboardDelta>& DeltaToShow() const { return m_deltaToShow; }
    // The window of this visit, made on the first opening of the page; null before.
    ScoresAnimationController* Window() const;

    void SaveOldLeaderboardItemByAreaByTime();
    void SaveOldFriendsLeaderboardItem();
    void SaveOldLeaderboardItems();
    void CheckBothReady();
    // The climbs against the snapshots; empty when there is nothing to compare.
    std::vector<LeaderboardDelta> LeaderboardDeltas() const;
    // The climbs that may be shown, travelling ones first, each kind by relative climb, the box's
    // preferred page in front.
    static std::vector<LeaderboardDelta> GetDeltasToShow(const std::vector<LeaderboardDelta>& deltas, const Json* stats,
                                                         const Json* friendsRows);
    static bool CheckScoresDataForDelta(const LeaderboardDelta& delta, const Json* stats, const Json* friendsRows);

    void BeforeActivation() override {}
    // Sets the window up for the chosen climb and plays it; back to "MainMenu" when it cannot.
    void Activated() override;
    // Makes the window on first use; ends whatever still runs on it. False without a template.
    bool Init();
    void Show();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnScoresHighlightedItemsReady(EventId id, EventInfo* info);
    void OnFriendsScoresHighlightedItemReady(EventId id, EventInfo* info);
    void Trace(const std::string& line) const;

    inline static engine::Ref<ScoresAnimationManager> s_instance;
    inline static std::optional<Snapshot> s_oldItems;
    inline static std::optional<LeaderboardItem> s_oldFriendsItem;

    std::optional<LeaderboardDelta> m_deltaToShow;
    engine::Ref<ScoresAnimationController> scoresAnimationController;
    bool m_safeToSaveOldLeaderboardItems = false;
    bool m_scoresHighlightedItemsReady = false;
    bool m_friendsScoresHighlightedItemReady = false;
};

}  // namespace Kroval::Scores::Animation
