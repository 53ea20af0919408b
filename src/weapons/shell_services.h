// `ShellServices`: what a flying shell asks of the layers above the weapons, reached through
// `UpwardLink`: the battle's hit filter (`BattleController.CheckHit`), the scenery's crash triggers,
// the hit's sound and effect, and a bot's answer to a critical hit. The defaults stand for "none of
// them in this program": every contact counts, nothing crashes or shows, bots do not turn. Main
// thread only.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace engine {
class GameObject;
}
namespace physics {
struct RaycastHit;
}
class Shell;
class VehicleController;

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Whether a sweep's contact counts as a hit for a shell of that mask.
    virtual bool CheckHit(int /*hitMask*/, const physics::RaycastHit& /*hit*/) { return true; }
    // Crashes the destructible scenery of the hit object's crash trigger (on its parent or below),
    // if it has one; true when it did.
    virtual bool CrashScenery(engine::GameObject& /*hitObject*/) { return false; }
    // The hit's sound and effect at the point; `hit` is null for an explosion at a given point.
    virtual void PlayExplosion(const Shell& /*shell*/, const physics::RaycastHit* /*hit*/, engine::Vector3 /*position*/,
                               engine::Quaternion /*rotation*/, bool /*hitsVehicle*/, VehicleController* /*victim*/) {}
    // A bot hit in a critical zone turns on its attacker (`BotBehaviour.OnCritHit`).
    virtual void OnCritHit(VehicleController& /*bot*/, VehicleController& /*attacker*/) {}
};
