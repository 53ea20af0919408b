// `InviteItem`: the row that invites friends from the current social network and shows the fuel
// an invitation earns. While enabled it follows the server's "invitation bonus available" flag;
// a click asks the current social service to invite. A component of the row object; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

class InviteItem : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<ui::BaseSprite> platformLogo;
    engine::Ref<ui::TextMesh> bonusValue;
    // Shown while an invitation earns fuel.
    std::vector<engine::Ref<engine::GameObject>> bonusObjects;

    void InviteClicked();
    void LastFriendInviteChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
