/*
 * Builds and refreshes the player rows of a leaderboard page. A row object becomes a player record
 * and an item made from the template; the item joins the inherited `m_pageItems`, which later
 * updates walk to find rows by player id. A flag keeps the nickname subscription single and lets
 * either teardown path end it.
 */
#include "src/progression/scores_page_players.h"

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "src/core/json_prefs.h"
#include "src/data/profile_info.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_row_records.h"

KR_DERIVED_COMPONENT(ScoresPagePlayers, ScoresPage);

void ScoresPagePlayers::Init() {
    ScoresPage::Init();
    // The base set-up runs on each call, but a second subscription would run the handler twice per
    // event.
    if (m_isSubscribed) return;
    Dispatcher::Subscribe(EventId::NickNameChanged,
                          Dispatcher::EventSubscribeHandler(this, &ScoresPagePlayers::ChangePlayersNickName),
                          Dispatcher::NORMAL_PRIORITY);
    m_isSubscribed = true;
}

void ScoresPagePlayers::OnDestroy() {
    ScoresPage::OnDestroy();
    Unsubscribe();
}

// After OnDestroy the flag is already false, so this call then does nothing.
ScoresPagePlayers::~ScoresPagePlayers() { Unsubscribe(); }

void ScoresPagePlayers::Unsubscribe() {
    if (!m_isSubscribed) return;
    Dispatcher::Unsubscribe(EventId::NickNameChanged,
                            Dispatcher::EventSubscribeHandler(this, &ScoresPagePlayers::ChangePlayersNickName));
    m_isSubscribed = false;
}

void ScoresPagePlayers::AddItem(const Json* row) {
    if (!itemTemplate) return;
    // A null row still gives an item, filled with the defaults of an empty object.
    const Json none = Json::object();
    const Json& record = row != nullptr ? *row : none;
    const JsonPrefs prefs(&record);
    const std::string code = engine::ToAsciiLower(prefs.ValueString("countryCode"));
    auto* item = ScoresItem::Create<ScoresItemPlayer>(*transform(), *itemTemplate);
    if (item == nullptr) return;
    // The country code is passed on only for the "world" key; the cast gives null when the
    // behaviour is of another type.
    item->Init(ScoresRowRecords::PlayerFrom(record), prefs.ValueInt("place", 0), PlaceKey == "world" ? code : std::string(),
               dynamic_cast<ScoresMenuBehaviourPlayer*>(scoresMenuBehaviour.Get()));
    m_pageItems.emplace_back(item);
}

void ScoresPagePlayers::UpdatePlayer(const KR::Models::Player& player) {
    for (const engine::Ref<ScoresItem>& item : m_pageItems) {
        auto* row = dynamic_cast<ScoresItemPlayer*>(item.Get());
        // The loop goes on after a match, so a player listed twice has both rows updated.
        if (row != nullptr && row->Player().Id() == player.Id()) row->UpdateData(player);
    }
}

void ScoresPagePlayers::ChangePlayersNickName(EventId, EventInfo*) {
    for (const engine::Ref<ScoresItem>& item : m_pageItems) {
        auto* row = dynamic_cast<ScoresItemPlayer*>(item.Get());
        if (row != nullptr && row->Player().Id() == ProfileInfo::profileId) row->UpdateNameLabel(ProfileInfo::PlayerName());
    }
}
