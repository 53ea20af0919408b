// A client that joins a room where the master already flies bots of a flying title: the room's
// cached announcement gives it each bot on the title's real template, as a copy with the placeholder
// brain, and the copy flies where the master's stream puts it; a bot helicopter's copy fires only
// the launches the master announces.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/ascii.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/custom_types.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/bots/brains/dummy_aircraft_bot_ai.h"
#include "src/bots/brains/dummy_helicopter_bot_ai.h"
#include "src/bots/brains/dummy_spaceship_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/weapon.h"
#include "tests/testing/placed_components.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tools/bundler/bundle_packer.h"

namespace {

// Each test packs the title's bundles, lets a scripted peer create a room and announce a bot
// there, and only then joins this client to the room. The bundles must be open first, because the
// replaced battle controller loads from them the vehicles the announced bot needs. The joiner's
// copy is looked up by player id, and further events raised by the same peer drive it. The
// parameter record supplies the title, the controller name expected on the copy and the check of
// its brain.
struct FlyingTitle {
    Interface title;
    const char* controller;
    // A null brain fails this check too, since the dynamic_cast in each title's lambda then yields
    // null.
    bool (*placeholder)(const BotAI*);
};

constexpr std::int32_t kBotNetId = 5;
// 5 + 900 = 905. Stream states address the bot by its net id, while the vehicle registry and the
// battle events use this player id, so the two must not be swapped.
constexpr std::int32_t kBotPlayerId = kBotNetId + 900;

class AirBotsLateJoinerTest : public kr_test::VehicleTest, public ::testing::WithParamInterface<FlyingTitle> {
protected:
    AirBotsLateJoinerTest() {
        GameData::SetCurrentGame(GameData::InterfaceToGame(GetParam().title));
        GameData::NetSerializersRegistration();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    }
    // The current game is static and outlives the fixture, so it is set to Ugrastan here to keep
    // this title from leaking into the next test.
    ~AirBotsLateJoinerTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    // The title's own bundles, opened; then a battle controller that loads their vehicles.
    std::string OpenTitleBundles() {
        // Returns an empty string on success and the reason otherwise, so the caller's ASSERT_EQ
        // against "" prints what went wrong.
        const std::filesystem::path assets = dataDir.Path() / "assets";
        const std::string lower = engine::ToAsciiLower(EnumNames::Name(GetParam().title));
        // The packer writes into the platform's subdirectory, while the bundle manager below is
        // given its parent. Only the common content and the title's own lower-cased folder are
        // packed.
        std::string failure = bundler::PackBundles(std::filesystem::path(KR_SOURCE_DIR) / "content",
                                                   assets / Utility::GetPlatformName(), Utility::GetPlatformName(),
                                                   {"common", lower});
        if (!failure.empty()) return failure;
        engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(assets.string());
        AssetBundleManager::Initialize();
        Frames(2);
        // The fixture's controller was created before these bundles were opened, so a new one
        // takes its place. The old one is destroyed at once, so that the two never exist side by
        // side, and `battle` must be reassigned because it would otherwise dangle.
        engine::Object::DestroyImmediate(battle->gameObject());
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        // Loading spans frames: the loop stops at the first ready frame and gives up after 50.
        for (int frame = 0; frame < 50 && !battle->IsReady(); ++frame) Frames(1);
        return battle->IsReady() ? "" : "the battle's vehicles did not load";
    }
    // The master made the room and put its bot into play before this client came; then this
    // client joins. The master's peer.
    net::ScriptedPeer& JoinTheMastersRoom() {
        // The announcement is raised before this client even connects, so the room's cache is its
        // only way here. The returned peer stays the master for the events the tests raise later.
        net::ScriptedPeer& master = room.AddPeer("m", "app", "v1");
        Run(0.1);
        master.CreateRoom("r", net::RoomOptions{});
        Run(0.1);
        BotSpawnEvent bot;
        bot.botNetId = kBotNetId;
        bot.templateName = "01";
        auto record = std::make_shared<TankData>();
        record->playerId = kBotPlayerId;
        record->profileId = -kBotPlayerId;
        record->maxArmor = record->armor = 100;
        bot.record = record;
        bot.behaviour = BotBehaviours::Fighter;
        bot.leaveAt = 1e9;
        bot.vehicleId = 1;
        bot.position = {0.0f, 100.0f, 0.0f};
        net::RaiseEventOptions cached;
        // Without the cache option the event would reach only those already in the room, and the
        // later joiner would find no vehicle under 905.
        cached.Receivers = net::ReceiverGroup::All;
        cached.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
        master.RaiseEvent(BotSpawnAnnouncement::kCode, net::Value(BotSpawnAnnouncement::Content(bot)), cached);
        Run(0.1);

        net::Network::Connect("v1");
        Run(0.1);
        net::Network::JoinRoom("r");
        Step(1.5);
        return master;
    }
    void Step(double seconds) {
        // The clock moves before each frame, so the frame already sees its new time. The 1e-9
        // absorbs rounding in the sum of 0.02 steps: Step(0.1) runs five frames and not a sixth.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.02;
            runtime.RunFrames(1, 0.02f);
        }
    }
    static VehicleController* Registered(std::int32_t playerId) {
        // Uses find, as operator[] would insert an empty entry into the registry for an absent id.
        const auto found = BattleState::allVehicles.find(playerId);
        return found != BattleState::allVehicles.end() ? found->second : nullptr;
    }
};

TEST_P(AirBotsLateJoinerTest, AJoinerGetsTheMastersFlyingBotAsACopyThatFliesByTheStream) {
    ASSERT_EQ(OpenTitleBundles(), "");
    net::ScriptedPeer& master = JoinTheMastersRoom();
    VehicleController* copy = Registered(kBotPlayerId);
    ASSERT_NE(copy, nullptr) << "the joiner did not get the master's bot";
    EXPECT_EQ(kr_test::RegisteredName(*copy), GetParam().controller);
    EXPECT_TRUE(copy->IsBot());
    EXPECT_FALSE(copy->IsMine());
    EXPECT_TRUE(GetParam().placeholder(copy->GetBotAI())) << "a copy carries the placeholder brain";

    // The master's stream flies it along +z at 50 a second.
    for (int state = 0; state <= 40; ++state) {
        // State n lies at z = 5n and states are 0.1 s apart, which agrees with the velocity of 50
        // sent along. The last one, n = 40, lies at z = 200.
        net::ObjectArray items{engine::Vector3{0.0f, 100.0f, 5.0f * static_cast<float>(state)}, engine::Quaternion::identity(),
                               engine::Vector3{0.0f, 0.0f, 50.0f}, true};
        // The turret's angle is a fifth item, sent only for a vehicle that has a turret.
        if (copy->Turret() != nullptr) items.emplace_back(0.0f);
        master.RaiseEvent(net::kObservedStreamEventCode, net::MakeStreamContent({kBotNetId, items}));
        Step(0.1);
    }
    // The stream has ended, and the copy must settle on its last state. One that flew on at 50 for
    // this second would be near 250, far outside the tolerance of 1.
    Step(1.0);
    EXPECT_TRUE(copy->IsAvailable());
    EXPECT_NEAR(copy->transform()->position().z, 200.0f, 1.0f) << "the copy does not follow the master's bot";
    EXPECT_NEAR(copy->transform()->position().y, 100.0f, 1.0f);
    EXPECT_EQ(copy->GetBotAI()->XAxisControl(), 0.0f) << "the placeholder steers nothing";
    EXPECT_FALSE(copy->GetBotAI()->FireButtonPressed());
}

// The generator names each case after its title, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(
    FlyingTitles, AirBotsLateJoinerTest,
    ::testing::Values(FlyingTitle{Interface::Yorvath, "AircraftBotController",
                                  [](const BotAI* brain) { return dynamic_cast<const DummyAircraftBotAI*>(brain) != nullptr; }},
                      FlyingTitle{Interface::Corvell, "SpaceshipBotController",
                                  [](const BotAI* brain) { return dynamic_cast<const DummySpaceshipBotAI*>(brain) != nullptr; }},
                      FlyingTitle{Interface::Gorvint, "HelicopterBotController",
                                  [](const BotAI* brain) { return dynamic_cast<const DummyHelicopterBotAI*>(brain) != nullptr; }}),
    [](const ::testing::TestParamInfo<FlyingTitle>& info) { return EnumNames::Name(info.param.title); });

// On this client the master's bot helicopter fires nothing of its own: the burst the master
// announces is not simulated here, while a launch the master announces is.
using HelicopterBotCopyTest = AirBotsLateJoinerTest;

// The fixture's alias gives this test a suite name of its own, so it runs for Gorvint alone and
// not for the other flying titles.
TEST_P(HelicopterBotCopyTest, TheMastersBurstIsNotSimulatedOnTheCopyButItsLaunchIs) {
    ASSERT_EQ(OpenTitleBundles(), "");
    net::ScriptedPeer& master = JoinTheMastersRoom();
    VehicleController* copy = Registered(kBotPlayerId);
    ASSERT_NE(copy, nullptr);
    net::ObjectArray state{engine::Vector3{0.0f, 100.0f, 0.0f}, engine::Quaternion::identity(), engine::Vector3::zero(), true};
    if (copy->Turret() != nullptr) state.emplace_back(0.0f);
    master.RaiseEvent(net::kObservedStreamEventCode, net::MakeStreamContent({kBotNetId, state}));
    Step(0.2);
    ASSERT_TRUE(copy->IsAvailable());
    Weapon* gun = copy->GetWeapon(ShellType::Usual);
    Weapon* flares = copy->GetWeapon(ShellType::IRCM);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(flares, nullptr);
    // Both weapons are loaded by hand, so the reloaded flag tells whether a shot was made: the gun
    // must keep it and the flares must lose it.
    gun->SetIsReloaded(true);
    flares->SetIsReloaded(true);
    // Wraps a battle event as the dispatcher's network adapter and raises it from the master, so
    // it reaches this client through the room and not by a local send.
    const auto raise = [&master](EventId id, std::shared_ptr<EventInfo> info) {
        master.RaiseEvent(1, net::CustomTypes::Make(Dispatcher::NetEventAdapter(static_cast<std::int32_t>(id), std::move(info))));
    };
    raise(EventId::StartBurstAimedFire, std::make_shared<EventInfo_III>(kBotPlayerId, 0, -1));
    Step(0.5);
    // Checked before the gun, as a burst event that never arrived would leave the gun loaded as
    // well.
    EXPECT_TRUE(copy->Burst()) << "the master's burst is known here";
    EXPECT_TRUE(gun->IsReloaded()) << "but no shot of it is fired here";
    raise(EventId::SecondaryWeaponUsed,
          std::make_shared<EventInfo_IIIV>(kBotPlayerId, static_cast<std::int32_t>(ShellType::IRCM), -1, engine::Vector3::zero()));
    Step(0.1);
    EXPECT_FALSE(flares->IsReloaded()) << "the master's launch is made here";
}

INSTANTIATE_TEST_SUITE_P(
    Gorvint, HelicopterBotCopyTest,
    ::testing::Values(FlyingTitle{Interface::Gorvint, "HelicopterBotController",
                                  [](const BotAI* brain) { return dynamic_cast<const DummyHelicopterBotAI*>(brain) != nullptr; }}),
    [](const ::testing::TestParamInfo<FlyingTitle>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
