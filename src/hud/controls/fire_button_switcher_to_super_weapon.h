// `FireButtonSwitcherToSuperWeapon`: shows the super-weapon buttons in place of the fire buttons
// when the player carries at least one super weapon into the battle, decided once when it is
// created. The aircraft controller and the `Vyndral` own bars read which group is in use. One per
// battle interface, reached through `Instance`; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class FireButtonSwitcherToSuperWeapon : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> wrapperFireButtons;
    std::vector<engine::Ref<engine::GameObject>> wrapperSuperWeaponButtons;

    // The live one, or null.
    static FireButtonSwitcherToSuperWeapon* Instance();

    bool IsSuperWeaponUse() const { return isSuperWeaponUse; }
    void SetSuperWeaponUse(bool value) { isSuperWeaponUse = value; }
    // Shows one group and hides the other.
    void SwitchToSuperWeaponButton(bool isSwitchToSuperWeapon);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool isSuperWeaponUse = false;
};
