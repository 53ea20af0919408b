// `ScoresItemClan`: a clan's row of a leaderboard page: place and name, score and emblem; the
// player's own clan takes the title's own colours. A click opens the clan menu for this clan.
// A component of a row object, owned by its page; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/clan.h"
#include "src/progression/scores_item.h"

class ClanStateVisualizer;
class ScoresMenuBehaviourClan;
enum class ClanVisualState : std::int32_t;

namespace ui {
class BaseSprite;
}

class ScoresItemClan : public ScoresItem, public ICanHazScore {
public:
    // Set in the template.
    engine::Ref<ui::TextMesh> nameLabel;
    engine::Ref<ui::TextMesh> scoreLabel;
    engine::Ref<ui::BaseSprite> sprClanImage;
    // Optional: marks the player's own clan.
    engine::Ref<ClanStateVisualizer> clanStateVisualizer;

    // `menu` may be null: the row then opens nothing.
    ScoresItemClan* Init(Clan clan, std::int32_t place, ScoresMenuBehaviourClan* menu);
    void UpdateData(const Clan& clan);
    // Self for the player's own clan, else None.
    ClanVisualState GetClanState() const;

    const Clan& ClanOf() const { return m_clan; }
    std::optional<std::int32_t> Score() const override { return m_score; }
    void SetScore(std::optional<std::int32_t> value) override;
    void SetPlace(std::int32_t value) override;
    bool IsHighlightedItem() const override;
    void UpdateNameLabel(const std::string& name) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowImage();
    void UpdateMark();

    Clan m_clan;
    std::optional<std::int32_t> m_score;
    engine::Ref<ScoresMenuBehaviourClan> m_menu;
};
