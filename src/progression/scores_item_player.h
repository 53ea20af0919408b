// `ScoresItemPlayer`: a player's row of a leaderboard page: place and nickname, flag, score and
// avatar; the player's own row takes the title's own colours and follows his VIP state. A click
// opens the player menu. A component of a row object, owned by its page; main thread only.
#pragma once

#include <optional>
#include <string>

#include "src/core/dispatcher.h"
#include "src/progression/scores_item.h"
#include "src/social/player.h"

class Avatar;
class PlayerStateVisualizer;
class ScoresMenuBehaviourPlayer;
enum class PlayerVisualState : std::int32_t;

namespace ui {
class BaseSprite;
}

class ScoresItemPlayer : public ScoresItem, public ICanHazScore {
public:
    // Set in the template.
    engine::Ref<ui::TextMesh> nameLabel;
    engine::Ref<ui::BaseSprite> sprFlag;
    engine::Ref<ui::TextMesh> scoreLabel;
    engine::Ref<Avatar> avatar;
    // Optional: frames the row by the player's state.
    engine::Ref<PlayerStateVisualizer> playerStateVisualizer;

    // `menu` may be null: the row then opens nothing.
    ScoresItemPlayer* Init(KR::Models::Player player, std::int32_t place, const std::string& countryCode,
                           ScoresMenuBehaviourPlayer* menu);
    // A fresh record of the same player: activity, VIP flag and avatar.
    void UpdateData(const KR::Models::Player& fresh);
    // Another player: Vip or None. The own row: Self, with Vip while VIP; it then follows the VIP state.
    PlayerVisualState GetPlayerState();

    const KR::Models::Player& Player() const { return m_player; }
    const std::string& CountryCode() const { return m_countryCode; }
    void SetCountryCode(const std::string& code);
    std::optional<std::int32_t> Score() const override { return m_score; }
    void SetScore(std::optional<std::int32_t> value) override;
    void SetPlace(std::int32_t value) override;
    bool IsHighlightedItem() const override;
    void UpdateNameLabel(const std::string& name) override;

    // A row made while its box is off never wakes, and the engine calls no OnDestroy for it: its
    // VIP subscription ends here as well.
    ~ScoresItemPlayer() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnClick();
    void SetUpAvatar();
    void UpdateFrame();
    void VipStatusUpdated_Handler(EventId id, EventInfo* info);

    KR::Models::Player m_player;
    std::optional<std::int32_t> m_score;
    std::string m_countryCode;
    engine::Ref<ScoresMenuBehaviourPlayer> m_menu;
    bool isSubscribed = false;
};
