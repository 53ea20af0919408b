/*
 * Builds a bot's spawn content, raises it into the room's cache and later withdraws it. Raising
 * and withdrawing share the event code and the `botNetId` key, so a change to either must be made
 * on both sides.
 */
#include "src/bots/bot_spawn_announcement.h"

#include "platform/net/event_options.h"
#include "platform/net/network.h"
#include "src/battle_state/instantiation_data.h"

namespace BotSpawnAnnouncement {

net::Hashtable Content(const BotSpawnEvent& bot) {
    // The bot's set-up payload already holds the record and the behaviour in their network form.
    const net::ObjectArray payload =
        InstantiationDataBot::Create(bot.record, bot.behaviour, bot.leaveAt, 0, bot.vehicleId)->GetObjectArray();
    // Just the first two payload entries are reused; the other values come straight from `bot`.
    // Readers go by position in `data`, so the order must hold.
    return net::Hashtable{{"botNetId", bot.botNetId},
                          {"data", net::ObjectArray{bot.templateName, payload[0], payload[1], bot.leaveAt,
                                                    bot.vehicleId, bot.position, bot.rotation}}};
}

bool Raise(const BotSpawnEvent& bot) {
    if (!net::Network::OfflineMode() && !net::Network::IsMasterClient()) return false;
    net::RaiseEventOptions options;
    options.Receivers = net::ReceiverGroup::All;
    options.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
    return net::Network::RaiseEvent(kCode, Content(bot), options, true);
}

void Withdraw(std::int32_t botNetId) {
    // Outside a room there is no room cache to clean, so the call does nothing.
    if (!net::Network::InRoom()) return;
    net::RaiseEventOptions options;
    options.CachingOption = net::EventCaching::RemoveFromRoomCache;
    net::Network::RaiseEvent(kCode, net::Hashtable{{"botNetId", botNetId}}, options, true);
}

}  // namespace BotSpawnAnnouncement
