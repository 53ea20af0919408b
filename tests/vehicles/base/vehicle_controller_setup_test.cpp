// The vehicle's set-up sequence in driven frames, its availability and its clean-up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/audio/sound_events_data.h"
#include "src/fx/audio/sound_events_item.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;

// Stands in for the profile server and turns each report into one line of text that a test can
// compare. Only the first field of a report is kept.
class ReportRecorder : public ProfileServer {
public:
    void ReportStats(std::string_view location, std::string_view action, const Fields& pairs) override {
        reports.push_back(std::string(location) + " " + std::string(action) + " " +
                          (pairs.empty() ? "" : pairs[0].first + "=" + pairs[0].second));
    }
    std::vector<std::string> reports;
};

// Holds what the set-up needs from outside: a fake battle that hands out the vehicle record, and
// listeners that write the vehicle's events into one list. Because both events share that list, a
// test can check their order as well as their number.
class VehicleSetupTest : public kr_test::VehicleTest {
protected:
    VehicleSetupTest() {
        auto record = std::make_shared<TankData>();
        record->maxArmor = 100;
        // Armor starts below the maximum so that a refill (100) can be told from a kept value
        // (40).
        record->armor = 40;
        record->playerName = "tanker";
        links.battle.payload.VehicleData = record;
        links.battle.payload.VehicleId = 3;
        Dispatcher::Subscribe(EventId::TankJoinedBattle, Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  seen.push_back("joined " + std::to_string(dynamic_cast<EventInfo_I*>(info)->int1));
                              }),
                              3);
        Dispatcher::Subscribe(EventId::TankAvailabilityChanged,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo* info) {
                                  const auto* p = dynamic_cast<EventInfo_II*>(info);
                                  seen.push_back("available " + std::to_string(p->int1) + " " + std::to_string(p->int2));
                              }),
                              3);
    }

    // A vehicle object of `owner` (0: the room) with a body, not yet set up.
    TestVehicle* Make(std::int32_t owner, std::int32_t playerId) {
        auto* object = engine::GameObject::Create("Vehicle" + std::to_string(playerId));
        // The set-up fills the vehicle's rb without help from the tests, so the body must be on
        // the object before OnNetInstantiate runs.
        object->AddComponent<physics::Rigidbody>();
        auto* vehicle = object->AddComponent<TestVehicle>();
        // The view id joins owner and number: owner 2 with number 1 gives 200001, and a bot of the
        // room with number 905 gives just 905.
        vehicle->NetView().ViewId = owner * 100000 + playerId;
        vehicle->NetView().OwnerActorNr = owner;
        // For a bot this number becomes its player id. A player's vehicle takes its owner's actor
        // number instead.
        vehicle->NetView().InstantiationData = {playerId};
        return vehicle;
    }

    kr_test::VehicleLinksFake links;
    // Events in the order they arrived, as "joined id" or "available id flag", where the flag is 1
    // for in play.
    std::vector<std::string> seen;
};

// Follows the local player's set-up from its synchronous start to its last event. The vehicle is
// in the registry before the first wait, but its score row and availability come only in later
// frames.
TEST_F(VehicleSetupTest, TheOwnVehicleRegistersComesIntoPlayAndAnnouncesItselfLast) {
    Join(false);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    TestVehicle* mine = Make(me, 1);
    auto* body = engine::GameObject::Create("Body");
    // The set-up has to find the hull mesh on a child object, so the mesh is placed on "Body" and
    // not on the vehicle itself.
    body->transform()->SetParent(mine->transform());
    auto mesh = std::make_shared<render::Mesh>();
    // The bounds follow from these two corners: 1 - (-1) = 2 wide, 1 - 0 = 1 high and 2 - (-2) = 4
    // long.
    const engine::Vector3 corners[] = {{-1.0f, 0.0f, -2.0f}, {1.0f, 1.0f, 2.0f}};
    mesh->SetVertices(corners);
    mesh->RecalculateBounds();
    body->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
    // The call returns at its first wait, so the three checks below see the state before any frame
    // has run.
    engine::Task<> setUp = mine->OnNetInstantiate({});
    EXPECT_FALSE(mine->IsAvailable());
    EXPECT_EQ(BattleState::allVehicles.at(me), mine);
    EXPECT_FALSE(BattleState::GameStat.contains(me));
    Frames(10);
    ASSERT_TRUE(setUp.isDone());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_TRUE(mine->IsInitialized());
    EXPECT_TRUE(mine->IsAvailable());
    EXPECT_EQ(mine->data->playerId, me);
    EXPECT_EQ(mine->Armor(), 100);  // a first connection refills
    EXPECT_EQ(BattleState::vehicleData.at(me), mine->data);
    EXPECT_EQ(BattleState::GameStat.at(me), mine->statistics);
    EXPECT_EQ(mine->statistics->playerName, "tanker");
    EXPECT_EQ(mine->weapons.size(), 3u);
    EXPECT_EQ(mine->BodyMesh, mesh);
    EXPECT_EQ(mine->BodyMeshBounds.size(), (engine::Vector3{2.0f, 1.0f, 4.0f}));
    EXPECT_EQ(links.battle.netTargets, 1);
    EXPECT_EQ(links.hud.addedIndicators, 0);  // the own vehicle has none
    const std::string id = std::to_string(me);
    // The vehicle is first taken out of play and then put in, and the joined event comes last, so
    // its listeners meet a vehicle that is ready.
    EXPECT_EQ(seen, (std::vector<std::string>{"available " + id + " 0", "available " + id + " 1", "joined " + id}));

    // The battle makes it the local player's and announces it: the layers follow.
    MakeMine(mine);
    EXPECT_EQ(mine->gameObject()->layer(), engine::LayerMask::NameToLayer("Player"));
}

// A copy is fully set up but does not put itself in play, since that is for its owner's stream to
// say. It also keeps the armor from the record, 40, where the own vehicle would be refilled.
TEST_F(VehicleSetupTest, ACopyStaysOutOfPlayWithItsIndicator) {
    Join(false);
    TestVehicle* copy = Make(peer->Actor(), 1);
    copy->OnNetInstantiate({});
    Frames(10);
    EXPECT_TRUE(copy->IsInitialized());
    EXPECT_FALSE(copy->IsAvailable());
    EXPECT_EQ(copy->Armor(), 40);
    EXPECT_EQ(links.hud.addedIndicators, 1);
    EXPECT_EQ(links.hud.redrawnWith, 100);
}

// The object goes away while the set-up is waiting. The set-up must then end without a fault, add
// no indicator and leave no entry in the registries.
TEST_F(VehicleSetupTest, DestroyingTheObjectBetweenWaitsLeavesNothingBehind) {
    Join(false);
    TestVehicle* copy = Make(peer->Actor(), 1);
    engine::Task<> setUp = copy->OnNetInstantiate({});
    engine::Object::Destroy(copy->gameObject());
    Frames(10);
    EXPECT_TRUE(setUp.isDone());
    EXPECT_FALSE(setUp.IsFaulted());
    EXPECT_TRUE(BattleState::allVehicles.empty());
    EXPECT_TRUE(BattleState::GameStat.empty());
    EXPECT_EQ(links.hud.addedIndicators, 0);
    EXPECT_EQ(links.battle.netTargets, -1);  // the clean-up takes out what was never added
    // No handler of the gone vehicle is left.
    EventInfo_U hit({peer->Actor(), 10, 0, 0, 1, engine::Vector3{}});
    // There is no expectation after this line: the send itself is the check, because a handler
    // left behind would run on a destroyed vehicle.
    Dispatcher::Send(EventId::ShellHit, &hit, Dispatcher::EventTargetType::Local);
}

// A copy whose record carries the local player's own profile id means the account is in the battle
// twice. A debug build lets the copy in; otherwise its set-up stops, one report goes out and the
// battle is told to disconnect.
TEST_F(VehicleSetupTest, TheSameAccountTwiceReportsAndLeavesOutsideDebugBuilds) {
    ReportRecorder recorder;
    UpwardLink<ProfileServer>::Install(&recorder);
    Join(false);
    ProfileInfo::profileId = 55;
    ProfileInfo::currentVehicle = 4;
    links.battle.payload.VehicleData->profileId = 55;
    for (const bool debugBuild : {true, false}) {
        engine::Debug::SetDebugBuild(debugBuild);
        // The second round uses another number so that the two copies of the same owner get
        // different view ids.
        TestVehicle* copy = Make(peer->Actor(), debugBuild ? 1 : 2);
        copy->OnNetInstantiate({});
        Frames(10);
        EXPECT_EQ(copy->IsInitialized(), debugBuild);
    }
    // One report for two rounds shows that the debug build sent none. The tankId of 4 is the local
    // player's current vehicle.
    EXPECT_EQ(recorder.reports, std::vector<std::string>{"battle playerWithSameIdAlreadyConnected tankId=4"});
    EXPECT_EQ(links.battle.forcedDisconnects, 1);
    EXPECT_EQ(BattleState::allVehicles.size(), 1u);
    // The recorder lives on this test's stack, so the link must be cleared before it goes out of
    // scope.
    UpwardLink<ProfileServer>::Install(nullptr);
}

// On a reconnect the battle's saved state wins over a fresh start: the old score row is used
// again, the odometer goes on from its stored value and armor is not refilled.
TEST_F(VehicleSetupTest, AReconnectKeepsScoreRowOdometerAndArmour) {
    Join(false);
    links.battle.firstConnect = false;
    links.battle.lastPlayerStat = std::make_shared<PlayerStat>();
    links.battle.lastPlayerStat->score = 30;
    links.battle.stored["MyOdometer"] = 12.5f;
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    TestVehicle* mine = Make(me, 1);
    mine->OnNetInstantiate({});
    Frames(10);
    // This compares pointers, so the vehicle must take over the saved row itself and not a copy.
    // The row's player id is then set to the current actor number.
    EXPECT_EQ(mine->statistics, links.battle.lastPlayerStat);
    EXPECT_EQ(mine->statistics->playerId, me);
    EXPECT_EQ(mine->Odometer(), 12.5f);
    EXPECT_EQ(mine->Armor(), 40);

    mine->odometer = 20.0f;
    // The odometer is written back when the vehicle is destroyed. Destroying it immediately lets
    // the next line read the stored value without running a frame.
    engine::Object::DestroyImmediate(mine->gameObject());
    EXPECT_EQ(links.battle.stored.at("MyOdometer"), 20.0f);
}

// A vehicle out of play is moved to the ParallelWorld layer and one in play gets its team layer
// back. The owner's body is simulated only while in play, and a copy's stays kinematic throughout.
TEST_F(VehicleSetupTest, AvailabilityMovesTheVehicleBodyAndIndicator) {
    Join(false);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    TestVehicle* mine = Make(me, 1);
    TestVehicle* copy = Make(peer->Actor(), 2);
    mine->OnNetInstantiate({});
    copy->OnNetInstantiate({});
    Frames(10);
    const int parallel = engine::LayerMask::NameToLayer("ParallelWorld");
    EXPECT_FALSE(mine->rb->isKinematic());
    EXPECT_TRUE(copy->rb->isKinematic());
    EXPECT_EQ(copy->gameObject()->layer(), parallel);
    EXPECT_EQ(links.hud.indicatorHidden, std::optional<bool>(true));
    // Team layers wait for a known local vehicle, so this must come before the copy is put in play
    // and its layer is checked.
    MakeMine(mine);

    mine->SetIsAvailable(false);
    copy->SetIsAvailable(true);
    EXPECT_TRUE(mine->rb->isKinematic());  // the owner's body rests while dead
    EXPECT_TRUE(copy->rb->isKinematic());  // a copy's always
    EXPECT_EQ(mine->gameObject()->layer(), parallel);
    EXPECT_NE(copy->gameObject()->layer(), parallel);
    EXPECT_TRUE(mine->IsExploded());
    EXPECT_EQ(links.hud.indicatorHidden, std::optional<bool>(false));
    // The copy belongs to actor 2, hence the id 2 followed by 1 for available.
    EXPECT_EQ(seen.back(), "available 2 1");
    seen.clear();
    copy->SetIsAvailable(true);  // no change, no event
    EXPECT_TRUE(seen.empty());
}

// A sound marked as a static source gets an audio source of its own during set-up, which then
// starts and stops with the vehicle's availability.
TEST_F(VehicleSetupTest, TheOwnVehiclesStaticSoundsLoopWhileItIsInPlay) {
    // The source does not play on awake, so if it is heard later the vehicle must have started it.
    Json root = {{"name", "EngineLoop"},
                 {"components", {{{"type", "AudioSource"}, {"fields", {{"loop", true}, {"playOnAwake", false}}}}}}};
    SoundEventsItem event;
    event.audioPrefab = std::make_shared<engine::ObjectTemplate>(std::move(root), "EngineLoop");
    event.clips = {audio::AudioClip::Create("engine", 2.0f)};
    auto events = std::make_shared<SoundEventsData>();
    events->soundEventsItems = {event};
    auto sounds = std::make_shared<SoundsCollectionData>();
    SoundsCollectionItem engineItem;
    engineItem.soundType = SoundsCollectionEnum::Engine;
    engineItem.staticSource = true;
    engineItem.soundEvents = events;
    // Differs from the engine item just in its type and in not being static. It must therefore get
    // no source, which leaves one entry in audioSources.
    SoundsCollectionItem shot = engineItem;
    shot.soundType = SoundsCollectionEnum::Shot;
    shot.staticSource = false;
    sounds->soundsCollectionItemArray = {engineItem, shot};

    Join(false);
    TestVehicle* mine = Make(net::Network::LocalPlayer().ActorNumber, 1);
    // The collection has to be in place before the set-up, which is what builds the sources from
    // it.
    mine->vehicleSettings.soundsCD = sounds;
    mine->OnNetInstantiate({});
    Frames(10);
    ASSERT_EQ(mine->audioSources.size(), 1u);
    audio::AudioSource* loop = mine->audioSources.at(SoundsCollectionEnum::Engine)->source.Get();
    ASSERT_NE(loop, nullptr);
    // The source hangs two levels down, under an "Audio" object that is a child of the vehicle, so
    // it moves along with it.
    EXPECT_EQ(loop->transform()->parent()->name(), "Audio");
    EXPECT_EQ(loop->transform()->parent()->parent(), mine->transform());
    EXPECT_EQ(loop->clip()->name(), "engine");
    EXPECT_TRUE(loop->isPlaying());
    mine->SetIsAvailable(false);
    EXPECT_FALSE(loop->isPlaying());
    mine->SetIsAvailable(true);
    EXPECT_TRUE(loop->isPlaying());
}

// This client is the master and so controls the bot, yet unlike the player's own vehicle the bot
// is not put in play at the end of its set-up.
TEST_F(VehicleSetupTest, ABotOnTheMasterStaysOutOfPlayUntilItsRespawn) {
    Join(false);
    links.battle.payload.KickBotAt = 99.0;
    TestVehicle* bot = Make(0, 905);
    bot->OnNetInstantiate({});
    Frames(10);
    EXPECT_TRUE(bot->IsInitialized());
    EXPECT_FALSE(bot->IsAvailable());
    // The owner is 0, the room, so the id has to come from the instantiation data.
    EXPECT_EQ(bot->data->playerId, 905);
    EXPECT_EQ(bot->KickBotAt(), 99.0);
}

}  // namespace
