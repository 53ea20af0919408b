// `ShellServices`: what a flying shell asks of the layers above the weapons, reached through
// `UpwardLink`: the battle's hit filter (`BattleController.CheckHit`) and a bot's answer to a
// critical hit (`BotBehaviour.OnCritHit`). The defaults stand for "none of them in this program":
// every contact counts, bots do not turn. Main thread only.
#pragma once

namespace physics {
struct RaycastHit;
}
class VehicleController;

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Whether a sweep's contact counts as a hit for a shell of that mask.
    virtual bool CheckHit(int /*hitMask*/, const physics::RaycastHit& /*hit*/) { return true; }
    // A bot hit in a critical zone turns on its attacker.
    virtual void OnCritHit(VehicleController& /*bot*/, VehicleController& /*attacker*/) {}
};
