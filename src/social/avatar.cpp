/*
 * Switches a widget between a placeholder and a downloaded picture, and keeps its frame in step
 * with the bound player's state. `Init` must come before `DownloadAvatar`, which does nothing
 * without a player that has a social identity. The registry's answer arrives in `OnAvatarLoaded`,
 * which stores the record that `Show` later relies on. The frame is worked out afresh on binding,
 * on enabling and on a VIP update.
 */
#include "src/social/avatar.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/social/avatars/registry.h"

KR_COMPONENT(Avatar, KR_FIELD(unknownAvatarSprite), KR_FIELD(avatarTexture), KR_FIELD(playerStateVisualizer));

namespace {

void SetShown(const engine::Ref<ui::BaseSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

}  // namespace

void Avatar::Awake() { SetShown(avatarTexture, false); }

void Avatar::Init(const KR::Models::Player& bound) {
    player = bound;
    m_requested.reset();
    SetShown(avatarTexture, false);
    SetShown(unknownAvatarSprite, true);
    UpdateFrame();
}

void Avatar::DownloadAvatar(float, const std::function<void()>&) {
    if (!player || !player->Social()) return;
    m_requested = player->Social();
    // The callback holds only a weak pointer, so an answer that comes after `OnDestroy` finds
    // nothing to lock and is dropped. The answer can also come before `GetAvatar` returns, when
    // the picture is already in the atlas.
    const std::weak_ptr<Avatar*> alive = m_alive;
    SocialNetworks::Avatars::Registry::Instance()->GetAvatar(
        m_requested->Platform, m_requested->Uid,
        [alive](bool success, std::shared_ptr<SocialNetworks::Avatars::IAvatarRecord> record) {
            if (const std::shared_ptr<Avatar*> self = alive.lock()) (*self)->OnAvatarLoaded(success, std::move(record));
        });
}

void Avatar::OnAvatarLoaded(bool success, std::shared_ptr<SocialNetworks::Avatars::IAvatarRecord> record) {
    if (!success || !record || !avatarTexture) return;
    // The definition is looked up before anything changes, so a record without a sprite leaves the
    // shown sprites and the held record as they were.
    const ui::SpriteDefinition* sprite = record->Collection() ? record->Collection()->Definition(record->Index()) : nullptr;
    if (sprite == nullptr) return;
    avatarRec = std::move(record);
    SetShown(unknownAvatarSprite, false);
    // `record` was moved from above, so the collection is read through `avatarRec`, which also
    // keeps it alive.
    avatarTexture->SetSprite(avatarRec->Collection(), sprite->name);
    SetShown(avatarTexture, true);
}

void Avatar::Show() {
    if (avatarRec) {
        SetShown(avatarTexture, true);
        return;
    }
    SetShown(unknownAvatarSprite, true);
}

// The record is kept, so `Show` can bring the picture back without a new request.
void Avatar::Hide() {
    SetShown(avatarTexture, false);
    SetShown(unknownAvatarSprite, false);
}

PlayerVisualState Avatar::GetPlayerState() {
    PlayerVisualState state = PlayerVisualState::None;
    if (player && player->Id() == ProfileInfo::profileId) {
        // Asking for the own player's state also subscribes to VIP changes, once, and only when
        // there is a frame to update. The subscription then lasts until `OnDestroy`; a later
        // rebinding does no harm, since the handler recomputes the state of whoever is bound.
        if (playerStateVisualizer && !isSubscribed) {
            Dispatcher::Subscribe(EventId::VipStatusUpdated,
                                  Dispatcher::EventSubscribeHandler(this, &Avatar::OnVipStatusUpdated),
                                  Dispatcher::NORMAL_PRIORITY);
            isSubscribed = true;
        }
        state |= PlayerVisualState::Online;
        // The own VIP status is read from the profile, not from the bound copy of the player.
        if (ProfileInfo::IsPlayerVIP()) state |= PlayerVisualState::Vip;
        return state;
    }
    if (!player) return state;
    if (player->IsVip()) state |= PlayerVisualState::Vip;
    // A timestamp of 0 means the activity is unknown, so neither Online nor Offline is set.
    if (player->LastActivityTimestamp() != 0) {
        state |= player->IsOnline() ? PlayerVisualState::Online : PlayerVisualState::Offline;
    }
    return state;
}

void Avatar::UpdateFrame() {
    if (playerStateVisualizer) playerStateVisualizer->SetState(GetPlayerState());
}

void Avatar::OnEnable() { UpdateFrame(); }

void Avatar::OnVipStatusUpdated(EventId, EventInfo*) { UpdateFrame(); }

void Avatar::OnDestroy() {
    // Dropped before the early return below, so late picture answers are cut off whether or not
    // the widget had subscribed.
    m_alive.reset();
    if (!isSubscribed) return;
    Dispatcher::Unsubscribe(EventId::VipStatusUpdated, Dispatcher::EventSubscribeHandler(this, &Avatar::OnVipStatusUpdated));
    isSubscribed = false;
}
