// `GunSight`: the battle interface's gun sight. The static sight marks where the own vehicle's gun
// points (a world point far along it), placed every frame by the vehicle while it is in play.
// Headless: the sight keeps the point it shows. A component under the battle interface; main thread
// only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

class GunSight : public engine::Behaviour {
public:
    void ShowStaticGunSight(engine::Vector3 worldPoint);

    bool StaticSightShown() const { return staticSightShown; }
    engine::Vector3 StaticSightPoint() const { return staticSightPoint; }

private:
    bool staticSightShown = false;
    engine::Vector3 staticSightPoint;
};
