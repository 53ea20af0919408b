// `PlayerInfo`: the player card ("PlayerInfo"): another player's public profile from
// "/player/info", opened once its answer has a player: nickname, level, online status, country,
// region, vehicles, eight battle statistics, clan, avatar and the friendship buttons. Only the
// answer to the newest request fills the card; the fresh record goes to `PlayerUpdated` for the
// leaderboard. The friendship and clan buttons (and a child "btnClose") are bound by their objects.
// A component of the card's page, kept in `Instance` while it lives; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/social/player.h"

class ActivatedUpDownButton;
class Avatar;

class PlayerInfo : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "PlayerInfo";
    static constexpr const char* kInfoPath = "/player/info";
    static constexpr const char* PLAYER_KEY = "player";
    static constexpr const char* EXPERIENCE_KEY = "experience";
    static constexpr const char* VEHICLES_KEY = "tanks";
    static constexpr const char* BATTLE_STATS_KEY = "battleStats";
    static constexpr const char* COUNTRY_KEY = "country";
    static constexpr const char* REGION_KEY = "region";
    // Vehicle ids read from one answer at the most.
    static constexpr std::size_t kMaxVehicles = 256;
    static constexpr std::int32_t kMaxLevel = 50;

    engine::Ref<ui::TextMesh> nicknameValueLabel;
    engine::Ref<ui::TextMesh> levelValueLabel;
    engine::Ref<ui::TextMesh> statusValueLabel;
    engine::Ref<ui::TextMesh> countryValueLabel;
    engine::Ref<ui::TextMesh> regionValueLabel;
    engine::Ref<ui::TextMesh> tanksValueLabel;
    engine::Ref<ui::TextMesh> battlesCountValueLabel;
    engine::Ref<ui::TextMesh> maxKillsInARowValueLabel;
    engine::Ref<ui::TextMesh> shootsValueLabel;
    engine::Ref<ui::TextMesh> hitsValueLabel;
    engine::Ref<ui::TextMesh> accuracyValueLabel;
    engine::Ref<ui::TextMesh> fragsValueLabel;
    engine::Ref<ui::TextMesh> mileageValueLabel;
    engine::Ref<ui::TextMesh> deathsValueLabel;
    engine::Ref<ui::TextMesh> clanName;
    engine::Ref<ui::BaseSprite> clanIco;
    engine::Ref<ActivatedUpDownButton> btnFriend;
    engine::Ref<ActivatedUpDownButton> btnUnfriend;
    engine::Ref<engine::GameObject> clanInfoBtn;
    engine::Ref<Avatar> avatar;

    // The record of each filled card.
    static inline engine::Event<const KR::Models::Player&> PlayerUpdated;

    static PlayerInfo* Instance();

    // Asks for the player's profile; the card opens when it comes.
    void Show(std::int32_t playerId, const std::string& playerName);
    void Close();
    // Ask for and end a friendship with the shown player; the pressed button stays off.
    void Friend();
    void Unfriend();
    void ShowClanInfo();
    void FillData(const Json& data, std::int32_t playerId, const std::string& playerName);
    std::string BuildVehiclesList(const Json& player) const;

    const KR::Models::Player& ShownPlayer() const { return player; }
    std::int32_t Experience() const { return experience; }

    void Awake() override;
    void OnDestroy() override;

private:
    void FillStatistics(const Json& player);
    void BindButtons(bool bind);

    KR::Models::Player player;
    std::int32_t experience = -1;
    std::string noDataCaption;
    std::uint64_t m_lastRequest = 0;
};
