/*
 * Places one invitation row under the friends rows and stretches the scrollable content to hold
 * it. Awake takes its templates from the leaderboard box before Init runs, Reposition works on top
 * of the base layout, and Clear drops the extra row so that the next Reposition makes a new one.
 */
#include "src/friends/friends_scores_page.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object.h"
#include "platform/ui/scrollable_area.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/social/social_settings.h"

KR_DERIVED_COMPONENT(FriendsScoresPage, ScoresPagePlayers, KR_FIELD(inviteItemTemplate));

void FriendsScoresPage::Awake() {
    if (const ScoresController* box = ScoresController::Instance()) {
        itemTemplate = box->playerItemTemplate;
        scoresMenuBehaviour = box->playerMenuBehaviour.Get();
        if (!scrollArea) scrollArea = box->scrollableArea;
    }
    Init();
}

void FriendsScoresPage::OnEnable() {
    // The scroll area is taken from the box, so the page sets its own content length again
    // whenever it is enabled.
    if (ui::ScrollableArea* area = scrollArea.Get()) area->SetContentLength(m_contentLength);
}

ScoresItem* FriendsScoresPage::Reposition() {
    ScoresItem* highlighted = ScoresPage::Reposition();
    if (SocialSettings::Instance() == nullptr || !inviteItemTemplate) return highlighted;
    const auto n = static_cast<float>(m_pageItems.size());
    const float s = SpaceBetweenItems();
    if (!inviteItem) {
        engine::GameObject* row = engine::Instantiate(*inviteItemTemplate, transform());
        row->transform()->SetLocalScale(engine::Vector3::one());
        inviteItem = row;
        inviteItemHeight = TemplateLayoutHeight(*inviteItemTemplate);
    }
    // Rows run downward from 0: with 3 rows of height 50 and a spacing of 5 the invitation sits at
    // -150 - 15 = -165.
    inviteItem->transform()->SetLocalPosition({0.0f, -(m_itemHeight * n) - (s * n), 0.0f});
    m_contentLength += inviteItemHeight + s;
    const float visible = scrollArea ? scrollArea->VisibleAreaLength() : 0.0f;
    const float range = m_contentLength - visible;
    // The longer content changes the scroll range, so the rows' scroll values are computed over it
    // here.
    for (const engine::Ref<ScoresItem>& item : m_pageItems) {
        ScoresItem* row = item.Get();
        if (row == nullptr) continue;
        const float y = row->transform()->localPosition().y;
        // The value that brings the row's middle to the middle of the view. With height 50, view
        // 100 and content 300 the range is 200, and a row at y -110 gives (25 + 110 - 50) / 200 =
        // 0.425. The first row gives -0.125; nothing is clamped here.
        row->SetScrollPosition(range > 0.0f ? (m_itemHeight * 0.5f - y - visible * 0.5f) / range : 0.0f);
    }
    return highlighted;
}

void FriendsScoresPage::Clear() {
    ScoresPage::Clear();
    if (inviteItem) engine::Object::Destroy(inviteItem.Get());
    inviteItem = nullptr;
    m_pageItems.clear();
}
