// `TankUnderground`: a trigger volume below a map's ground. A vehicle that falls into it goes back
// to a spawn point of its team, life as it was, on the client that owns it (the master for a bot);
// the other clients leave their copies to the owner. On the trigger's object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class TankUnderground : public engine::Behaviour {
protected:
    void OnTriggerEnter(physics::Collider& other) override;
};
