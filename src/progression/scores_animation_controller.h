// `ScoresAnimationController`: the climb window of the page "ScoresAnimation". It rebuilds the
// leaderboard page of the climb from the last answer's rows inside its own scroll area, titles it,
// states the places gained and plays the climb on the own row with `PlaceChange` or
// `NumbersTransition`; OK and share look inactive, and no row can be pressed, until the animation
// ended. Made once a hangar visit by `ScoresAnimationManager` from its template; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/progression/leaderboard_delta.h"
#include "src/progression/scores_animation.h"
#include "src/progression/weekly_awards_frame.h"

class ActivatedUpDownButton;
class LabelLocalizationAgent;
class ScoresItem;
class ScoresMenuBehaviourClan;
class ScoresMenuBehaviourPlayer;
class ScoresPage;
namespace ui {
class CameraAnchor;
class ScrollableArea;
class TextMesh;
class UILayout;
}  // namespace ui

namespace Kroval::Scores::Animation {

class NumbersTransition;
class PlaceChange;

class ScoresAnimationController : public engine::Behaviour {
public:
    static constexpr float HEADER_ROW_HEIGHT = 85.0f;

    // Set in the template.
    engine::Ref<ui::ScrollableArea> scrollableArea;
    engine::Ref<ui::UILayout> scrollAreaUILayout;
    engine::Ref<LabelLocalizationAgent> lblPlaceIncrease;
    engine::Ref<PlaceChange> changingPlaceAnimation;
    engine::Ref<NumbersTransition> transitionNumbersAnimation;
    engine::Ref<ui::TextMesh> leaderboardArea;
    // Optional: without it a region's name goes onto a second line of the title.
    engine::Ref<ui::TextMesh> regionLabel;
    std::vector<engine::Ref<ui::CameraAnchor>> anchors;
    // Optional: shortened for the world and clans leaderboards.
    engine::Ref<ui::UILayout> layoutToBeResized;
    engine::Ref<ScoresMenuBehaviourPlayer> playerMenuBehaviour;
    engine::Ref<ScoresMenuBehaviourClan> clanMenuBehaviour;
    // Both or neither.
    engine::Ref<ActivatedUpDownButton> btnOk;
    engine::Ref<ActivatedUpDownButton> btnShare;

    ScoresPage* Page() const;
    ScoresItem* ItemToMove() const;
    ScoresAnimation* ChosenAnimation() const { return scoresAnimation.Get(); }

    // Builds the climb's page from `stats` (or the friends rows) and prepares its animation; false,
    // with nothing to play, when the rows, the own row or the animation are missing.
    bool Init(const Json* stats, const Json* friendsRows, const LeaderboardDelta& change);
    // Plays the prepared animation and brings the buttons and presses back when it ended.
    void Show();
    bool IsAnimating() const;
    // Ends whatever still runs on the window; the buttons and presses come back.
    void StopAnimations();
    void OnOKButtonPress();
    void SharePlaceIncrease();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool BuildPage(const Json& rows, const std::string& pageName);
    void FillTitle(const std::string& regionName);
    engine::Routine WatchButtons();
    engine::Routine WatchPresses();
    void SetPressesEnabled(bool enabled);
    engine::Routine Share();
    void Trace(const std::string& line) const;

    engine::Ref<ScoresPage> scoresPage;
    engine::Ref<ScoresItem> scoresItemToMove;
    std::optional<LeaderboardDelta> delta;
    engine::Ref<ScoresAnimation> scoresAnimation;
    WeeklyAwardsFrame::Defaults defaultLayout;
    bool m_buttonsBound = false;
};

}  // namespace Kroval::Scores::Animation
