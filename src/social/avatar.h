// `Avatar`: the widget that shows a player's social-network picture, or the placeholder sprite
// while there is none, framed by the player's state (`PlayerStateVisualizer`). `Init` binds a
// player, shows the placeholder and the frame; `DownloadAvatar` asks for the picture of the
// player's social identity. The frame of the player's own picture follows his VIP state. A
// component; main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "src/social/player.h"
#include "src/social/player_state_visualizer.h"

class Avatar : public engine::Behaviour {
public:
    engine::Ref<ui::BaseSprite> unknownAvatarSprite;
    engine::Ref<ui::BaseSprite> avatarTexture;
    engine::Ref<PlayerStateVisualizer> playerStateVisualizer;

    void Init(const KR::Models::Player& player);
    // The wait and the callback are not used.
    void DownloadAvatar(float waitBeforeDownload, const std::function<void()>& callback);
    // No picture has arrived: the placeholder.
    void Show();
    void Hide();
    // The own player: None and Online, with Vip while VIP. Another: None, with Vip when VIP, and
    // Online or Offline when his last activity is known. Never Self.
    PlayerVisualState GetPlayerState();

    const std::optional<KR::Models::Player>& BoundPlayer() const { return player; }
    // The identity whose picture was asked for last, until it is shown.
    const std::optional<KR::Models::Social>& RequestedPicture() const { return m_requested; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateFrame();
    void OnVipStatusUpdated(EventId id, EventInfo* info);

    std::optional<KR::Models::Player> player;
    std::optional<KR::Models::Social> m_requested;
    bool isSubscribed = false;
};
