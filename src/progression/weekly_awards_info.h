// `WeeklyAwardsInfo`: the tournament info page ("WeeklyAwardsInfo"), opened from the leaderboard
// box: the awards the current tournament offers for an area (places 1, 2, 3 and 4 to 10), in the
// shown league while the leagues are on, with the player's place. The offered awards are read once
// from the server options and kept for the run. The page's component; the live one is its class's
// `Instance`. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/data/league.h"
#include "src/progression/award_for_place.h"
#include "src/progression/leagues_settings.h"
#include "src/progression/weekly_award.h"
#include "src/progression/weekly_awards_frame.h"

class LabelLocalizationAgent;
class SpriteFromRes;
class UniAlignerBase;
namespace ui {
class Sprite;
class TextMesh;
class UIItem;
class UILayout;
}  // namespace ui

class WeeklyAwardsInfo : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "WeeklyAwardsInfo";
    static constexpr float HEADER_ROW_HEIGHT = 85.0f;
    using AwardsByArea = std::map<KR::Models::WeeklyAwardsArea, std::vector<KR::Models::WeeklyAward>>;

    engine::Ref<ui::TextMesh> lblTimer;
    engine::Ref<ui::TextMesh> lblLeague;
    engine::Ref<ui::TextMesh> selectedArea;
    engine::Ref<ui::TextMesh> regionLabel;
    engine::Ref<LabelLocalizationAgent> playerPlace;
    engine::Ref<ui::UILayout> layoutToBeResized;
    engine::Ref<SpriteFromRes> mainCharacterTexture;
    engine::Ref<ui::Sprite> cupSprite;
    std::vector<engine::Ref<UniAlignerBase>> aligners;
    std::vector<KR::Models::AwardForPlace> awardsForPlaces = std::vector<KR::Models::AwardForPlace>(4);
    engine::Color defaultColorOfCup = engine::Color::white();
    KR::Models::Leagues::Settings leaguesSettings;
    // The close and share buttons.
    engine::Ref<ui::UIItem> btnOK;
    engine::Ref<ui::UIItem> btnShare;

    static WeeklyAwardsInfo* Instance();
    // The offered awards by area, read on first use from the "TournamentAwards" options; an area
    // without awards has no entry.
    static const AwardsByArea& WeeklyAwards();
    // The area named by `key` in any letter case; none for an empty or unknown text.
    static std::optional<KR::Models::WeeklyAwardsArea> WeeklyAwardAreaFromKey(std::string_view key);
    // Forgets the offered awards (new options).
    static void ResetWeeklyAwards() { s_weeklyAwards.reset(); }

    // Fills the page for the area and opens it; refuses, silently, an unknown area, an area without
    // awards, a missing league while the leagues are on and a missing price.
    void ShowWeeklyAwardsInfoPage(std::optional<std::int32_t> place, const std::string& areaKey,
                                  const std::string& areaName, std::optional<League> league);
    void OnShareButtonPress();
    void OnOKButtonPress();
    void SetupCharacterTexture();

    std::optional<KR::Models::WeeklyAwardsArea> AreaKey() const { return weeklyAwardsAreaKey; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<KR::Models::WeeklyAwardsArea> weeklyAwardsAreaKey;
    // The frame as the scene made it.
    WeeklyAwardsFrame::Defaults frameDefaults;

    static inline std::optional<AwardsByArea> s_weeklyAwards;
};
