/*
 * Shows the invite row and passes its click to the social service. The click handler lives as long
 * as the object, while the listener for invite changes is held only while the row is enabled, so
 * each enabling refreshes the logo, the bonus text and the bonus objects.
 */
#include "src/hangar/pages/invite_item.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/delegate.h"
#include "platform/ui/ui_item.h"
#include "src/data/profile_info.h"
#include "src/social/social_enums.h"
#include "src/social/social_settings.h"

KR_COMPONENT(InviteItem, KR_FIELD(platformLogo), KR_FIELD(bonusValue), KR_FIELD(bonusObjects));

void InviteItem::Awake() {
    if (auto* item = gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Add({this, &InviteItem::InviteClicked});
}

void InviteItem::OnDestroy() {
    if (auto* item = gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &InviteItem::InviteClicked});
}

void InviteItem::OnEnable() {
    // The sprite is set by name only when the logo has a sprite collection.
    if (ui::BaseSprite* logo = platformLogo.Get(); logo != nullptr && logo->Collection()) {
        logo->SetSprite(SocialSettings::GetCurPlatformSocialNetworkLogo(SocialNetworkIconType::socialButton));
    }
    SocialSettings::AddLastInviteChanged({this, &InviteItem::LastFriendInviteChanged});
    // The bonus shown equals the full tank: a maximum of 12 gives "+12".
    if (ui::TextMesh* label = bonusValue.Get()) label->SetText("+" + std::to_string(ProfileInfo::MaxFuel()));
    // Changes made while the row was disabled were not heard, so the current state is applied at
    // once.
    LastFriendInviteChanged();
}

void InviteItem::OnDisable() { SocialSettings::RemoveLastInviteChanged({this, &InviteItem::LastFriendInviteChanged}); }

void InviteItem::LastFriendInviteChanged() {
    const bool available = SocialSettings::IsBonusForInviteAvailable();
    for (const engine::Ref<engine::GameObject>& object : bonusObjects) {
        if (object) object->SetActive(available);
    }
}

void InviteItem::InviteClicked() { SocialSettings::GetSocialService().InviteFriend(); }
