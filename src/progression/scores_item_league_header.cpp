/*
 * Runs two special rows that differ from score rows in having no score: the title above a league
 * and the invitation to found a clan. The title row gets its league from Init, builds its text
 * from it and builds it again when the language changes. Its click hands the same league to the
 * ScoresController, while the other row's click opens the clans web page.
 */
#include "src/progression/scores_item_league_header.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/upward_link.h"
#include "src/hangar/pages/pages_services.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_controller.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ScoresItemLeagueHeader, ScoresItem, KR_FIELD(lblLeagueHeader), KR_FIELD(leagueCupSprite),
                     KR_FIELD(leaguesSettings));
KR_DERIVED_COMPONENT(ScoresItemCreateClan, ScoresItem);

void ScoresItemLeagueHeader::Awake() {
    ScoresItem::Awake();
    if (UiItem() != nullptr) UiItem()->OnClick += engine::Delegate<void()>(this, &ScoresItemLeagueHeader::OnClick);
    // Without a label there is no text to renew, so no subscription is made.
    if (lblLeagueHeader) {
        Dispatcher::Subscribe(EventId::OnLanguageChange,
                              Dispatcher::EventSubscribeHandler(this, &ScoresItemLeagueHeader::OnLanguageChange),
                              Dispatcher::NORMAL_PRIORITY);
    }
}

void ScoresItemLeagueHeader::OnDestroy() {
    if (UiItem() != nullptr) UiItem()->OnClick -= engine::Delegate<void()>(this, &ScoresItemLeagueHeader::OnClick);
    // Done without checking the label, which may have gone since Awake made the subscription.
    Dispatcher::Unsubscribe(EventId::OnLanguageChange,
                            Dispatcher::EventSubscribeHandler(this, &ScoresItemLeagueHeader::OnLanguageChange));
}

// A missing label or cup is logged and skipped, so the other part is still set up.
ScoresItemLeagueHeader* ScoresItemLeagueHeader::Init(League value) {
    m_league = value;
    if (!lblLeagueHeader) {
        engine::Debug::LogError("lblLeagueHeader is null");
    } else {
        Localize();
    }
    if (!leagueCupSprite) {
        engine::Debug::LogError("leagueCupSprite is null");
    } else if (Leagues::Enabled()) {
        // When the settings give no colour for this league, the cup keeps the one it has.
        if (const auto color = leaguesSettings.CupColor(m_league)) leagueCupSprite->SetColor(*color);
    }
    return this;
}

void ScoresItemLeagueHeader::Localize() {
    if (!lblLeagueHeader) return;
    lblLeagueHeader->SetText(Localizer::GetText("lbl" + EnumNames::Name(m_league) + "League"));
}

void ScoresItemLeagueHeader::OnLanguageChange(EventId, EventInfo*) { Localize(); }

void ScoresItemLeagueHeader::OnClick() {
    // The league is passed along so the controller can leave out the player's place when this is
    // not the player's own league.
    if (ScoresController* box = ScoresController::Instance()) box->ShowWeeklyAwardsInfoPage(m_league);
}

void ScoresItemCreateClan::Awake() {
    ScoresItem::Awake();
    if (UiItem() != nullptr) UiItem()->OnClick += engine::Delegate<void()>(this, &ScoresItemCreateClan::OnClick);
}

void ScoresItemCreateClan::OnDestroy() {
    if (UiItem() != nullptr) UiItem()->OnClick -= engine::Delegate<void()>(this, &ScoresItemCreateClan::OnClick);
}

void ScoresItemCreateClan::OnClick() { UpwardLink<PagesServices>::Get().OpenClansWebPage(); }
