#include "src/battle/battle_event_guard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

constexpr std::int32_t kOwner = 5;
constexpr std::int32_t kStranger = 6;
constexpr std::int32_t kBot = 905;

net::Value RecordValue(std::int32_t playerId) {
    TankData data;
    data.playerId = playerId;
    return net::CustomTypes::Make(data);
}

// One event that speaks for `player`, as its sender builds it.
struct Case {
    EventId id;
    std::function<std::unique_ptr<EventInfo>(std::int32_t player)> make;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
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
        {EventId::PlayerKickout, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }},
        {EventId::VehicleExploded, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }},
        {EventId::NormalDisconnectNotice, [](std::int32_t p) { return std::make_unique<EventInfo_I>(p); }},
        {EventId::FirstRequestToMaster,
         [](std::int32_t p) { return std::make_unique<EventInfo_U>(net::ObjectArray{RecordValue(p)}); }},
    };
    return cases;
}

class BattleEventGuardTest : public kr_test::VehicleTest {
protected:
    BattleEventGuardTest() {
        GameData::NetSerializersRegistration();
        Join(true);
        master = peer->Actor();
        for (const EventId id : {EventId::TankKilled, EventId::HelicopterKilled, EventId::TankDamageApplied,
                                 EventId::TankTakesDamage, EventId::ShellHit, EventId::TankEffectCancelled,
                                 EventId::ConsumableUsed, EventId::TryingTakeItem, EventId::TankOutOfTime,
                                 EventId::PlayerKickout, EventId::VehicleExploded, EventId::NormalDisconnectNotice,
                                 EventId::FirstRequestToMaster, EventId::ItemTaken, EventId::TakeYourTeamId,
                                 EventId::ShellEffect}) {
            Dispatcher::Subscribe(id, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++handled; }),
                                  Dispatcher::NORMAL_PRIORITY);
        }
    }

    // Whether the battle's handlers saw the event when `sender` sent it over the network.
    bool Arrives(EventId id, const EventInfo& info, std::int32_t sender) {
        net::Writer out;
        Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(id), &info);
        return ArrivesAsBody(out.Take(), sender);
    }
    bool ArrivesAsBody(net::ByteArray bytes, std::int32_t sender) {
        net::CustomValue body;
        body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        body.bytes = std::move(bytes);
        const int before = handled;
        Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), sender);
        return handled > before;
    }

    std::int32_t master = 0;
    int handled = 0;
};

TEST_F(BattleEventGuardTest, OnlyTheOwnerOrTheMasterSpeaksForAVehicle) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(EnumNames::Name(c.id));
        log.Clear();
        EXPECT_TRUE(Arrives(c.id, *c.make(kOwner), kOwner));
        EXPECT_TRUE(Arrives(c.id, *c.make(kOwner), master));
        EXPECT_FALSE(Arrives(c.id, *c.make(kOwner), kStranger));
        EXPECT_FALSE(Arrives(c.id, *c.make(kBot), kStranger)) << "a bot's owner is the master";
        EXPECT_TRUE(Arrives(c.id, *c.make(kBot), master));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error,
                                     EnumNames::Name(c.id) + " from player 6 cancelled: only the owner of 5"));

        const int before = handled;
        Dispatcher::Send(c.id, c.make(kStranger).get(), Dispatcher::EventTargetType::Local);
        EXPECT_EQ(handled, before + 1) << "this client's own events pass";
    }
}

TEST_F(BattleEventGuardTest, MasterOnlyEventsAndLocalEffectsAreRefusedFromOthers) {
    EXPECT_FALSE(Arrives(EventId::ItemTaken, EventInfo_III(4, 100, kOwner), kOwner));
    EXPECT_TRUE(Arrives(EventId::ItemTaken, EventInfo_III(4, 100, kOwner), master));
    EXPECT_FALSE(Arrives(EventId::TakeYourTeamId, EventInfo_I(1), kOwner));
    EXPECT_TRUE(Arrives(EventId::TakeYourTeamId, EventInfo_I(1), master));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "ItemTaken from player 5 cancelled: only the master sends it"));

    // The effect codec belongs to the weapons; a stand-in lets the payload be read at all.
    EventInfo_IE::SetEffectCodec(nullptr, [](const VehicleEffectWire&) {
        auto holder = std::make_shared<int>(0);
        return std::shared_ptr<VehicleEffect>(holder, reinterpret_cast<VehicleEffect*>(holder.get()));
    });
    net::Writer effect;
    effect.WriteI32(static_cast<std::int32_t>(EventId::ShellEffect), net::ByteOrder::Little);
    effect.WriteBytes(std::vector<std::uint8_t>(31, 0));
    EXPECT_FALSE(ArrivesAsBody(effect.Take(), master));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error,
                                 "ShellEffect from player " + std::to_string(master) + " cancelled: it never comes from"));
    EventInfo_IE::SetEffectCodec(nullptr, nullptr);
}

TEST_F(BattleEventGuardTest, AnEventThatNamesNoPlayerIsRefused) {
    EXPECT_FALSE(Arrives(EventId::ShellHit, EventInfo_U(net::ObjectArray{2, 30, std::string("5")}), kOwner));
    EXPECT_FALSE(Arrives(EventId::TankDamageApplied, EventInfo_U(net::ObjectArray{}), kOwner));
    EXPECT_FALSE(Arrives(EventId::FirstRequestToMaster, EventInfo_U(net::ObjectArray{kOwner}), kOwner));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "ShellHit from player 5 cancelled: it names no player"));
}

TEST_F(BattleEventGuardTest, TheGuardEndsWithTheController) {
    engine::Object::DestroyImmediate(battle->gameObject());
    EXPECT_TRUE(Arrives(EventId::TankKilled, EventInfo_III(kOwner, 2, 0), kStranger));
}

}  // namespace
