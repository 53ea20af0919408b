// `Avatar`: the widget that shows a player's social-network picture, or the placeholder sprite
// while there is none, framed by the player's state (`PlayerStateVisualizer`). `Init` binds a
// player, shows the placeholder and the frame; `DownloadAvatar` asks the avatars registry for the
// picture of the player's social identity and shows it when it comes; holding its record keeps
// the picture's cell. The frame of the player's own picture follows his VIP state. A
// component; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "src/social/avatars/avatar_record.h"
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
    // The picture when one is held, else the placeholder.
    void Show();
    void Hide();
    // The own player: None and Online, with Vip while VIP. Another: None, with Vip when VIP, and
    // Online or Offline when his last activity is known. Never Self.
    PlayerVisualState GetPlayerState();

    const std::optional<KR::Models::Player>& BoundPlayer() const { return player; }
    // The identity whose picture was asked for last.
    const std::optional<KR::Models::Social>& RequestedPicture() const { return m_requested; }
    const std::shared_ptr<SocialNetworks::Avatars::IAvatarRecord>& Picture() const { return avatarRec; }
    engine::GameObject* SceneObjectAvatarSprite() const { return avatarTexture ? avatarTexture->gameObject() : nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateFrame();
    void OnVipStatusUpdated(EventId id, EventInfo* info);
    void OnAvatarLoaded(bool success, std::shared_ptr<SocialNetworks::Avatars::IAvatarRecord> record);

    std::optional<KR::Models::Player> player;
    std::optional<KR::Models::Social> m_requested;
    std::shared_ptr<SocialNetworks::Avatars::IAvatarRecord> avatarRec;
    bool isSubscribed = false;
    // Watched by the registry's callbacks, which may come after the widget is gone.
    std::shared_ptr<Avatar*> m_alive = std::make_shared<Avatar*>(this);
};
