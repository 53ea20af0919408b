// A stand-in for the battle's answers about senders. Made with no master, the players of the
// current room are in the battle and the room's master is the master; made with a master's actor
// number, every sender is in the battle and that one is the master. The master speaks for
// everyone, a player for itself; ids 1 to 9999 are players' and bots'; a vehicle record is a
// custom value 'T' whose first byte is its player.
#pragma once

#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/core/travelling_event_senders.h"

namespace kr_test {

class FakeEventSenders : public TravellingEventSenders {
public:
    explicit FakeEventSenders(std::int32_t master = 0) : m_master(master) {}

    bool InBattle(std::int32_t sender) const override {
        return m_master != 0 || (net::Network::InRoom() && net::Network::FindPlayer(sender) != nullptr);
    }
    bool IsMaster(std::int32_t sender) const override {
        if (m_master != 0) return sender == m_master;
        const net::Player* master = net::Network::MasterClient();
        return master != nullptr && master->ActorNumber == sender;
    }
    bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const override {
        return IsPlayerId(playerId) && (sender == playerId || IsMaster(sender));
    }
    bool IsPlayerId(std::int32_t playerId) const override { return playerId > 0 && playerId < 10000; }
    std::optional<std::int32_t> RecordPlayer(const net::Value& record) const override {
        const net::CustomValue* custom = record.Get<net::CustomValue>();
        if (custom == nullptr || custom->code != 'T' || custom->bytes.empty()) return std::nullopt;
        return custom->bytes.front();
    }

private:
    std::int32_t m_master;
};

}  // namespace kr_test
