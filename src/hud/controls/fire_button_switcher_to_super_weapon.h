// `FireButtonSwitcherToSuperWeapon`: the fire control's switch between the rockets and the super
// weapon; the `Vyndral` own bars read which one is in use. One per battle interface; main thread.
#pragma once

#include "platform/engine/behaviour.h"

class FireButtonSwitcherToSuperWeapon : public engine::Behaviour {
public:
    // The live one, or null.
    static FireButtonSwitcherToSuperWeapon* Instance();

    bool IsSuperWeaponUse() const { return isSuperWeaponUse; }
    void SetSuperWeaponUse(bool value) { isSuperWeaponUse = value; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool isSuperWeaponUse = false;
};
