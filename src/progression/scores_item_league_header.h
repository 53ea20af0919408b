// `ScoresItemLeagueHeader`: the row above a league's rows on a page with leagues: the league's
// localized title and its cup in the league's colour. A click opens the weekly awards info for that league. It follows
// language changes while its title is set. A component of a row object, owned by its page; main
// thread only.
#pragma once

#include "src/core/dispatcher.h"
#include "src/data/league.h"
#include "src/progression/leagues_settings.h"
#include "src/progression/scores_item.h"

namespace ui {
class BaseSprite;
}

class ScoresItemLeagueHeader : public ScoresItem {
public:
    // Set in the template.
    engine::Ref<ui::TextMesh> lblLeagueHeader;
    engine::Ref<ui::BaseSprite> leagueCupSprite;
    KR::Models::Leagues::Settings leaguesSettings;

    ScoresItemLeagueHeader* Init(League value);
    League LeagueOf() const { return m_league; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Localize();
    void OnLanguageChange(EventId id, EventInfo* info);
    void OnClick();

    League m_league = League::None;
};

// `ScoresItemCreateClan`: the row below a clans page that invites a player without a clan to
// found one; a click opens the clan pages of the game's site. A component of a row object, owned by its page.
class ScoresItemCreateClan : public ScoresItem {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};
