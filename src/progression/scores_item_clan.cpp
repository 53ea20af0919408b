/*
 * Fills a clan's row and keeps it current: Init stores the clan and draws all its parts, and
 * UpdateData later refreshes the mark and the emblem. Whether the row is the player's own is
 * worked out from the stored clan at each question, so the clan must be stored before anything is
 * drawn. Clicks go to the menu given to Init.
 */
#include "src/progression/scores_item_clan.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/help_tools.h"
#include "src/core/misc_tools.h"
#include "src/core/shown_name.h"
#include "src/data/profile_info.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_own_colours.h"
#include "src/social/clan_state_visualizer.h"

KR_DERIVED_COMPONENT(ScoresItemClan, ScoresItem, KR_FIELD(nameLabel), KR_FIELD(scoreLabel), KR_FIELD(sprClanImage),
                     KR_FIELD(clanStateVisualizer));

void ScoresItemClan::Awake() {
    ScoresItem::Awake();
    if (UiItem() != nullptr) UiItem()->OnClick += engine::Delegate<void()>(this, &ScoresItemClan::OnClick);
}

void ScoresItemClan::OnDestroy() {
    // The delegate compares by object and method, so an equal one built here removes the one added
    // in Awake.
    if (UiItem() != nullptr) UiItem()->OnClick -= engine::Delegate<void()>(this, &ScoresItemClan::OnClick);
}

ScoresItemClan* ScoresItemClan::Init(Clan clan, std::int32_t place, ScoresMenuBehaviourClan* menu) {
    m_clan = std::move(clan);
    UpdateMark();
    SetPlace(place);
    SetScore(m_clan.score);
    UpdateNameLabel(m_clan.name);
    if (IsHighlightedItem() && ScoresOwnRowsTakeOwnColours()) {
        if (scoreLabel) scoreLabel->SetColor(colorName);
        if (nameLabel) nameLabel->SetColor(colorName);
    }
    ShowImage();
    m_menu = menu;
    return this;
}

void ScoresItemClan::UpdateData(const Clan& clan) {
    UpdateMark();
    // Only the emblem is taken over; name, score and place stay as Init or the setters left them.
    m_clan.image = clan.image;
    ShowImage();
}

ClanVisualState ScoresItemClan::GetClanState() const {
    return IsHighlightedItem() ? ClanVisualState::Self : ClanVisualState::None;
}

void ScoresItemClan::UpdateMark() {
    if (clanStateVisualizer) clanStateVisualizer->SetState(GetClanState());
}

void ScoresItemClan::ShowImage() {
    // Without an image name the sprite keeps what it shows.
    if (sprClanImage && sprClanImage->Collection() && !m_clan.image.empty()) sprClanImage->SetSprite(m_clan.image);
}

void ScoresItemClan::SetScore(std::optional<std::int32_t> value) {
    m_score = value;
    // An empty score is stored, but the label keeps its last text.
    if (value && scoreLabel) scoreLabel->SetText(MiscTools::GetCultureSpecificFormatOfNumber(*value));
}

void ScoresItemClan::SetPlace(std::int32_t value) {
    m_place = value;
    // The place is part of the name label's text, so the whole label is rewritten: place 3 and the
    // name Wolves read "3. Wolves".
    UpdateNameLabel(m_clan.name);
}

bool ScoresItemClan::IsHighlightedItem() const {
    return ProfileInfo::clan != nullptr && ProfileInfo::clan->id == m_clan.id;
}

void ScoresItemClan::UpdateNameLabel(const std::string& name) {
    if (!nameLabel) return;
    // The ". " takes the place's colour here, the name's on player rows.
    nameLabel->SetText(HelpTools::ToSpriteColorFormatString(colorNamePlace, "^C") +
                       MiscTools::GetCultureSpecificFormatOfNumber(m_place) + ". " +
                       HelpTools::ToSpriteColorFormatString(colorName, "^C") + ShownName(name));
}

void ScoresItemClan::OnClick() {
    if (m_menu) m_menu->ShowContextMenu(UiItem(), Layout(), m_clan);
}
