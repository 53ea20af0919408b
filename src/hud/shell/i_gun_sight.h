// `IGunSight`: what the battle interface and the aiming code ask of a title's gun-sight module: the
// static face (where the gun points) and the target face (an aimed enemy), and the missile-lock bar
// of the titles that have one. Implemented by the module under "SpriteCamera/GunSight"; main thread.
#pragma once

#include "platform/engine/vector3.h"

class IProgressBar;

class IGunSight {
public:
    virtual ~IGunSight() = default;
    // `distance`: the aimed point's distance from the shooter.
    virtual void ShowTargetGunSight(engine::Vector3 position, float distance) = 0;
    virtual void HideTargetGunSight() = 0;
    virtual void ShowStaticGunSight(engine::Vector3 position) = 0;
    virtual void HideStaticGunSight() = 0;
    // Null for the titles without a lock bar.
    virtual IProgressBar* TargetLockedProgressBar() { return nullptr; }
};
