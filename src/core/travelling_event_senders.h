// `TravellingEventSenders`: what the dispatcher asks the battle about the sender of an event from
// another client. The battle layer implements it and `LinksInstaller` installs it; the defaults
// answer "no", so without a battle under way nothing from another client is accepted. Senders are
// actor numbers stamped by the room service. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/net/value.h"

class TravellingEventSenders {
public:
    virtual ~TravellingEventSenders() = default;

    // Whether `sender` is a player of the battle under way.
    virtual bool InBattle(std::int32_t /*sender*/) const { return false; }
    // Whether `sender` is the room's master client now.
    virtual bool IsMaster(std::int32_t /*sender*/) const { return false; }
    // Whether `sender` may speak for the player or bot `playerId`: its owner (the player's own
    // client, the master for a bot) or the master; false for an id that names nobody.
    virtual bool MaySpeakFor(std::int32_t /*sender*/, std::int32_t /*playerId*/) const { return false; }
    // Whether `playerId` lies in the range of player and bot ids.
    virtual bool IsPlayerId(std::int32_t /*playerId*/) const { return false; }
    // The player a vehicle record names; nothing when `record` holds no vehicle record.
    virtual std::optional<std::int32_t> RecordPlayer(const net::Value& /*record*/) const { return std::nullopt; }
};
