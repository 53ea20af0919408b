/*
 * Spawns vehicles in a scripted network room and checks what the base controller answers about
 * them: whose they are, who is a friend or clanmate, what is drawn and seen, and how a log line
 * reads. The fixture supplies the second peer, the battle object and the captured log that the
 * tests share. Network time and frames are advanced separately, with Run and Frames, because some
 * answers are cached for a frame while others follow the network at once.
 */
#include "src/vehicles/base/vehicle_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "src/battle/battle_controller.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using kr_test::VehicleTest;
using Mode = GameData::GameMode;

// A player's vehicle belongs to the actor it was spawned for, a bot to the current master client.
// The local client is master at first, so the bot is its own without being its main vehicle.
TEST_F(VehicleTest, OwnershipOfPlayersAndBotsFollowsTheMaster) {
    Join(false);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    const std::int32_t other = peer->Actor();
    TestVehicle* mine = Spawn(me);
    TestVehicle* theirs = Spawn(other, 0, "", other);
    TestVehicle* bot = SpawnBot(905);
    struct Row {
        TestVehicle* vehicle;
        bool isMine, isBot, isMain;
        std::int32_t ownerId;
    };
    for (const Row& row : {Row{mine, true, false, true, me}, Row{theirs, false, false, false, other},
                           Row{bot, true, true, false, me}}) {
        EXPECT_EQ(row.vehicle->IsMine(), row.isMine) << row.vehicle->data->playerId;
        EXPECT_EQ(row.vehicle->IsBot(), row.isBot) << row.vehicle->data->playerId;
        EXPECT_EQ(row.vehicle->IsMain(), row.isMain) << row.vehicle->data->playerId;
        EXPECT_EQ(row.vehicle->OwnerId(), row.ownerId) << row.vehicle->data->playerId;
    }

    // Run delivers the change of master without passing a frame. OwnerId already names the peer,
    // while IsMine keeps its cached answer until Frames(1), so calling Frames earlier would hide
    // the difference.
    net::Network::SetMasterClient(other);
    Run(0.1);
    EXPECT_EQ(bot->OwnerId(), other);
    EXPECT_TRUE(bot->IsMine()) << "worked out once a frame";
    Frames(1);
    EXPECT_FALSE(bot->IsMine()) << "a bot elsewhere is the master's";
    EXPECT_FALSE(bot->IsMain());
}

TEST_F(VehicleTest, FriendsAndClanmatesByMode) {
    // Vehicles 1 and 2 share team 0, and 1 and 3 share a clan across teams. Vehicles 4 and 5 share
    // a team and were given no clan, which must not count as having the same one.
    TestVehicle* a = Spawn(1, 0, "KR");
    TestVehicle* sameTeam = Spawn(2, 0);
    TestVehicle* clanmate = Spawn(3, 1, "KR");
    TestVehicle* noClan = Spawn(4, 1);
    TestVehicle* alsoNoClan = Spawn(5, 1);
    struct Row {
        Mode mode;
        const VehicleController* x;
        const VehicleController* y;
        bool friends, clanmates;
    };
    // Friendship goes by team in Team mode and by clan in Deathmatch, while being clanmates
    // ignores the mode. For a and clanmate (teams 0 and 1, both KR) that gives false in Team and
    // true in Deathmatch. A vehicle is neither to itself, and null gives false.
    const Row rows[] = {
        {Mode::Team, a, sameTeam, true, false},        {Mode::Team, a, clanmate, false, true},
        {Mode::Team, a, a, false, false},              {Mode::Deathmatch, a, sameTeam, false, false},
        {Mode::Deathmatch, a, clanmate, true, true},   {Mode::Deathmatch, noClan, alsoNoClan, false, false},
        {Mode::Deathmatch, a, a, false, false},        {Mode::Deathmatch, a, nullptr, false, false},
    };
    for (const Row& row : rows) {
        SetMode(static_cast<std::int32_t>(row.mode));
        ASSERT_EQ(GameData::Mode(), row.mode);
        EXPECT_EQ(VehicleController::AreFriends(row.x, row.y), row.friends);
        EXPECT_EQ(VehicleController::AreClanmates(row.x, row.y), row.clanmates);
    }

    // This mode judges by team: sameTeam has just team 0 in common with a, yet becomes a friend
    // once a is set as the local player's vehicle.
    SetMode(2);
    EXPECT_FALSE(sameTeam->IsMainsFriend()) << "no vehicle of the local player yet";
    battle->myVehicle = a;
    battle->myPlayerId = 1;
    EXPECT_TRUE(sameTeam->IsMainsFriend());
    EXPECT_FALSE(noClan->IsMainsFriend());
    EXPECT_FALSE(a->IsMainsFriend()) << "the local player's own vehicle";
}

// The two share team and clan, so either known rule would make them friends. With no rule for the
// mode the answer is false plus an error, and the clan check still works.
TEST_F(VehicleTest, UnknownModeIsNoFriendshipWithAnError) {
    TestVehicle* a = Spawn(1, 0, "KR");
    TestVehicle* b = Spawn(2, 0, "KR");
    SetMode(0);
    ASSERT_EQ(GameData::Mode(), Mode::Unknown);
    EXPECT_FALSE(VehicleController::AreFriends(a, b));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown GameMode"));
    EXPECT_TRUE(VehicleController::AreClanmates(a, b));
}

TEST_F(VehicleTest, VisibilityDropsDestroyedRenderersAndSwitchesTheRest) {
    TestVehicle* v = Spawn(1);
    auto* hull = v->gameObject()->AddComponent<render::MeshRenderer>();
    auto* turret = engine::GameObject::Create("Turret")->AddComponent<render::MeshRenderer>();
    auto* gun = engine::GameObject::Create("Gun")->AddComponent<render::MeshRenderer>();
    v->renderers = {hull, turret, gun};
    engine::Object::DestroyImmediate(turret->gameObject());

    // A new vehicle starts invisible, so setting false changes nothing and the destroyed turret
    // stays in the list. The first real change, to true, drops it and leaves two.
    v->SetIsVisible(false);
    EXPECT_EQ(v->Renderers().size(), 3u) << "the same value applies nothing";
    v->SetIsVisible(true);
    EXPECT_TRUE(v->IsVisible());
    EXPECT_EQ(v->Renderers().size(), 2u);
    v->SetIsVisible(false);
    EXPECT_FALSE(hull->enabled());
    EXPECT_FALSE(gun->enabled());
    v->VisibilityApply(true);
    EXPECT_TRUE(hull->enabled());
    EXPECT_TRUE(gun->enabled());
}

// The new camera stands at the origin looking along +z, so z = 10 is in view and z = -10 is behind
// it. The renderer sits on the vehicle's own object and moves with it.
TEST_F(VehicleTest, SeenByCameraIsTheFirstRenderersView) {
    TestVehicle* v = Spawn(1);
    v->transform()->SetPosition({0, 0, 10});
    auto* hull = v->gameObject()->AddComponent<render::MeshRenderer>();
    v->renderers = {hull};
    EXPECT_FALSE(v->IsSeenByCamera()) << "no camera";
    engine::GameObject::Create("Camera")->AddComponent<render::Camera>();
    EXPECT_TRUE(v->IsSeenByCamera());
    v->transform()->SetPosition({0, 0, -10});
    EXPECT_FALSE(v->IsSeenByCamera()) << "behind the camera";
}

TEST_F(VehicleTest, LogLineNamesKindIdAndPlace) {
    TestVehicle* v = Spawn(12);
    v->transform()->SetPosition({1, 2.25f, -3});
    v->Log("spawned");
    // Coordinates are printed with one decimal. 2.25 is exact in binary and lies halfway, so it
    // rounds to the even digit and reads 2.2.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "[VehiclesController] plr12 (1.0, 2.2, -3.0) | spawned"));
    // The line must still be written when the vehicle has lost its data: it then reads bot0, and
    // the position is still the transform's.
    v->data = nullptr;
    v->NetView().ViewId = 5;
    v->Log("gone");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "[VehiclesController] bot0 (1.0, 2.2, -3.0) | gone"));
}

}  // namespace
