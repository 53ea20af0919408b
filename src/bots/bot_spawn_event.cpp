/*
 * Packs a bot's spawn values into the event table and raises it from the master. `Raise` checks
 * the right to send first, then lets `Content` build the table, which borrows the network form of
 * the record and behaviour from the bot's instantiation data.
 */
#include "src/bots/bot_spawn_event.h"

#include <utility>

#include "platform/net/event_options.h"
#include "platform/net/network.h"
#include "src/battle/base/instantiation_data.h"

// `data` is moved into the instantiation data, so from then on the record is reached through
// `payload[0]` alone; `prefabName` is moved only when the table is built.
net::Hashtable BotSpawnEvent::Content(std::int32_t botNetId, std::string prefabName,
                                      std::shared_ptr<const TankData> data, BotBehaviours behaviour, double kickBotAt,
                                      std::int32_t vehicleId, engine::Vector3 position, engine::Quaternion rotation) {
    // The bot's set-up payload already holds the record and the behaviour in their network form.
    const net::ObjectArray payload =
        InstantiationDataBot::Create(std::move(data), behaviour, kickBotAt, 0, vehicleId)->GetObjectArray();
    return net::Hashtable{{"botNetId", botNetId},
                          {"data", net::ObjectArray{std::move(prefabName), payload[0], payload[1], kickBotAt, vehicleId,
                                                    position, rotation}}};
}

bool BotSpawnEvent::Raise(std::int32_t botNetId, std::string prefabName, std::shared_ptr<const TankData> data,
                          BotBehaviours behaviour, double kickBotAt, std::int32_t vehicleId, engine::Vector3 position,
                          engine::Quaternion rotation) {
    // Offline play passes without a master check. The test stands before any packing, so a refused
    // call builds nothing.
    if (!net::Network::OfflineMode() && !net::Network::IsMasterClient()) return false;
    net::RaiseEventOptions options;
    options.Receivers = net::ReceiverGroup::All;
    options.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
    return net::Network::RaiseEvent(kCode, Content(botNetId, std::move(prefabName), std::move(data), behaviour,
                                                   kickBotAt, vehicleId, position, rotation),
                                    options, true);
}
