// `ScoresController`: the hangar's leaderboard box. It receives the score answer's leaderboards as
// a routine (one row a frame), builds one page per time span and area, keeps the player's own row
// of each, picks the page to open on and follows the time and area switchers. Its frame shows the
// box only once the leaderboards arrived while no message box and no hide request is up, opens
// and collapses it (the state kept in "ScoresBoxState"), fits it above the hangar's bottom panel
// and counts down to the end of the weekly tournament. One per hangar scene, on the box object
// that `ScoresManager` makes; `ScoresSource` hands it to the interface library. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/data/league.h"
#include "src/gui/containers/scores_link.h"

class ActivationScriptBase;
class PanelSwitch;
class ScoresItem;
class ScoresMenuBehaviourClan;
class ScoresMenuBehaviourPlayer;
class ScoresPage;
class ScoresPagePlayers;

namespace KR::Models {
class Player;
}
namespace ui {
class ScrollableArea;
class TextMesh;
class UILayout;
}  // namespace ui

class ScoresController : public engine::Behaviour {
public:
    struct PageOptions {
        float position = 0.0f;
        bool isFirstOpen = true;
    };
    using HighlightedItems = std::map<std::string, std::map<std::string, engine::Ref<ScoresItem>>>;

    static constexpr const char* REGKEY_SCORES_BOX_STATE = "ScoresBoxState";
    // The box's buttons, by the names the click dispatcher knows them by.
    static constexpr const char* kToggleButtonName = "btnScoresToggle";
    static constexpr const char* kWeeklyAwardsInfoButtonName = "btnWeeklyAwardsInfo";
    // Rows a page takes from the server at most.
    static constexpr std::size_t kMaxRowsPerPage = 1000;

    // Set in the scene.
    engine::Ref<ui::ScrollableArea> scrollableArea;
    engine::Ref<PanelSwitch> topSwitcher;
    engine::Ref<PanelSwitch> leftSwitcher;
    engine::Ref<ScoresPagePlayers> friendsScores;
    std::shared_ptr<engine::ObjectTemplate> playerItemTemplate;
    std::shared_ptr<engine::ObjectTemplate> clanItemTemplate;
    std::shared_ptr<engine::ObjectTemplate> createClanItemTemplate;
    std::shared_ptr<engine::ObjectTemplate> scoresItemLeagueHeader;
    engine::Ref<ScoresMenuBehaviourPlayer> playerMenuBehaviour;
    engine::Ref<ScoresMenuBehaviourClan> clanMenuBehaviour;
    std::int32_t minPlaceForNextPanelSwitch = 5;
    float spaceBetweenItems = 8.0f;
    // The frame.
    engine::Ref<ui::UILayout> mainLayout;
    engine::Ref<engine::Transform> btnToggleArrow;
    engine::Ref<engine::GameObject> arrow_ActiveWhenOpened;
    engine::Ref<engine::GameObject> arrow_ActiveWhenClosed;
    engine::Ref<ActivationScriptBase> btnToggleActivationScript;
    engine::Ref<render::Renderer> mainBackground;
    float overrideBottomPanelHeight = 0.0f;
    engine::Ref<ui::TextMesh> timer;

    // The live one, or null.
    static ScoresController* Instance() { return s_instance.Get(); }
    // The last answer's leaderboards (regrouped when leagues are on); null before the first.
    static const Json* ScoresData() { return s_scoresData ? s_scoresData.get() : nullptr; }

    bool IsScoresReceived() const { return m_isScoresReceived; }
    const HighlightedItems& HighlightedItemByAreaByTime() const { return m_highlightedItems; }
    const std::map<std::string, engine::Ref<ScoresPage>>& Pages() const { return m_pages; }
    const std::string& CurrentKey() const { return m_currentKey; }
    ScoresPage* CurrentPage() const;
    ScoresMenuBehaviourPlayer* PlayerMenuBehaviour() const;
    // The own row's place on the page of the current time span and area.
    std::optional<std::int32_t> MyPlace() const;

    // The receipt of the answer's "stats" (one row a frame); run by the manager.
    engine::Routine ScoresReceived(Json stats);
    // (time span, area) to open on; empty texts when none qualified.
    std::pair<std::string, std::string> GetPreferredScoresPage() const;
    // Shows the page of the switchers' current panels.
    void PanelChanged();
    void UpdatePlayer(const KR::Models::Player& player);

    // The frame.
    void SetActive(bool open);
    void OnToggle();
    void VerticalAlign();
    void UpdateVisibility();
    void ScoresWeeklyBonus();
    // With the player's (or clan's) league when leagues are on.
    void ShowWeeklyAwardsInfoPage();
    void ShowWeeklyAwardsInfoPage(std::optional<League> league);
    bool IsTournamentInfoRequested() const { return m_tournamentInfoInFlight; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine UpdatePage(std::string key, std::string span, std::string area, const Json* leaf,
                               std::function<void(ScoresItem*)> done);
    ScoresPage* MakePage(const std::string& key, const std::string& area);
    // Adds the rows of one list, a frame after each; false when the page is full.
    engine::Routine AddRows(engine::Ref<ScoresPage> page, const Json* rows, std::size_t* added);
    void HidePanelsWithoutPages();

    void AfterHangarInitHandler(EventId id, EventInfo* info);
    void OnTimerTick(EventId id, EventInfo* info);
    void OnLanguageChange(EventId id, EventInfo* info);
    void OnMessageBoxChangeVisibility(EventId id, EventInfo* info);
    void OnChangeElementStateRequest(EventId id, EventInfo* info);
    void RequestTournamentInfo();
    void BindButtons(bool bind);
    void OnToggleClick(const std::string& name);
    void OnWeeklyAwardsInfoClick(const std::string& name);

    inline static engine::Ref<ScoresController> s_instance;
    inline static std::shared_ptr<Json> s_scoresData;

    bool m_isScoresReceived = false;
    std::map<std::string, engine::Ref<ScoresPage>> m_pages;
    std::map<std::string, PageOptions> m_options;
    std::string m_currentKey;
    engine::Ref<ScoresPage> m_currentPage;
    HighlightedItems m_highlightedItems;
    std::set<const void*> m_panelHiders;
    int m_lastCamHeight = 0;
    bool m_tournamentInfoInFlight = false;
    bool m_ticking = false;
};

class ScoresSource : public ScoresLink {
public:
    bool IsScoresReceived() const override;
    engine::Transform* ToggleArrow() const override;
};
