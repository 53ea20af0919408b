// `StatTableRow`: one participant's row of the stat table: rank, premium mark, flag, name with
// clan, score, kills, deaths, the killer mark, the gold-rush leader mark and, at the battle's end,
// the add-to-friends button. Made from a row template by the table, which fills it. A component
// of the row's object; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"

class ActivatedUpDownButton;
class PlayerStat;
namespace engine {
class GameObject;
}  // namespace engine
namespace render {
class Renderer;
}  // namespace render
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class StatTableRow : public engine::Behaviour {
public:
    engine::Ref<ui::SlicedSprite> sprGoldRushLeader;
    bool isBot = false;
    std::int32_t profileId = 0;
    engine::Ref<ui::TextMesh> lblRank;
    engine::Ref<ui::TextMesh> lblPlayerName;
    engine::Ref<ui::TextMesh> lblScore;
    engine::Ref<ui::TextMesh> lblKills;
    engine::Ref<ui::TextMesh> lblDeaths;
    engine::Ref<ui::SlicedSprite> sprPremiumIcon;
    engine::Ref<ui::BaseSprite> sprFlag;
    engine::Ref<ui::BaseSprite> sprKiller;
    float lblPlayerNameMaxWidth = 400.0f;
    engine::Ref<engine::GameObject> btnAddToFriends;
    engine::Color clanNameColor{1.0f, 1.0f, 0.09f, 1.0f};
    std::string clanNameFormatString = " {0}[{1}]";
    engine::Ref<ui::TextMesh> lblClanName;
    float lblClanNameMaxWidth = 400.0f;
    engine::Ref<ActivatedUpDownButton> interlacedBackgrounds;
    engine::Ref<render::Renderer> hideThisBgInTeamMode;

    void SetPremium(bool premium);
    // The row's country flag, hidden when the participant hides it.
    void SetFlag(PlayerStat* stat);
    // "xx" for an empty code.
    void SetFlag(const std::string& countryCode);
    std::string PlayerName() const;
    // Cut to `lblPlayerNameMaxWidth`.
    void SetPlayerName(const std::string& name);
    // Into the clan label when there is one, else after the name in the clan colour.
    void SetClanName(const std::string& clanName);
    void SetRank(std::int32_t value);
    void SetScore(std::int32_t value);
    void SetKills(std::int32_t value);
    void SetDeaths(std::int32_t value);
    bool IsOffender() const { return isOffender; }
    void SetIsOffender(bool value);
    void SetGoldRushLeader(bool leader);
    // The activated look for an even count, the other for an odd one.
    void SetupInterlacedBackgrounds(std::int32_t count);
    // Whether the row template had its labels.
    bool IsComplete() const { return complete; }

    // The add-to-friends button's handler.
    void OnAddToFriends();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOffender = false;
    bool complete = false;
    engine::Ref<ui::UIItem> boundFriendsButton;
};
