// The team epicentres the master's dispatcher keeps in a team battle: the spawn points of each side
// while the own vehicle is alone, else the living vehicles of each side, set on the ground, every
// 5 s; a side without anything keeps its last epicentre.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/battle/spawn_points.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/data/game_data.h"
#include "src/startup/localizer.h"
#include "tests/bots/bot_room.h"
#include "tests/testing/maths_near.h"

namespace kr_test {
namespace {

// A ground brain that keeps the centre and radius it was to pick its destination around.
class DestinationSpy : public TankBotAI {
public:
    using TankBotAI::TankBotAI;
    engine::Vector3 FindRandomPointNearPosition(engine::Vector3 position, std::int32_t radius) override {
        centre = position;
        this->radius = radius;
        return position;
    }
    engine::Vector3 centre;
    std::int32_t radius = 0;
};

class EpicentersTest : public BotRoomTest {
protected:
    EpicentersTest() {
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
        GameData::minBotCount = GameData::maxBotCount = 0;
        // The dispatcher starts its work on the own vehicle's appearance once the texts are in.
        Localizer::Load({});
        // The ground's top at height 0.
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Terrain"));
        ground->transform()->SetPosition({0, -1, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({400, 2, 400});
        // Team 0 at z -100, team 1 at z 100, both 3 m above the ground.
        engine::GameObject* points = engine::GameObject::Create("SpawnPoints_T");
        for (const char* team : {"0", "1"}) {
            engine::Transform* group = engine::GameObject::Create(team)->transform();
            group->SetParent(points->transform());
            const float z = std::string(team) == "0" ? -100.0f : 100.0f;
            for (const float x : {-20.0f, 40.0f}) {
                engine::Transform* point = engine::GameObject::Create("Point")->transform();
                point->SetParent(group);
                point->SetPosition({x, 3.0f, z});
            }
        }
        points->AddComponent<SpawnPoints>();
    }

    // This client's vehicle of team 0 at `at` comes into play: the epicentres are worked out.
    void EnterAt(engine::Vector3 at) {
        StartAsMaster();
        mine->transform()->SetPosition(at);
        MakeMine(mine.Get());
        Step(0.1f);
    }
    // A bot of the room in `teamId`, at `at`.
    TestVehicle* At(std::int32_t playerId, std::int32_t teamId, engine::Vector3 at) {
        TestVehicle* vehicle = SpawnBot(playerId, teamId);
        vehicle->transform()->SetPosition(at);
        return vehicle;
    }
};

TEST_F(EpicentersTest, AloneTheSidesAreTheirSpawnPointsOnTheGround) {
    EnterAt({0, 0, -100});
    EXPECT_TRUE(Near(BotDispatcher::FriendsEpicenter(), engine::Vector3(10, 0, -100), 1e-3f));
    EXPECT_TRUE(Near(BotDispatcher::EnemiesEpicenter(), engine::Vector3(10, 0, 100), 1e-3f));
}

TEST_F(EpicentersTest, TheLivingVehiclesOfEachSideAreAveragedEveryFiveSeconds) {
    EnterAt({0, 2, 0});
    TestVehicle* mate = At(920, 0, {20, 2, 0});
    At(930, 1, {0, 2, 60});
    TestVehicle* second = At(931, 1, {40, 2, 60});
    TestVehicle* fallen = At(932, 1, {-300, 2, -300});
    fallen->SetIsAvailable(false);
    Step(5.0f);
    EXPECT_TRUE(Near(BotDispatcher::FriendsEpicenter(), engine::Vector3(10, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(BotDispatcher::EnemiesEpicenter(), engine::Vector3(20, 0, 60), 1e-3f));

    mate->transform()->SetPosition({40, 2, 0});
    second->transform()->SetPosition({80, 2, 60});
    Step(4.0f);
    EXPECT_TRUE(Near(BotDispatcher::FriendsEpicenter(), engine::Vector3(10, 0, 0), 1e-3f)) << "not before 5 s";
    Step(1.0f);
    EXPECT_TRUE(Near(BotDispatcher::FriendsEpicenter(), engine::Vector3(20, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(BotDispatcher::EnemiesEpicenter(), engine::Vector3(40, 0, 60), 1e-3f));
}

TEST_F(EpicentersTest, ASideWithNothingLeftKeepsItsLastEpicenter) {
    EnterAt({0, 2, 0});
    TestVehicle* enemy = At(930, 1, {0, 2, 60});
    Step(5.0f);
    ASSERT_TRUE(Near(BotDispatcher::EnemiesEpicenter(), engine::Vector3(0, 0, 60), 1e-3f));
    enemy->SetIsAvailable(false);
    mine->transform()->SetPosition({50, 2, 0});
    Step(5.0f);
    EXPECT_TRUE(Near(BotDispatcher::EnemiesEpicenter(), engine::Vector3(0, 0, 60), 1e-3f));
    EXPECT_TRUE(Near(BotDispatcher::FriendsEpicenter(), engine::Vector3(50, 0, 0), 1e-3f));
}

TEST_F(EpicentersTest, ABotWithoutATargetHeadsForTheSideItFights) {
    EnterAt({0, 0, -100});
    const struct {
        const char* name;
        std::int32_t playerId;
        std::int32_t teamId;
        engine::Vector3 centre;
    } cases[] = {
        {"the own side's bot: the enemies", 920, 0, {10, 0, 100}},
        {"the other side's bot: the own side", 930, 1, {10, 0, -100}},
    };
    for (const auto& k : cases) {
        TestVehicle* bot = At(k.playerId, k.teamId, {0, 2, 0});
        auto brain = std::make_unique<DestinationSpy>(*bot);
        brain->Init(BotBehaviours::Agressor);
        brain->FindPositionToMove();
        EXPECT_TRUE(Near(brain->centre, k.centre, 1e-3f)) << k.name;
        EXPECT_EQ(brain->radius, 30) << k.name;
        bot->brain = std::move(brain);
    }
}

}  // namespace
}  // namespace kr_test
