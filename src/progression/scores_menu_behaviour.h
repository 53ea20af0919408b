// The leaderboard's row menus. `ScoresMenuBehaviour` places a row's menu beside the row, kept
// inside the box: its top no higher than the rows' scroll area, its bottom no lower than the box
// (the bottom wins). `ScoresMenuBehaviourPlayer` offers the friendship items that suit the
// clicked player; `ScoresMenuBehaviourClan` offers the application to a clan that has room, to a
// player without a clan who may join one, asks before it posts "/player/addClanRequest" and shows
// the confirmation. Components of the menus' owners in the box (or the climb window); main thread only.
#pragma once

#include <vector>

#include "platform/engine/delegate.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_layout.h"
#include "src/data/clan.h"
#include "src/gui/pages/menu_behaviour.h"
#include "src/social/player.h"

class ScoresMenuBehaviour : public MenuBehaviour {
public:
    // The layout of the scroll area that holds the rows.
    engine::Ref<ui::UILayout> scoresScrollAreaUILayout;

    // Takes the background, then the box's scroll area layout.
    void Awake() override;
    void SetScrollArea(ui::UILayout* layout) { scoresScrollAreaUILayout = layout; }
    void OnDestroy() override;

protected:
    void SetContextMenuPosition(ui::UIItem* item, ui::UILayout* layout) override;
    // Binds the click of the menu's item `name` to `handler` (nothing when the menu lacks it).
    void BindItem(const char* name, engine::Delegate<void()> handler);

private:
    struct Binding {
        engine::Ref<ui::UIItem> item;
        engine::Delegate<void()> handler;
    };
    std::vector<Binding> m_bindings;
};

class ScoresMenuBehaviourPlayer : public ScoresMenuBehaviour {
public:
    void ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const KR::Models::Player& player);
    const KR::Models::Player& ScoresPlayer() const { return m_scoresPlayer; }

    // The items "PlayerInfo", "AddToFriends" and "RemoveFromFriends"; each hides the menu.
    void ShowPlayerInfo();
    void OnAddToFriends();
    void OnRemoveFromFriends();

    void Awake() override;

private:
    KR::Models::Player m_scoresPlayer;
};

class ScoresMenuBehaviourClan : public ScoresMenuBehaviour {
public:
    // The clicked row's clan.
    Clan scoresClan;

    void ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const Clan& clan);
    // Shows "ClanJoin" exactly when the player may apply to `scoresClan`.
    void SetUpSpecialButtons();
    // The item "ClanInfo": the clan's page of the game's site; hides the menu.
    void ShowClanInfo();
    // Hides the menu and asks; only "Yes" sends the application.
    void OnClanApplyToJoin();
    void ClanApplyToJoin();

    void Awake() override;
};
