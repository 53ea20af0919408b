#include "src/social/avatar.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(Avatar, KR_FIELD(unknownAvatarSprite), KR_FIELD(avatarTexture));

namespace {

void SetShown(const engine::Ref<ui::BaseSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

}  // namespace

void Avatar::Init(const KR::Models::Player& bound) {
    player = bound;
    m_requested.reset();
    SetShown(avatarTexture, false);
    SetShown(unknownAvatarSprite, true);
}

void Avatar::DownloadAvatar(float, const std::function<void()>&) {
    if (player && player->Social()) m_requested = player->Social();
}

void Avatar::Show() {
    SetShown(avatarTexture, false);
    SetShown(unknownAvatarSprite, true);
}

void Avatar::Hide() {
    SetShown(avatarTexture, false);
    SetShown(unknownAvatarSprite, false);
}
