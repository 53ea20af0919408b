// `SuperWeaponLayerVY`: the Vyndral layer that holds the super-weapon button of the touch layout
// and that of the keyboard-and-mouse layout, and makes the one in use blink while the own main
// vehicle's super weapon holds its target (`SuperWeaponAimed`, a local event; other payloads are
// ignored). One per battle interface, reached through `Instance`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

class BattleConsumableButton;
class EventInfo;

class SuperWeaponLayerVY : public engine::Behaviour {
public:
    engine::Ref<BattleConsumableButton> superWeaponButtonTouchIface;
    engine::Ref<BattleConsumableButton> superWeaponButtonNonTouchIface;

    // The live one, or null.
    static SuperWeaponLayerVY* Instance();
    // The touch layout's button on a device that shows touch controls, else the other; may be null.
    BattleConsumableButton* SuperWeaponButton() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSuperWeaponAimed(EventId id, EventInfo* info);
};
