// `Statistics`: the hangar page "Statistics" ("CommonStat" in the Zundrak layout): the player's
// all-time battle statistics, buttons to the game service's achievements and leaderboard screens,
// to the clan pages and back. Relabels the clan button when the clan changes and hides the
// game-service buttons on a platform without a game service. A component of the page in the
// hangar scene; the live one is `Instance`. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class EventInfo;
class LabelLocalizationAgent;
namespace ui {
class TextMesh;
}

class Statistics : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "Statistics";
    static constexpr const char* kZundrakPageName = "CommonStat";

    engine::Ref<ui::TextMesh> battlesCount;
    engine::Ref<ui::TextMesh> givenDamage;
    engine::Ref<ui::TextMesh> shoots;
    engine::Ref<ui::TextMesh> hits;
    engine::Ref<ui::TextMesh> accuracy;
    engine::Ref<ui::TextMesh> frags;
    engine::Ref<ui::TextMesh> mileage;
    engine::Ref<ui::TextMesh> deaths;
    engine::Ref<engine::GameObject> btnAchievements;
    engine::Ref<engine::GameObject> btnRating;
    engine::Ref<engine::GameObject> btnOk;
    engine::Ref<engine::GameObject> btnClans;
    engine::Ref<engine::GameObject> gameCenterButtonsWraper;
    engine::Ref<engine::GameObject> btnStatistics;
    // Optional: else the agent of the clan button's child "lblClans".
    std::vector<engine::Ref<LabelLocalizationAgent>> btnClansAgents;

    static Statistics* Instance() { return s_instance.Get(); }

    // Opens the page and fills it.
    void ShowStatistics();
    void SetupButtons();
    void CloseStatistics();
    void OpenClansWebPageFromStatistics();
    void OnClanChanged(EventId id = EventId::ClanChanged, EventInfo* info = nullptr);
    void GameCenterDisabled(EventId id = EventId::GameCenterDisabled, EventInfo* info = nullptr);

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateClanButtonLabels();
    void BindButtons(bool bind);
    void OnAchievementsPressed();
    void OnRatingPressed();

    inline static engine::Ref<Statistics> s_instance;
};
