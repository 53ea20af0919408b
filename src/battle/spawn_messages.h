// The spawn announcements of the room as they arrive from peers, read into typed records: the remote
// call `VehicleSpawn` (a player's vehicle) and the raised event `BotSpawn` 2. A reader checks the
// shape and the ranges that do not depend on the battle's state, and names the first field that
// fails; who may send what is the battle controller's test. Plain functions; main thread.
//   VehicleSpawn  [template (string), position (Vector3), rotation (Quaternion), view id (int),
//                  record (TankData 'T'), super-weapon id (int), vehicle id (int)]
//   BotSpawn      {"botNetId": int 1..99999, "data": [template (string), record (TankData 'T'),
//                  behaviour (int, a BotBehaviours), leave time (double), vehicle id (int),
//                  position (Vector3), rotation (Quaternion)]}, record's playerId = botNetId + 900
//   BonusSpawn    {"bonusNetId": int 1..99999, "data": [template (string), position (Vector3),
//                  map bonus (bool), record (BonusInfo 'B')]}
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/net/value.h"
#include "src/battle_state/bot_behaviours.h"

class BonusInfo;
class TankData;

struct VehicleSpawnCall {
    std::string templateName;
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t viewId = 0;
    std::shared_ptr<const TankData> record;
    std::int32_t superWeaponId = 0;
    std::int32_t vehicleId = 0;
};

struct BotSpawnEvent {
    std::int32_t botNetId = 0;
    std::string templateName;
    std::shared_ptr<const TankData> record;
    BotBehaviours behaviour = BotBehaviours::Target;
    double leaveAt = 0.0;
    std::int32_t vehicleId = 0;
    engine::Vector3 position;
    engine::Quaternion rotation;
};

struct BonusSpawnEvent {
    std::int32_t bonusNetId = 0;
    std::string templateName;
    engine::Vector3 position;
    bool mapBonus = false;
    std::shared_ptr<const BonusInfo> record;
};

namespace SpawnMessages {

// Bots' player ids are their room view ids plus this.
inline constexpr std::int32_t kBotIdOffset = 900;

// Reads the call's arguments into `call`; false, with the failing argument named in `error`, when
// they do not fit.
bool ReadVehicleSpawn(const net::ObjectArray& args, VehicleSpawnCall& call, std::string& error);
// Reads the event's content into `bot`; false, with the failing field named in `error`, when it
// does not fit.
bool ReadBotSpawn(const net::Value& content, BotSpawnEvent& bot, std::string& error);
// Reads the event's content into `bonus`; false, with the failing field named in `error`, when it
// does not fit.
bool ReadBonusSpawn(const net::Value& content, BonusSpawnEvent& bonus, std::string& error);

}  // namespace SpawnMessages
