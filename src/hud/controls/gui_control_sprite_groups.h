// `GUIControlSpriteGroups`: the sprites and objects of each battle control, by name, so that the
// battle lesson can hide every control and show them one by one; outside the lesson it shows the
// gun-sight circle when the own vehicle enters the battle (`MainTankAppeared`, priority 3). One
// per battle interface, reached through the static getters; main thread only.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace ui {
class BaseSprite;
}
class EventInfo;

class GUIControlSpriteGroups : public engine::Behaviour {
public:
    using Sprites = std::vector<engine::Ref<ui::BaseSprite>>;
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    Sprites moveJoystickSprites;
    Sprites upDownJoystickSprites;
    Sprites primaryFireBtnSprites;
    Sprites secondaryFireBntSprites;
    Sprites throttleLevelSprites;
    Sprites gunSightCircleSprites;
    Sprites zoomSprites;
    Sprites superWeaponSprites;
    Objects consumableButtonsForTouchInterface;
    Objects consumableButtonsForPCInterface;
    Objects turnBackButton;

    static GUIControlSpriteGroups* Instance();
    // The eight sprite lists in the order above; the object lists are not in it. Empty without an
    // instance.
    static const std::vector<Sprites*>& Everything();
    static void SetEverything(std::vector<Sprites*> value);
    static void SetActiveSpriteGroups(const Sprites& sprites, bool activate);
    static void SetActiveSpriteGroups(std::span<Sprites* const> groups, bool activate);
    static void SetActiveSpriteGroups(const Objects& objects, bool activate);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);

    inline static std::vector<Sprites*> s_everything;
};
