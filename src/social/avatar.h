// `Avatar`: the widget that shows a player's social-network picture, or the placeholder sprite
// while there is none. `Init` binds a player and shows the placeholder; `DownloadAvatar` asks for
// the picture of the player's social identity. A component; main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/social/player.h"

class Avatar : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> unknownAvatarSprite;
    engine::Ref<ui::BaseSprite> avatarTexture;

    void Init(const KR::Models::Player& player);
    // The wait and the callback are not used.
    void DownloadAvatar(float waitBeforeDownload, const std::function<void()>& callback);
    // No picture has arrived: the placeholder.
    void Show();
    void Hide();

    const std::optional<KR::Models::Player>& BoundPlayer() const { return player; }
    // The identity whose picture was asked for last, until it is shown.
    const std::optional<KR::Models::Social>& RequestedPicture() const { return m_requested; }

private:
    std::optional<KR::Models::Player> player;
    std::optional<KR::Models::Social> m_requested;
};
