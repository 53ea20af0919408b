// `ShellServicesLink`: the battle's and the bots' answers to a flying shell, installed for the
// weapons by `LinksInstaller`: the battle's hit filter and a bot's turn on the attacker of a
// critical hit. It sits with the bots, the lower of the two layers that sees both. Stateless; main
// thread.
#pragma once

#include "src/weapons/shell_services.h"

class ShellServicesLink : public ShellServices {
public:
    bool CheckHit(int hitMask, const physics::RaycastHit& hit) override;
    void OnCritHit(VehicleController& bot, VehicleController& attacker) override;
};
