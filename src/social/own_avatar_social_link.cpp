/*
 * Ties the own player's avatar to the social hub by attaching one handler to both login and
 * logout, and by filling the avatar from a logged-in service.
 */
#include "src/social/own_avatar_social_link.h"

#include "platform/engine/game_object.h"
#include "src/data/profile_info.h"
#include "src/social/avatar.h"
#include "src/social/social_settings.h"

bool OwnAvatarSocialLink::HubExists() { return SocialSettings::Instance() != nullptr; }

void OwnAvatarSocialLink::ListenLogins(const engine::Delegate<void()>& handler, bool listen) {
    SocialSettings* hub = SocialSettings::Instance();
    // Without a hub nothing is attached or removed; HubExists lets a caller find that out
    // beforehand.
    if (hub == nullptr) return;
    if (listen) {
        hub->LoginSucceed.Add(handler);
        hub->LogoutSucceed.Add(handler);
    } else {
        hub->LoginSucceed.Remove(handler);
        hub->LogoutSucceed.Remove(handler);
    }
}

void OwnAvatarSocialLink::ShowHideAvatar(engine::GameObject* avatarObject) {
    Avatar* avatar = avatarObject != nullptr ? avatarObject->GetComponent<Avatar>() : nullptr;
    if (avatar == nullptr) return;
    if (const SocialSettings* hub = SocialSettings::Instance()) {
        for (const ISocialService* service : hub->AvailableSocialServices()) {
            if (!service->IsLoggedIn()) continue;
            // The id and name come from the game profile, while the platform and uid come from the
            // service.
            avatar->Init(KR::Models::Player(ProfileInfo::profileId, ProfileInfo::PlayerName(), 0, service->Platform(),
                                            service->Uid(), 0, false, nullptr));
            avatar->DownloadAvatar(0.0f, nullptr);
            return;
        }
    }
    // Reached only without a hub or without a logged-in service, because the loop returns after
    // starting a download.
    if (avatar->unknownAvatarSprite) avatar->unknownAvatarSprite->gameObject()->SetActive(true);
}
