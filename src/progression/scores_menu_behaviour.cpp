/*
 * Places the context menu of a leaderboard row and carries out its items. A row's click enters
 * through ShowContextMenu, which stores a copy of the player or clan, shows or hides the items
 * that depend on it, and leaves the opening to the base class. The item handlers, bound once in
 * Awake, later read that stored copy, so it has to be set before the menu opens. The shared base
 * class moves the menu to fit the box and unbinds the handlers at the end.
 */
#include "src/progression/scores_menu_behaviour.h"

#include <array>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_layout.h"
#include "src/core/clock.h"
#include "src/core/shown_name.h"
#include "src/core/upward_link.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/pages/player_info.h"
#include "src/progression/scores_controller.h"
#include "src/progression/scores_friends.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ScoresMenuBehaviour, MenuBehaviour, KR_FIELD(scoresScrollAreaUILayout));
KR_DERIVED_COMPONENT(ScoresMenuBehaviourPlayer, ScoresMenuBehaviour);
KR_DERIVED_COMPONENT(ScoresMenuBehaviourClan, ScoresMenuBehaviour);

namespace {

// The world box of a layout; flat and unrotated, as the interface is.
engine::Bounds WorldBounds(const ui::UILayout& layout) {
    const engine::Transform* own = layout.transform();
    engine::Bounds bounds;
    bounds.SetMinMax(own->TransformPoint(layout.GetMinBounds()), own->TransformPoint(layout.GetMaxBounds()));
    return bounds;
}

}  // namespace

void ScoresMenuBehaviour::Awake() {
    MenuBehaviour::Awake();
    const ScoresController* box = ScoresController::Instance();
    // Without a box, or with one that has no scroll area, the layout set in the template stays in
    // use.
    if (box != nullptr && box->scrollableArea) scoresScrollAreaUILayout = box->scrollableArea->gameObject()->GetComponent<ui::UILayout>();
}

// Matches entries by the name of their game object and goes on after a hit, so several entries of
// the same name would all get the handler. Each binding is recorded with its item, which lets
// OnDestroy take the same handler off again.
void ScoresMenuBehaviour::BindItem(const char* name, engine::Delegate<void()> handler) {
    if (!contextMenu) return;
    for (const engine::Ref<ContextMenuEntry>& entry : contextMenu->menuItems) {
        if (!entry || entry->gameObject()->name() != name || entry->UiItem() == nullptr) continue;
        entry->UiItem()->OnClick += handler;
        m_bindings.push_back({entry->UiItem(), handler});
    }
}

void ScoresMenuBehaviour::OnDestroy() {
    for (const Binding& binding : m_bindings) {
        // An item can be gone before this component; its reference then gives null and there is
        // nothing to unbind.
        if (ui::UIItem* item = binding.item.Get()) item->OnClick -= binding.handler;
    }
    m_bindings.clear();
}

void ScoresMenuBehaviour::SetContextMenuPosition(ui::UIItem* item, ui::UILayout* layout) {
    if (!contextMenu || item == nullptr) {
        engine::Debug::LogError("SetContextMenuPosition(). Some Parameters are null!");
        return;
    }
    engine::Transform* menu = contextMenu->transform();
    const engine::Vector3 at = item->transform()->position();
    // The menu goes to the row first, because the background is measured in world space below and
    // its edges have to be those it has at the row.
    menu->SetPosition(at);
    float y = at.y;
    if (sprBgRenderer) {
        const engine::Bounds local = sprBgRenderer->GetBounds();
        const engine::Transform* background = sprBgRenderer->transform();
        const float top = background->TransformPoint(local.max()).y;
        const float bottom = background->TransformPoint(local.min()).y;
        const float height = top - bottom;
        if (scoresScrollAreaUILayout) {
            const float areaTop = WorldBounds(*scoresScrollAreaUILayout).max().y;
            // The top lies top - at.y above the menu's origin, and that offset stays the same when
            // the menu moves. With the row at 10, the top at 12 and the area's top at 11, y
            // becomes 11 - 2 = 9, which brings the top down to 11.
            if (top > areaTop) y = areaTop - (top - at.y);
        }
        const ScoresController* box = ScoresController::Instance();
        if (box != nullptr && box->mainLayout) {
            const float boxBottom = WorldBounds(*box->mainLayout).min().y;
            // Works from the same measurements as the test above and replaces its result when both
            // edges stick out. With the row at 10, the top at 12, the bottom at 4 and the box's
            // bottom at 5, the height is 8 and y becomes 5 + 8 - 2 = 11, which lifts the bottom to
            // 5.
            if (bottom < boxBottom) y = boxBottom + height - (top - at.y);
        }
    }
    menu->SetPosition({at.x, y, at.z});
    MenuBehaviour::SetContextMenuPosition(item, layout);
}

void ScoresMenuBehaviourPlayer::Awake() {
    ScoresMenuBehaviour::Awake();
    BindItem("PlayerInfo", engine::Delegate<void()>(this, &ScoresMenuBehaviourPlayer::ShowPlayerInfo));
    BindItem("AddToFriends", engine::Delegate<void()>(this, &ScoresMenuBehaviourPlayer::OnAddToFriends));
    BindItem("RemoveFromFriends", engine::Delegate<void()>(this, &ScoresMenuBehaviourPlayer::OnRemoveFromFriends));
}

void ScoresMenuBehaviourPlayer::ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const KR::Models::Player& player) {
    // A copy, since the item handlers run on a later click and need the player after this call has
    // returned.
    m_scoresPlayer = player;
    if (contextMenu) {
        const ScoresFriends& friends = UpwardLink<ScoresFriends>::Get();
        // One menu serves many rows, so both items are set either way on every opening; otherwise
        // an item would keep the state that suited the previous player.
        if (friends.CanShowAddToFriendsButton(player.Id())) {
            contextMenu->ShowMenuItem("AddToFriends");
        } else {
            contextMenu->HideMenuItem("AddToFriends");
        }
        if (friends.CanShowRemoveFromFriendsButton(player.Id())) {
            contextMenu->ShowMenuItem("RemoveFromFriends");
        } else {
            contextMenu->HideMenuItem("RemoveFromFriends");
        }
    }
    MenuBehaviour::ShowContextMenu(item, layout);
}

void ScoresMenuBehaviourPlayer::ShowPlayerInfo() {
    if (PlayerInfo* card = PlayerInfo::Instance()) card->Show(m_scoresPlayer.Id(), m_scoresPlayer.NickName());
    if (contextMenu) contextMenu->HideContextMenu();
}

void ScoresMenuBehaviourPlayer::OnAddToFriends() {
    UpwardLink<ScoresFriends>::Get().AddToFriends(m_scoresPlayer);
    if (contextMenu) contextMenu->HideContextMenu();
}

void ScoresMenuBehaviourPlayer::OnRemoveFromFriends() {
    UpwardLink<ScoresFriends>::Get().RemoveFromFriends(m_scoresPlayer.Id());
    if (contextMenu) contextMenu->HideContextMenu();
}

void ScoresMenuBehaviourClan::Awake() {
    ScoresMenuBehaviour::Awake();
    // The join item leads to the question, not straight to the post.
    BindItem("ClanInfo", engine::Delegate<void()>(this, &ScoresMenuBehaviourClan::ShowClanInfo));
    BindItem("ClanJoin", engine::Delegate<void()>(this, &ScoresMenuBehaviourClan::OnClanApplyToJoin));
}

void ScoresMenuBehaviourClan::ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const Clan& clan) {
    scoresClan = clan;
    // Reads `scoresClan`, so it has to follow the assignment, and it precedes the opening so that
    // the menu appears with the right items.
    SetUpSpecialButtons();
    MenuBehaviour::ShowContextMenu(item, layout);
}

void ScoresMenuBehaviourClan::SetUpSpecialButtons() {
    if (!contextMenu) return;
    // All three conditions must hold. The member limit is exclusive and the level inclusive: with
    // a limit of 50 a clan of 49 can be applied to and one of 50 cannot, while a player exactly at
    // the minimum level may apply.
    const bool mayJoin = ProfileInfo::clan == nullptr && scoresClan.membersCount < GameSettings::maxClanMembers &&
                         ProfileInfo::Level() >= GameSettings::accountManagementMinLevel;
    if (mayJoin) {
        contextMenu->ShowMenuItem("ClanJoin");
    } else {
        contextMenu->HideMenuItem("ClanJoin");
    }
}

void ScoresMenuBehaviourClan::ShowClanInfo() {
    UpwardLink<PagesServices>::Get().OpenParticularClanWebPage(scoresClan);
    if (contextMenu) contextMenu->HideContextMenu();
}

void ScoresMenuBehaviourClan::OnClanApplyToJoin() {
    if (contextMenu) contextMenu->HideContextMenu();
    const std::array parameters{ShownName(scoresClan.name)};
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblClanApplyToJoin", parameters),
                     [self = engine::Ref<ScoresMenuBehaviourClan>(this)](MessageBox::Answer answer) {
                         // The question outlives this call, so the component is checked again
                         // before the application is sent.
                         if (answer == MessageBox::Answer::Yes && self) self->ClanApplyToJoin();
                     });
}

void ScoresMenuBehaviourClan::ClanApplyToJoin() {
    // The name is copied because the answer comes later, when another row's click may have
    // replaced `scoresClan`. The callback captures nothing else and so does not depend on this
    // component still being there. A failed post shows no message from here.
    const std::string name = scoresClan.name;
    UpwardLink<ProfileServer>::Get().Post(
        "/player/addClanRequest", {{"clanId", std::to_string(scoresClan.id)}},
        [name](const ProfileServer::Answer&, bool success) {
            if (!success) return;
            const std::array parameters{
                name, Clock::GetTimerString(GameSettings::chatModeratorAvailableBanTime, true)};
            MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("lblClanAppliedToJoin", parameters));
        });
}
