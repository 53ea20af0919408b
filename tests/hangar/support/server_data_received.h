// Marks the game data's server data as received, as the hangar's components expect of a client
// past its start-up, through the shortest answer that sets the flag (a mandatory update). Shared
// by the hangar's tests; main thread only.
#pragma once

#include "platform/engine/runtime.h"
#include "src/data/game_data.h"

namespace kr_test {

void MarkServerDataReceived(GameData& gameData, engine::Runtime& runtime);

}  // namespace kr_test
