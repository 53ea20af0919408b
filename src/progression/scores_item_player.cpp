/*
 * Fills a player's row and keeps it current. Init stores the player first, because the frame, the
 * place, the name and the avatar are all drawn from that record; UpdateData later swaps in fresher
 * details. The player's own row also follows changes of VIP status through an event, which it
 * subscribes to when its frame is first drawn and leaves on destruction.
 */
#include "src/progression/scores_item_player.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/help_tools.h"
#include "src/core/misc_tools.h"
#include "src/core/shown_name.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/progression/scores_menu_behaviour.h"
#include "src/progression/scores_own_colours.h"
#include "src/social/avatar.h"
#include "src/social/player_state_visualizer.h"
#include "src/social/social_settings.h"

KR_DERIVED_COMPONENT(ScoresItemPlayer, ScoresItem, KR_FIELD(nameLabel), KR_FIELD(sprFlag), KR_FIELD(scoreLabel),
                     KR_FIELD(avatar), KR_FIELD(playerStateVisualizer));

void ScoresItemPlayer::Awake() {
    ScoresItem::Awake();
    if (UiItem() != nullptr) UiItem()->OnClick += engine::Delegate<void()>(this, &ScoresItemPlayer::OnClick);
}

// Covers a row that is deleted without OnDestroy; after a normal OnDestroy the flag is already
// down and nothing happens.
ScoresItemPlayer::~ScoresItemPlayer() { Unsubscribe(); }

void ScoresItemPlayer::OnDestroy() {
    if (UiItem() != nullptr) UiItem()->OnClick -= engine::Delegate<void()>(this, &ScoresItemPlayer::OnClick);
    Unsubscribe();
}

void ScoresItemPlayer::Unsubscribe() {
    if (!isSubscribed) return;
    Dispatcher::Unsubscribe(EventId::VipStatusUpdated,
                            Dispatcher::EventSubscribeHandler(this, &ScoresItemPlayer::VipStatusUpdated_Handler));
    isSubscribed = false;
}

// Besides giving the state, the first call on the player's own row subscribes to VIP changes,
// provided there is a visualizer to show them.
PlayerVisualState ScoresItemPlayer::GetPlayerState() {
    // Other players are judged by the VIP flag in their record, the player's own row by the live
    // profile, so it can change without new scores.
    if (!IsHighlightedItem()) return m_player.IsVip() ? PlayerVisualState::Vip : PlayerVisualState::None;
    if (playerStateVisualizer && !isSubscribed) {
        Dispatcher::Subscribe(EventId::VipStatusUpdated,
                              Dispatcher::EventSubscribeHandler(this, &ScoresItemPlayer::VipStatusUpdated_Handler),
                              Dispatcher::NORMAL_PRIORITY);
        isSubscribed = true;
    }
    return ProfileInfo::IsPlayerVIP() ? PlayerVisualState::Self | PlayerVisualState::Vip : PlayerVisualState::Self;
}

void ScoresItemPlayer::UpdateFrame() {
    if (playerStateVisualizer) playerStateVisualizer->SetState(GetPlayerState());
}

void ScoresItemPlayer::VipStatusUpdated_Handler(EventId, EventInfo*) { UpdateFrame(); }

ScoresItemPlayer* ScoresItemPlayer::Init(KR::Models::Player player, std::int32_t place, const std::string& countryCode,
                                         ScoresMenuBehaviourPlayer* menu) {
    m_player = std::move(player);
    // The climb marker starts hidden; a reused row could otherwise still show it.
    if (deltaParent) deltaParent->SetActive(false);
    UpdateFrame();
    SetPlace(place);
    SetScore(m_player.Score());
    SetCountryCode(countryCode);
    UpdateNameLabel(m_player.NickName());
    // The colours are set on the labels themselves, and only on the player's own row; other rows
    // keep the label colours they have.
    if (IsHighlightedItem() && ScoresOwnRowsTakeOwnColours()) {
        if (scoreLabel) scoreLabel->SetColor(colorName);
        if (nameLabel) nameLabel->SetColor(colorName);
    }
    SetUpAvatar();
    m_menu = menu;
    return this;
}

void ScoresItemPlayer::UpdateData(const KR::Models::Player& fresh) {
    // Id, name, score and clan stay as shown, while social account, last activity and VIP status
    // come from `fresh`. Without a social account the platform becomes Undefined and the uid
    // empty. The new record is complete before it replaces m_player, since it is partly built from
    // it.
    KR::Models::Player updated(m_player.Id(), m_player.NickName(), m_player.Score(),
                               fresh.Social() ? fresh.Social()->Platform : SocialPlatform::Undefined,
                               fresh.Social() ? fresh.Social()->Uid : std::string(), fresh.LastActivityTimestamp(),
                               fresh.IsVip(), m_player.ClanOf());
    m_player = std::move(updated);
    UpdateFrame();
    SetUpAvatar();
}

void ScoresItemPlayer::SetUpAvatar() {
    if (!avatar) return;
    SocialSettings* social = SocialSettings::Instance();
    const bool loggedIn = social != nullptr && social->GetSocialService().IsLoggedIn();
    // The player's own avatar waits for a login to the social service; the avatars of others are
    // loaded regardless.
    if (IsHighlightedItem() && !loggedIn) return;
    avatar->Init(m_player);
    avatar->DownloadAvatar(0.0f, {});
}

// An empty code hides the flag, and "unknown" shows the sprite "xx". The code is stored as given,
// even when there is no flag to draw.
void ScoresItemPlayer::SetCountryCode(const std::string& code) {
    m_countryCode = code;
    if (!sprFlag) return;
    sprFlag->gameObject()->SetActive(!code.empty());
    if (code.empty() || !sprFlag->Collection()) return;
    sprFlag->SetSprite(code == "unknown" ? std::string("xx") : code);
}

void ScoresItemPlayer::SetScore(std::optional<std::int32_t> value) {
    m_score = value;
    // An empty score is stored but leaves the label's last text in place.
    if (value && scoreLabel) scoreLabel->SetText(MiscTools::GetCultureSpecificFormatOfNumber(*value));
}

void ScoresItemPlayer::SetPlace(std::int32_t value) {
    m_place = value;
    // Place and name share one label, so a new place rewrites it with the stored name.
    UpdateNameLabel(m_player.NickName());
}

// Compares ids, so the answer is only meaningful once Init has stored the player.
bool ScoresItemPlayer::IsHighlightedItem() const { return m_player.Id() == ProfileInfo::profileId; }

void ScoresItemPlayer::UpdateNameLabel(const std::string& name) {
    // The name is stored even without a label, so a later SetPlace or UpdateData keeps the new
    // name rather than the one from Init.
    m_player.SetNickName(name);
    if (!nameLabel) return;
    // Each colour code applies to the text after it: the place takes colorNamePlace, and the ". "
    // with the name takes colorName.
    nameLabel->SetText(fmt::format("{0}{1}{2}. {3}", HelpTools::ToSpriteColorFormatString(colorNamePlace, "^C"),
                                   MiscTools::GetCultureSpecificFormatOfNumber(m_place),
                                   HelpTools::ToSpriteColorFormatString(colorName, "^C"), ShownName(name)));
}

void ScoresItemPlayer::OnClick() {
    // The current record is passed, so the menu gets the details from the last UpdateData.
    if (m_menu) m_menu->ShowContextMenu(UiItem(), Layout(), m_player);
}
