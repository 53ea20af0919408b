// `RoomPlatoonPlayersCounter`: counts the platoon's players in the battle room; made with a
// platoon battle on its own object. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class RoomPlatoonPlayersCounter : public engine::Behaviour {};
