// `BotSpawnEvent`: the content of network event 2, which announces a new bot to the whole room:
//   { "botNetId": int32 view id,
//     "data": [ 0 bot template name (string), 1 TankData 'T', 2 behaviour (int32),
//               3 kick time (double, network clock), 4 catalogue vehicle id (int32),
//               5 spawn position (Vector3), 6 spawn rotation (Quaternion) ] }
// The master raises it reliably to everyone, itself included, in the room's global cache, so later
// joiners get every bot present; the bot's teardown takes it out of the cache. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/net/value.h"
#include "src/battle/base/bot_behaviours.h"

class TankData;

class BotSpawnEvent {
public:
    static constexpr std::uint8_t kCode = 2;

    static net::Hashtable Content(std::int32_t botNetId, std::string prefabName, std::shared_ptr<const TankData> data,
                                  BotBehaviours behaviour, double kickBotAt, std::int32_t vehicleId,
                                  engine::Vector3 position, engine::Quaternion rotation);
    // Raises the content on the master (or offline); false, with nothing sent, elsewhere.
    static bool Raise(std::int32_t botNetId, std::string prefabName, std::shared_ptr<const TankData> data,
                      BotBehaviours behaviour, double kickBotAt, std::int32_t vehicleId, engine::Vector3 position,
                      engine::Quaternion rotation);
};
