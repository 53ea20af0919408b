#include "src/battle/battle_event_guard.h"

#include "platform/net/event_options.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/vehicles/base/tank_data.h"

namespace {

bool IsRoomMaster(std::int32_t sender) {
    const net::Player* master = net::Network::MasterClient();
    return master != nullptr && master->ActorNumber == sender;
}

}  // namespace

bool BattleEventGuard::SpeaksFor(std::int32_t sender, std::int32_t playerId) {
    if (sender == 0 || IsRoomMaster(sender)) return true;
    return playerId < kFirstBotId && playerId == sender;
}

bool BattleEventGuard::InBattle(std::int32_t sender) const {
    // Only a battle keeps a room: the hangar and the map list stay in the lobby.
    return net::Network::InRoom() && net::Network::FindPlayer(sender) != nullptr;
}

bool BattleEventGuard::IsMaster(std::int32_t sender) const { return IsRoomMaster(sender); }

bool BattleEventGuard::MaySpeakFor(std::int32_t sender, std::int32_t playerId) const {
    return IsPlayerId(playerId) && SpeaksFor(sender, playerId);
}

bool BattleEventGuard::IsPlayerId(std::int32_t playerId) const {
    // A bot's id is its room view id above the first bot id.
    return playerId > 0 && playerId < kFirstBotId + net::kViewIdsPerActor;
}

std::optional<std::int32_t> BattleEventGuard::RecordPlayer(const net::Value& record) const {
    const std::shared_ptr<const TankData> data = record.GetCustom<TankData>();
    if (data == nullptr) return std::nullopt;
    return data->playerId;
}
