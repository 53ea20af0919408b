// This client as the second one in a room whose master brought the bots, on the title's real map:
// it sees each bot as a copy with the placeholder brain, which follows the master's stream and
// steers nothing; when the master leaves, this client takes every bot over and drives it with its
// working brain within two seconds.
#include <cmath>
#include <map>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/custom_types.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/test_room.h"
#include "platform/physics/rigidbody.h"
#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/battle/match_maker.h"
#include "src/battle/spawn_points.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/bots/brains/dummy_aircraft_bot_ai.h"
#include "src/bots/brains/dummy_helicopter_bot_ai.h"
#include "src/bots/brains/dummy_spaceship_bot_ai.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/ship_bot_ai.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::BattleScene;

// One title's case: the map to load, the registered controller name its bots must have, and two
// tests of a brain's type. Plain function pointers are enough, because instances of the templates
// below, such as IsA<DummyTankBotAI>, convert to them.
struct TakeoverMap {
    Interface title;
    const char* scene;
    const char* controller;
    bool (*placeholder)(const BotAI*);
    bool (*working)(const BotAI*);
};

constexpr std::size_t kBots = 3;
// Clear of the scene objects' own views.
constexpr std::int32_t kFirstBotView = 20;
// The master streams its bots this often, this far ahead of where it announced them.
constexpr int kFramesPerState = 5;
constexpr float kStreamedAhead = 10.0f;
// Bounds the whole hand-over, counted from the master's leave: ownership, change of brain, first
// control and first movement.
constexpr float kTakeoverSeconds = 2.0f;

// Any control of the brain off its rest: an axis, or an aircraft's throttle.
bool Steers(const BotAI& brain) {
    // The cast yields null for a brain that is not an AircraftBotAI, so the throttle counts for
    // flying brains alone. Controls are compared with exact zero, so the slightest input counts as
    // steering.
    const auto* flying = dynamic_cast<const AircraftBotAI*>(&brain);
    return brain.XAxisControl() != 0.0f || brain.YAxisControl() != 0.0f || brain.XAxisAltControl() != 0.0f ||
           brain.YAxisAltControl() != 0.0f || (flying != nullptr && flying->ThrottleLevelInputLevelInputAxis() != 0.0f);
}

// GoogleTest finds this overload by the argument's namespace and prints the title's name for a
// parameter instead of its raw bytes.
void PrintTo(const TakeoverMap& map, std::ostream* out) { *out << EnumNames::Name(map.title); }

class BotTakeoverTest : public kr_test::EngineTest, public ::testing::WithParamInterface<TakeoverMap> {
protected:
    // The test room is in place before the test body adds a peer or opens the battle.
    BotTakeoverTest() { room.Install(); }
    ~BotTakeoverTest() override {
        // The network state and the registered custom types are static, so they are dropped here
        // before the next title's run sets up its own.
        net::Network::Reset();
        net::CustomTypes::Clear();
    }

    // The master's room "r" of the map, open and listed as the matchmaker looks for it.
    net::ScriptedPeer& MasterWithRoom(const char* scene) {
        // The peer uses this client's own app id and room version, so that both meet in the same
        // place. The id is looked up by the current interface, so the title must be in force
        // before this is called.
        net::ScriptedPeer& master =
            room.AddPeer("master", GameManager::netAppIds[static_cast<std::size_t>(GameData::CurInterface())],
                         GameManager::NetRoomVersion());
        // A scene name that is no MapId value gives map -1 in the room options.
        const auto map = EnumNames::Parse<MapId>(scene, false);
        net::RoomOptions options = MatchMaker::NewRoomOptions(map ? static_cast<std::int32_t>(*map) : -1,
                                                              MatchMaker::GetMatchmakingGroup(GameManager::vehicleGroup),
                                                              std::nullopt);
        options.IsOpen = true;
        // The room states its bot count, 3, from the start, before a bot is announced.
        options.CustomRoomProperties.Set("bcn", static_cast<std::int32_t>(kBots));
        master.CreateRoom("r", options);
        return master;
    }

    // The master's bots on the first spawn points of the map, each announced in the room's cache
    // as the master's dispatcher does, on the title's first vehicle.
    void AnnounceBots(net::ScriptedPeer& master) {
        // The spawn points belong to the loaded map, so this has to follow the opening of the
        // battle. The loop below takes one child of the first team per bot, which is why their
        // number is checked first.
        const SpawnPoints* points = SpawnPoints::Instance();
        ASSERT_NE(points, nullptr);
        const engine::Transform* team = points->transform()->GetChild(0);
        ASSERT_GE(static_cast<std::size_t>(team->childCount()), kBots);
        const std::shared_ptr<VehicleInfo>& vehicle = GameData::vehiclesSortedByPosition.front();
        net::RaiseEventOptions cached;
        cached.Receivers = net::ReceiverGroup::All;
        // This client has not joined when the events are raised. The cache keeps them in the room,
        // and they reach the client when it enters.
        cached.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
        for (std::size_t i = 0; i < kBots; ++i) {
            const engine::Transform* point = team->GetChild(static_cast<int>(i));
            BotSpawnEvent bot;
            // The ids hang together: bot 1 has view 21, player id 21 plus kBotIdOffset, and the
            // negative of that as its profile id. StreamBots goes back from player id to view id
            // by subtracting the same offset.
            bot.botNetId = kFirstBotView + static_cast<std::int32_t>(i);
            bot.templateName = vehicle->PrefabNameBot();
            auto record = std::make_shared<TankData>(std::string(), 1, std::string(), false, SocialPlatform::Undefined,
                                                     std::string(), vehicle->baseParams, 0, 0, 0, false, 0, false,
                                                     std::string(), 0, 0, 1.0f);
            record->playerId = bot.botNetId + SpawnMessages::kBotIdOffset;
            record->profileId = -record->playerId;
            record->playerName = "Bot" + std::to_string(i);
            bot.record = record;
            bot.behaviour = BotBehaviours::Fighter;
            // So far ahead that no bot's time runs out during the test.
            bot.leaveAt = 1e9;
            bot.vehicleId = vehicle->Id();
            bot.position = point->position();
            bot.rotation = point->rotation();
            // The expected place lies 10 units in front of the spawn point. A copy that ignores
            // the stream and stays where it was announced is therefore well outside the tolerance
            // of 1 checked later.
            at[record->playerId] = point->position() + point->forward() * kStreamedAhead;
            turned[record->playerId] = point->rotation();
            master.RaiseEvent(BotSpawnAnnouncement::kCode, net::Value(BotSpawnAnnouncement::Content(bot)), cached);
        }
        // Names the highest view id given to a bot: 20 + 3 - 1 = 22.
        master.Send(net::ClaimSceneViewIdRequest{kFirstBotView + static_cast<std::int32_t>(kBots) - 1});
    }

    // The master's states of its bots, at rest.
    void StreamBots(net::ScriptedPeer& master) {
        // Walks the copies this client already has, so nothing is sent for a bot that has not
        // appeared yet.
        for (VehicleController* copy : BattleScene::Bots()) {
            const std::int32_t playerId = copy->data->playerId;
            // The order of the items is the stream's layout: position, rotation, a zero vector, a
            // flag, then one more number for a vehicle with a turret. Leaving that last item out
            // for the others keeps the list in step with what such a vehicle carries.
            net::ObjectArray items{at[playerId], turned[playerId], engine::Vector3{}, true};
            if (copy->Turret() != nullptr) items.emplace_back(0.0f);
            master.RaiseEvent(net::kObservedStreamEventCode,
                              net::MakeStreamContent({playerId - SpawnMessages::kBotIdOffset, items}));
        }
    }

    // The room's clock reads engine time, so the network moves on with the frames that are run and
    // not with the wall clock.
    net::TestRoom room{[] { return static_cast<double>(engine::Time::time()); }, 0.01};
    // Where the master's stream holds each bot, by player id.
    std::map<std::int32_t, engine::Vector3> at;
    std::map<std::int32_t, engine::Quaternion> turned;
};

TEST_P(BotTakeoverTest, TheSecondClientSeesPlaceholdersThenDrivesEveryBotWithinTwoSecondsOfTheMastersLeave) {
    const TakeoverMap& map = GetParam();
    BattleScene battle(dataDir.Path() / "battle",
                       {.bots = static_cast<std::int32_t>(kBots), .pilot = false, .scene = map.scene, .title = map.title,
                        .joinRoom = true});
    // The room has to exist before the battle opens, because this client is to join it and not
    // make its own.
    net::ScriptedPeer& master = MasterWithRoom(map.scene);
    ASSERT_EQ(battle.Open(), "");
    ASSERT_FALSE(net::Network::InRoom()) << "this client was to join after the master";
    AnnounceBots(master);
    // The join happens in these frames, so the wait covers entering the room, the replay of the
    // cached announcements and the creation of all three bots.
    ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Bots().size() == kBots; }, 20.0f))
        << BattleScene::Bots().size() << " bots; in the room: " << net::Network::InRoom();
    ASSERT_FALSE(net::Network::IsMasterClient());

    bool steered = false;
    bool fired = false;
    int frame = 0;
    battle.Run(1.0f, [&] {
        // The first state goes out on frame 0 and then on every fifth frame: 0, 5, 10 and so on.
        if (frame++ % kFramesPerState == 0) StreamBots(master);
        for (VehicleController* copy : BattleScene::Bots()) {
            const BotAI* brain = copy->GetBotAI();
            // Both flags stay set once raised, so a single frame of steering or firing is caught
            // even if the controls are back at rest by the end.
            steered = steered || (brain != nullptr && Steers(*brain));
            fired = fired || (brain != nullptr && (brain->FireButtonPressed() || brain->SecondaryFireButtonPressed()));
        }
    });
    for (VehicleController* copy : BattleScene::Bots()) {
        const std::int32_t playerId = copy->data->playerId;
        EXPECT_EQ(kr_test::RegisteredName(*copy), map.controller);
        EXPECT_FALSE(copy->IsMine());
        EXPECT_TRUE(map.placeholder(copy->GetBotAI())) << "bot " << playerId << " is no placeholder on a copy";
        EXPECT_LT((copy->transform()->position() - at[playerId]).magnitude(), 1.0f) << "bot " << playerId << " does not follow the stream";
    }
    EXPECT_FALSE(steered) << "a placeholder steers";
    EXPECT_FALSE(fired) << "a placeholder fires";

    // With the master gone, this client is the one left to become master, which is asserted after
    // the run.
    master.LeaveRoom();
    // Each bot counts as driven once this client holds it with its working brain, the brain has
    // set a control and the body, no longer kinematic, has moved off the master's last state.
    std::map<std::int32_t, bool> steers;
    battle.Run(kTakeoverSeconds, [&] {
        for (VehicleController* bot : BattleScene::Bots()) {
            const BotAI* brain = bot->GetBotAI();
            // The type check comes before the dereference: a null brain fails it, so Steers is not
            // reached. One good frame is enough, and the entry is not cleared again.
            if (bot->IsMine() && map.working(brain) && Steers(*brain)) steers[bot->data->playerId] = true;
        }
    });
    ASSERT_TRUE(net::Network::IsMasterClient());
    // Checked before the loop, which visits the bots still present and would pass over a lost one.
    ASSERT_EQ(BattleScene::Bots().size(), kBots) << "a bot was lost in the take-over";
    for (VehicleController* bot : BattleScene::Bots()) {
        const std::int32_t playerId = bot->data->playerId;
        // A bot that was never marked has no entry, and indexing the map then creates one that
        // reads false.
        EXPECT_TRUE(steers[playerId]) << "bot " << playerId << " is not steered by a working brain of this client";
        ASSERT_NE(bot->rb.Get(), nullptr);
        EXPECT_FALSE(bot->rb->isKinematic()) << "bot " << playerId << " does not simulate";
        const engine::Vector3 p = bot->transform()->position();
        // An infinite position would pass the distance check below, so it is ruled out here.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "bot " << playerId;
        // Measured from the master's last streamed place, not from the spawn point, so the
        // distance was covered after the take-over.
        EXPECT_GT((p - at[playerId]).magnitude(), 1.0f) << "bot " << playerId << " stays where the master left it";
    }
}

template <class Kind>
bool IsA(const BotAI* brain) {
    // A dynamic_cast of null is null, so a bot without a brain is of no kind.
    return dynamic_cast<const Kind*>(brain) != nullptr;
}
template <class Working, class Placeholder>
bool IsWorking(const BotAI* brain) {
    // Both halves are needed: a placeholder derived from the working class would pass the first
    // test alone.
    return IsA<Working>(brain) && !IsA<Placeholder>(brain);
}

// Runs the whole take-over once per title, with the title's name as the suffix of the test. The
// ship title pairs its own working brain with the tank placeholder.
INSTANTIATE_TEST_SUITE_P(
    Titles, BotTakeoverTest,
    ::testing::Values(TakeoverMap{Interface::Yorvath, "scnb_yv_island", "AircraftBotController", IsA<DummyAircraftBotAI>,
                                  IsWorking<AircraftBotAI, DummyAircraftBotAI>},
                      TakeoverMap{Interface::Dolquay, "scnb_dq_map_01", "ShipBotController", IsA<DummyTankBotAI>,
                                  IsWorking<ShipBotAI, DummyTankBotAI>},
                      TakeoverMap{Interface::Corvell, "scnb_cl_aurora", "SpaceshipBotController", IsA<DummySpaceshipBotAI>,
                                  IsWorking<SpaceshipBotAI, DummySpaceshipBotAI>},
                      TakeoverMap{Interface::Gorvint, "scnb_gv_1", "HelicopterBotController", IsA<DummyHelicopterBotAI>,
                                  IsWorking<HelicopterBotAI, DummyHelicopterBotAI>}),
    [](const ::testing::TestParamInfo<TakeoverMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
