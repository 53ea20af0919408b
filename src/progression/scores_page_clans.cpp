/*
 * Fills a page with clan rows and, after the base class has laid them out, may put a create-clan
 * row below them. That extra row stays out of the row list, so it gets no place and is never the
 * highlighted one.
 */
#include "src/progression/scores_page_clans.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_layout.h"
#include "src/core/json_prefs.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_item_clan.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_row_records.h"

KR_DERIVED_COMPONENT(ScoresPageClans, ScoresPage);

void ScoresPageClans::AddItem(const Json* row) {
    if (!itemTemplate) return;
    const Json none = Json::object();
    // A null row is read as an empty record and still makes a row.
    const Json& record = row != nullptr ? *row : none;
    auto* item = ScoresItem::Create<ScoresItemClan>(*transform(), *itemTemplate);
    if (item == nullptr) return;
    // A missing place becomes 0, which Reposition later replaces with the row's number. The cast
    // gives null for a menu of another kind.
    item->Init(ScoresRowRecords::ClanFrom(record), JsonPrefs(&record).ValueInt("place", 0),
               dynamic_cast<ScoresMenuBehaviourClan*>(scoresMenuBehaviour.Get()));
    m_pageItems.emplace_back(item);
}

ScoresItem* ScoresPageClans::Reposition() {
    // Has to run first: it sets the content length that is extended below.
    ScoresItem* own = ScoresPage::Reposition();
    const ScoresController* box = ScoresController::Instance();
    if (ProfileInfo::clan != nullptr || ProfileInfo::Level() < GameSettings::accountManagementMinLevel) return own;
    if (box == nullptr || !box->createClanItemTemplate) return own;
    auto* invite = ScoresItem::Create<ScoresItemCreateClan>(*transform(), *box->createClanItemTemplate);
    if (invite == nullptr) return own;
    const float n = static_cast<float>(m_pageItems.size());
    const float s = SpaceBetweenItems();
    // One full step below the last row: with a height of 60, spacing of 8 and three rows, -180 -
    // 24 = -204, where the third row is at -136.
    invite->transform()->SetLocalPosition({0.0f, -m_itemHeight * n - s * n, 0.0f});
    const float height = invite->Layout() != nullptr ? invite->Layout()->GetSize().y : 0.0f;
    m_contentLength += height + s;
    return own;
}
