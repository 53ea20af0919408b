/*
 * Puts four clients into one room, lets them raise battle events that name a given player, and
 * checks which of these reach the subscribed handlers. A table holds one entry per event: how to
 * build it for a player, and whether that player alone may send it. The fixture subscribes one
 * shared counter to every event of the table, and Arrives compares it before and after a send. The
 * second test asks the guard directly, with actor numbers and player ids.
 */
#include "src/battle/battle_event_guard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/peer_events.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// No client in the room has this actor number; the guard takes the id for a bot's, and only the
// master may speak for it.
constexpr std::int32_t kBot = 905;

// Wraps a record as a network custom type, so the fixture registers the battle's types before any
// case is built.
net::Value RecordValue(std::int32_t playerId) {
    TankData data;
    data.playerId = playerId;
    return net::CustomTypes::Make(data);
}

// One event that speaks for `player`, as its sender builds it.
struct GuardCase {
    EventId id;
    std::function<std::unique_ptr<EventInfo>(std::int32_t player)> make;
    bool ownPlayer = false;  // only the player it names sends it: no bot, not the master for another
};

const std::vector<GuardCase>& GuardCases() {
    // The named player's place differs by event: first in TankKilled, second in TryingTakeItem,
    // third in TankTakesDamage and ShellHit. For player 3, TankTakesDamage carries {2, 30, 3,
    // ...}; a guard reading the first value would take it for player 2 and refuse the owner. A new
    // event needs its player in the place the guard reads.
    static const std::vector<GuardCase> cases = {
        {EventId::TankKilled, [](std::int32_t p) { return std::make_unique<EventInfo_III>(p, 2, 0); }},
        {EventId::HelicopterKilled,
         [](std::int32_t p) { return std::make_unique<EventInfo_IIV>(p, 2, engine::Vector3(1, 2, 3)); }},
        {EventId::TankDamageApplied,
         [](std::int32_t p) { return std::make_unique<EventInfo_U>(net::ObjectArray{p, 30, 2, 0, engine::Vector3()}); }},
        {EventId::TankTakesDamage,
         [](std::int32_t p) { return std::make_unique<EventInfo_U>(net::ObjectArray{2, 30, p, 0, 1, engine::Vector3()}); }},
        {EventId::ShellHit,
         [](std::int32_t p) { return std::make_unique<EventInfo_U>(net::ObjectArray{2, 30, p, 0, 1, engine::Vector3()}); }},
        {EventId::TankEffectCancelled, [](std::int32_t p) { return std::make_unique<EventInfo_II>(p, 8); }},
        {EventId::ConsumableUsed, [](std::int32_t p) { return std::make_unique<EventInfo_II>(p, 3); }},
        {EventId::TryingTakeItem, [](std::int32_t p) { return std::make_unique<EventInfo_II>(77, p); }},
        {EventId::TankOutOfTime, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }},
        {EventId::VehicleExploded, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }},
        {EventId::NormalDisconnectNotice, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }, true},
        {EventId::FirstRequestToMaster,
         [](std::int32_t p) { return std::make_unique<EventInfo_U>(net::ObjectArray{RecordValue(p)}); }, true},
    };
    return cases;
}

// The master (peer "a", 1), this client (2), an owner (3) and a stranger (4) in one room.
class BattleEventGuardTest : public kr_test::VehicleTest {
protected:
    BattleEventGuardTest() {
        GameData::NetSerializersRegistration();
        Join(true);
        // The peers join one after the other with a Run after each, which settles their actor
        // numbers as 3 and 4.
        owner = &room.AddPeer("owner", "app", "v1");
        stranger = &room.AddPeer("stranger", "app", "v1");
        Run(0.1);
        owner->JoinRoom("r");
        Run(0.1);
        stranger->JoinRoom("r");
        Run(0.1);
        for (const GuardCase& c : GuardCases()) {
            // The counter is shared by all events, so it tells something only while events are
            // sent one at a time, as Arrives does.
            Dispatcher::Subscribe(c.id, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++handled; }),
                                  Dispatcher::NORMAL_PRIORITY);
        }
    }

    // Whether the battle's handlers saw the event that `from` raised.
    bool Arrives(net::ScriptedPeer& from, EventId id, const EventInfo& info) {
        const int before = handled;
        kr_test::SendFromPeer(from, id, info);
        // The event travels through the scripted room and is handled only while frames run;
        // without this the counter would not have moved yet.
        Run(0.1);
        return handled > before;
    }

    net::ScriptedPeer* owner = nullptr;
    net::ScriptedPeer* stranger = nullptr;
    int handled = 0;
};

TEST_F(BattleEventGuardTest, OnlyTheOwnerOrTheMasterSpeaksForAVehicleAndOnlyAPlayerForItself) {
    const std::int32_t mine = owner->Actor();
    for (const GuardCase& c : GuardCases()) {
        SCOPED_TRACE(EnumNames::Name(c.id));
        EXPECT_TRUE(Arrives(*owner, c.id, *c.make(mine)));
        // The master may speak for another's vehicle, so this arrives unless the case is marked
        // `ownPlayer`; then even the master is refused.
        EXPECT_EQ(Arrives(*peer, c.id, *c.make(mine)), !c.ownPlayer);
        // Player 4 is in the room but is neither the named player 3 nor the master, so every event
        // of the table is refused.
        EXPECT_FALSE(Arrives(*stranger, c.id, *c.make(mine)));
        if (!c.ownPlayer) {
            EXPECT_FALSE(Arrives(*owner, c.id, *c.make(kBot))) << "a bot's owner is the master";
            EXPECT_TRUE(Arrives(*peer, c.id, *c.make(kBot)));
        }
        // The refusal is logged with the event's name, its number and the sender, here player 4;
        // the reason after the colon is left open.
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, fmt::format("{0} ({1}) from player {2} refused: ",
                                                                          EnumNames::Name(c.id),
                                                                          static_cast<std::int32_t>(c.id), stranger->Actor())));

        const int before = handled;
        // This client is player 2 and not the master, yet it names player 4. The same event from a
        // peer would be refused, but a local send does not pass through that check.
        Dispatcher::Send(c.id, c.make(stranger->Actor()).get(), Dispatcher::EventTargetType::Local);
        EXPECT_EQ(handled, before + 1) << "this client's own events pass";
    }
}

TEST_F(BattleEventGuardTest, TheGuardAnswersFromTheRoomAndTheRecord) {
    const BattleEventGuard guard;
    EXPECT_TRUE(guard.InBattle(stranger->Actor()));
    EXPECT_FALSE(guard.InBattle(9));
    EXPECT_TRUE(guard.IsMaster(peer->Actor()));
    EXPECT_FALSE(guard.IsMaster(owner->Actor()));
    EXPECT_TRUE(guard.MaySpeakFor(peer->Actor(), kBot));
    // Even the master cannot speak for 0, which is no player's id.
    EXPECT_FALSE(guard.MaySpeakFor(peer->Actor(), 0));
    EXPECT_FALSE(guard.MaySpeakFor(owner->Actor(), kBot));
    // The bot ids are the 100000 numbers from kFirstBotId on: an offset of 99999 is the last one
    // inside, 100000 the first outside.
    EXPECT_TRUE(guard.IsPlayerId(BattleEventGuard::kFirstBotId + 99999));
    EXPECT_FALSE(guard.IsPlayerId(BattleEventGuard::kFirstBotId + 100000));
    EXPECT_EQ(guard.RecordPlayer(RecordValue(7)), 7);
    // A bare number is not a record, so the answer is empty and not the number itself.
    EXPECT_EQ(guard.RecordPlayer(net::Value(7)), std::nullopt);

    // Out of the room, nobody is in the battle.
    net::Network::LeaveRoom();
    Run(0.1);
    EXPECT_FALSE(guard.InBattle(stranger->Actor()));
}

}  // namespace
