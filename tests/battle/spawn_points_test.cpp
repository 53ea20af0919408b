/*
 * Checks how SpawnPoints picks a place for a vehicle and corrects its height. Small scenes are
 * built from named objects: a root whose name ends in the mode's letter, numbered groups below it
 * and points below those. The component takes its mode and its groups when it is added, so the
 * mode must be set and the children created first. Choosing a point depends on recent use and on
 * vehicles near it; the height comes from the terrain and the kind of vehicle.
 */
#include "src/battle/spawn_points.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/physics/box_collider.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "tests/vehicles/support/test_flight.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Mode = GameData::GameMode;

class SpawnPointsTest : public kr_test::VehicleTest {
protected:
    SpawnPointsTest() { SetMode(static_cast<std::int32_t>(Mode::Deathmatch)); }

    static engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 place) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent);
        object->transform()->SetPosition(place);
        return object;
    }
    // The spawn-point object: group "0" with points a, b (30 m apart) and, if asked, group "1" with c.
    SpawnPoints* Points(const std::string& name, bool secondGroup = false) {
        engine::GameObject* root = Object(name, nullptr, {});
        engine::Transform* first = Object("0", root->transform(), {})->transform();
        Object("a", first, {0, 0, 0});
        Object("b", first, {30, 0, 0});
        if (secondGroup) Object("c", Object("1", root->transform(), {})->transform(), {60, 0, 0});
        // Added last, when the groups and points are in place; a root without groups logs an error
        // instead.
        return root->AddComponent<SpawnPoints>();
    }
    // A ground box whose top is at height 0.
    static void Terrain() {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        // The box is 2 m high, so a centre at -1 puts its top at -1 + 1 = 0.
        ground->transform()->SetPosition({0, -1, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({200, 2, 200});
    }
    // A registered vehicle whose 1.5 m high hull reaches 0.75 m below its origin.
    TestVehicle* Hull(std::int32_t playerId, engine::Vector3 place, const char* layer = "Enemy") {
        TestVehicle* vehicle = Spawn(playerId);
        vehicle->gameObject()->SetLayer(engine::LayerMask::NameToLayer(layer));
        vehicle->transform()->SetPosition(place);
        vehicle->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({3, 1.5f, 6});
        return vehicle;
    }
};

TEST_F(SpawnPointsTest, OnlyTheObjectOfTheBattlesModeIsActive) {
    // The ending of the name ties an object to a mode: "_T" for team and "_D" for deathmatch. In
    // this deathmatch the first one switches itself off and leaves Instance to the second.
    SpawnPoints* team = Points("Points_T", true);
    SpawnPoints* deathmatch = Points("Points_D");
    EXPECT_FALSE(team->gameObject()->activeSelf());
    EXPECT_EQ(SpawnPoints::Instance(), deathmatch);
    ASSERT_EQ(deathmatch->Points().size(), 1u);
    EXPECT_EQ(deathmatch->Points()[0].size(), 2u);

    engine::Object::DestroyImmediate(deathmatch->gameObject());
    EXPECT_EQ(SpawnPoints::Instance(), nullptr);
    // The name fits the mode, but there are no groups below it.
    engine::GameObject::Create("Broken_D")->AddComponent<SpawnPoints>();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "SpawnPoints Parent not found!"));
}

TEST_F(SpawnPointsTest, SpawnsWithinTwoSecondsTakeDifferentPointsAndAllBusyWarns) {
    SpawnPoints* points = Points("Points_D");
    Frames(1);
    const engine::Transform* first = points->GetRandomPoint(0);
    const engine::Transform* second = points->GetRandomPoint(0);
    EXPECT_NE(first, second);
    // Both points of the group were used within the last 2 s. The call still answers one of them
    // and warns, so the caller gets a place in the end.
    const engine::Transform* third = points->GetRandomPoint(0);
    EXPECT_TRUE(third == first || third == second);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There are no available spawn points!"));
    For(2.1f);
    log.Clear();
    points->GetRandomPoint(0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the points are free again after 2 s";
}

TEST_F(SpawnPointsTest, DeathmatchDrawsFromBothGroupsAndTheTutorialStartsAtTheFirstPoint) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    SpawnPoints* points = Points("Points_D", true);
    Frames(1);
    // With the battle tutorial not done, the first request gives the first point of the first
    // group, even though it asks for team 1. The later requests below draw at random.
    EXPECT_EQ(points->GetRandomPoint(1)->gameObject()->name(), "a");
    std::set<std::string> seen;
    // The 2.1 s free the last point before each draw. If the three points are equally likely,
    // missing "c" 40 times has a chance of (2/3)^40, about 1 in 11 million.
    for (int i = 0; i < 40; ++i) {
        For(2.1f);
        seen.insert(points->GetRandomPoint(0)->gameObject()->name());
    }
    EXPECT_TRUE(seen.contains("c")) << "group 1 too";
    EXPECT_TRUE(seen.contains("a") || seen.contains("b"));
}

TEST_F(SpawnPointsTest, AVehicleCloserThanTenMetresMakesAPointBusy) {
    SpawnPoints* points = Points("Points_D");
    Frames(1);
    // The distance goes to the vehicle's position and not to its hull: at 10 m the 3 m wide hull
    // reaches to 8.5 m, and the point is free all the same. Exactly 10 m counts as far enough.
    TestVehicle* near = Hull(7, {9.9f, 0, 0});
    EXPECT_FALSE(points->CheckPointAccessibility(0, 0));
    near->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(points->CheckPointAccessibility(0, 0));
}

TEST_F(SpawnPointsTest, AVehicleRestsFiveCentimetresAboveTheTerrain) {
    SpawnPoints* points = Points("Points_D");
    const engine::Transform* high = Object("high", nullptr, {5, 3, 5})->transform();
    TestVehicle* vehicle = Hull(7, {40, 7, 40});
    EXPECT_EQ(points->GetCorrectPosition(*vehicle, high), engine::Vector3(5, 3, 5)) << "no terrain below";
    Terrain();
    Frames(1);
    const engine::Vector3 place = points->GetCorrectPosition(*vehicle, high);
    EXPECT_FLOAT_EQ(place.x, 5.0f);
    // Terrain at 0, plus 0.75 m of hull below the origin, plus the 0.05 m gap. The point's height
    // of 3 has no part in it.
    EXPECT_NEAR(place.y, 0.75f + 0.05f, 1e-4f);
    // Without a point the vehicle's own x and z, 40 and 40, are used; they lie on the ground box,
    // which reaches 100 m each way.
    EXPECT_NEAR(points->GetCorrectPosition(*vehicle, nullptr).y, 0.8f, 1e-4f) << "its own place without a point";

    auto* plane = engine::GameObject::Create("Plane")->AddComponent<kr_test::TestFlight>();
    SetUpPlayerVehicle(*plane, 8);
    plane->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({8, 2, 8});
    EXPECT_EQ(points->GetCorrectPosition(*plane, high), engine::Vector3(5, 3, 5)) << "an aircraft keeps the point's height";

    // The same vehicle rested on the terrain a moment ago. The chosen game decides that it is a
    // ship, not its class.
    GameData::SetCurrentGame(Game::Dolquay);
    EXPECT_EQ(points->GetCorrectPosition(*vehicle, high), engine::Vector3(5, 3, 5)) << "a ship keeps the point's height";
}

TEST_F(SpawnPointsTest, TheForcedCycleVisitsEveryPointInOrderAndSkipsBusyOnes) {
    // Has to come before Points, or "Points_T" would switch itself off under the fixture's
    // deathmatch.
    SetMode(static_cast<std::int32_t>(Mode::Team));
    SpawnPoints* points = Points("Points_T", true);
    Frames(1);
    // Stands right on point "b", while "a" and "c" are 30 m away and stay free.
    Hull(7, {30, 0, 0});
    EXPECT_EQ(points->GetForcedRespawnPoint()->gameObject()->name(), "a");
    EXPECT_EQ(points->GetForcedRespawnPoint()->gameObject()->name(), "c");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Spawn point 'b' hasn't pass availability check. Skipping it..."));
    // The count runs across both groups, so the only point of group "1" is number 3 of 3.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Choose spawn point 'c'(3/3)."));
    EXPECT_EQ(points->GetForcedRespawnPoint()->gameObject()->name(), "a") << "round again";
}

TEST_F(SpawnPointsTest, ASpawnOnAnotherVehicleIsLiftedByFourMetres) {
    Frames(1);
    engine::GameObject* mine = Object("Mine", nullptr, {0, 0.5f, 0});
    EXPECT_FALSE(SpawnPoints::CorrectPointForSafeSpawn(*mine));
    // This hull reaches from -0.75 to 0.75, so the object at 0.5 is inside it and goes up to 0.5 +
    // 4 = 4.5.
    Hull(7, {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(SpawnPoints::CorrectPointForSafeSpawn(*mine));
    EXPECT_EQ(mine->transform()->position(), engine::Vector3(0, 4.5f, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Точка спауна уже занята, приподнимаем танк"));
}

TEST_F(SpawnPointsTest, AnEmptyGroupAnswersItsOwnPlaceWithOneError) {
    engine::GameObject* root = Object("Empty_D", nullptr, {});
    engine::GameObject* group = Object("0", root->transform(), {3, 4, 5});
    SpawnPoints* points = root->AddComponent<SpawnPoints>();
    // The caller gets a transform even without points: the group's own here, and the root's when
    // the team has no group.
    EXPECT_EQ(points->GetRandomPoint(0), group->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(points->GetRandomPoint(3), root->transform()) << "a team without a group";
}

}  // namespace
