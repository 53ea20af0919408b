// The flying brain's steering and draws: the axes and the throttle toward a destination, the whole
// offsets around a position, the aim-point offset a new target draws and the aim point kept in the
// warning box; the spaceship brain's fire decision.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "src/bots/brains/aircraft_bot_ai.h"
#include "src/bots/brains/spaceship_bot_ai.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/fx/scenery/map.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

// Gives each test a bot with the flying brain, already initialised as an Agressor. No routine is
// started here, so the tests call the brain's methods directly.
class AircraftBotAITest : public BrainTest {
protected:
    AircraftBotAITest() {
        bot = SpawnBrainBot<AircraftBotAI>(905);
        Brain(*bot).Init(BotBehaviours::Agressor);
    }

    // The cast is unchecked and holds because the constructor spawned this bot with an
    // AircraftBotAI.
    AircraftBotAI& Flying() { return static_cast<AircraftBotAI&>(Brain(*bot)); }

    BrainBot* bot = nullptr;
};

TEST_F(AircraftBotAITest, TheAxesTurnTowardTheDestinationAndTheThrottleFollowsItsDistance) {
    struct Row {
        const char* what;
        engine::Vector3 destination;
        float x, y, throttle;
    };
    // The rows fit a throttle of distance / 1000, capped at 1: 250 gives 0.25 and 2000 gives 1. A
    // quarter turn to the side or upward gives half an axis, and a point above makes the y axis
    // negative.
    for (const Row& row : {Row{"ahead at 500", {0.0f, 0.0f, 500.0f}, 0.0f, 0.0f, 0.5f},
                           Row{"ahead at 2000", {0.0f, 0.0f, 2000.0f}, 0.0f, 0.0f, 1.0f},
                           Row{"above", {0.0f, 1000.0f, 0.0f}, 0.0f, -0.5f, 1.0f},
                           Row{"to the right", {250.0f, 0.0f, 0.0f}, 0.5f, 0.0f, 0.25f}}) {
        Flying().SetPositionToMove(row.destination);
        // Move computes the controls at once, so they can be read without a frame in between.
        Flying().Move(true);
        EXPECT_NEAR(Flying().XAxisControl(), row.x, 1e-5f) << row.what;
        EXPECT_NEAR(Flying().YAxisControl(), row.y, 1e-5f) << row.what;
        EXPECT_NEAR(Flying().ThrottleLevelInputLevelInputAxis(), row.throttle, 1e-5f) << row.what;
    }
}

TEST_F(AircraftBotAITest, PointsNearAPositionTakeWholeOffsetsFromMinusTheRadiusToOneShortOfIt) {
    const engine::Vector3 centre{10.0f, 20.0f, 30.0f};
    float lowest = 0.0f;
    float highest = 0.0f;
    // Both ends of the range have to turn up. 3000 draws of three axes make 9000 values over 300
    // whole numbers, so with even draws the chance of missing a given end is about e to the power
    // of -30.
    for (int draw = 0; draw < 3000; ++draw) {
        const engine::Vector3 offset = Flying().FindRandomPointNearPosition(centre, 150) - centre;
        for (const float axis : {offset.x, offset.y, offset.z}) {
            // The centre is made of small whole numbers, so the subtraction above adds no rounding
            // error and a fraction can come only from the draw.
            EXPECT_FLOAT_EQ(axis, std::round(axis));
            lowest = std::min(lowest, axis);
            highest = std::max(highest, axis);
        }
    }
    EXPECT_FLOAT_EQ(lowest, -150.0f);
    EXPECT_FLOAT_EQ(highest, 149.0f);
}

TEST_F(AircraftBotAITest, ANewTargetDrawsAnOffsetOf300OnItsLowerZSideAndNoneKeepsIt) {
    // The draw is random, so it is repeated: an offset free to fall on either side of z would
    // hardly stay at or below zero fifty times.
    for (int draw = 0; draw < 50; ++draw) {
        Flying().OnTargetChanged(player);
        EXPECT_NEAR(Flying().targetPositionOffset.magnitude(), AircraftBotAI::TARGET_POSITION_OFFSET_MAX, 1e-2f);
        EXPECT_LE(Flying().targetPositionOffset.z, 0.0f);
    }
    // Losing the target draws nothing, so the last offset must come through unchanged.
    const engine::Vector3 kept = Flying().targetPositionOffset;
    Flying().OnTargetChanged(nullptr);
    EXPECT_EQ(Flying().targetPositionOffset, kept);
}

// The aim point is the target's position and the offset, pulled into the map's warning box; the
// offset is drawn again for a new target only, not when the same one is set again.
TEST_F(AircraftBotAITest, TheAimPointIsPulledIntoTheWarningBoxAndRedrawnOnlyForANewTarget) {
    auto* box = engine::GameObject::Create("outOfMapWarningCol");
    box->SetTag("outOfMapWarningCol");
    auto* warning = box->AddComponent<physics::BoxCollider>();
    // A side of 400 around the origin reaches 200 each way, which is where the expected points of
    // the rows come from. The box is created before the Map component, and the frame run
    // afterwards lets both start.
    warning->SetSize({400.0f, 400.0f, 400.0f});
    warning->SetIsTrigger(true);
    engine::GameObject::Create("Map")->AddComponent<Map>();
    Frames(1);
    player->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Flying().SetTarget(player);
    struct Row {
        const char* what;
        engine::Vector3 offset, aim;
    };
    // The pull works on each axis alone: 250 becomes 200 and -250 becomes -200, while a z of -10
    // stays. With the target at the origin, the offset itself is the point being clamped.
    for (const Row& row : {Row{"behind, out of the box", {0.0f, 0.0f, -300.0f}, {0.0f, 0.0f, -200.0f}},
                           Row{"below and aside", {250.0f, -250.0f, -10.0f}, {200.0f, -200.0f, -10.0f}},
                           Row{"inside", {0.0f, 100.0f, -50.0f}, {0.0f, 100.0f, -50.0f}}}) {
        // Written over the drawn offset after SetTarget, because a new target would replace it.
        Flying().targetPositionOffset = row.offset;
        const engine::Vector3 aim = Flying().TargetPosition();
        EXPECT_NEAR((aim - row.aim).magnitude(), 0.0f, 1e-3f) << row.what;
    }
    // The offset of the last row is still in force, so any fresh draw would show here.
    Flying().SetTarget(player);
    EXPECT_EQ(Flying().targetPositionOffset, (engine::Vector3{0.0f, 100.0f, -50.0f})) << "the same target draws nothing";
    // Clearing the target in between makes the same player count as new, which brings the draw
    // back to full length.
    Flying().SetTarget(nullptr);
    Flying().SetTarget(player);
    EXPECT_NEAR(Flying().targetPositionOffset.magnitude(), AircraftBotAI::TARGET_POSITION_OFFSET_MAX, 1e-2f);
}

// The spaceship brain fires every frame its nose is within 4° of the aim point, at any range, while
// the target lives; an aircraft's 20° and range do not apply. In the battle tutorial it never fires.
TEST_F(BrainTest, TheSpaceshipBrainFiresWithinFourDegreesOfTheAimPointAtAnyRange) {
    // With the tutorial marked as done, this first part tests the ordinary fire decision; the flag
    // is turned back for the pupil below.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    BrainBot* ship = SpawnBrainBot<SpaceshipBotAI>(906);
    auto& brain = static_cast<SpaceshipBotAI&>(Brain(*ship));
    brain.Init(BotBehaviours::Agressor);
    brain.SetTarget(player);
    ship->StartRoutine(brain.Shooting());
    // Directions lie in the horizontal plane, with 0 degrees along +z, the way the ship's nose
    // points, and positive angles toward +x.
    const auto along = [](float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        return engine::Vector3{std::sin(radians), 0.0f, std::cos(radians)};
    };
    struct Row {
        const char* what;
        engine::Vector3 direction;
        bool targetAlive;
        bool fires;
    };
    // The rows at 3.9 and 4.1 degrees close in on the limit from both sides, and the last row
    // shows that a perfect aim is not enough without a living target.
    for (const Row& row : {Row{"straight ahead", along(0.0f), true, true},
                           Row{"3.9 degrees off", along(3.9f), true, true},
                           Row{"4.1 degrees off", along(4.1f), true, false},
                           Row{"20 degrees off", along(20.0f), true, false},
                           Row{"behind", along(180.0f), true, false},
                           Row{"ahead, the target down", along(0.0f), false, false}}) {
        player->SetIsAvailable(row.targetAlive);
        // Set by hand, so the angle is exact and does not depend on where the target stands.
        brain.dirToTargetNormalized = row.direction;
        // The running Shooting routine needs frames to read the new values and set the button.
        Frames(2);
        EXPECT_EQ(brain.FireButtonPressed(), row.fires) << row.what;
    }
    // Far beyond any aiming range.
    player->SetIsAvailable(true);
    player->transform()->SetPosition({0.0f, 0.0f, 50000.0f});
    brain.dirToTargetNormalized = along(0.0f);
    Frames(2);
    EXPECT_TRUE(brain.FireButtonPressed()) << "a spaceship bot fires at any range";
    // The direction is still straight ahead, so the missing target alone has to stop the fire.
    brain.SetTarget(nullptr);
    Frames(2);
    EXPECT_FALSE(brain.FireButtonPressed()) << "no target, no fire";

    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    BrainBot* pupil = SpawnBrainBot<SpaceshipBotAI>(907);
    auto& learning = static_cast<SpaceshipBotAI&>(Brain(*pupil));
    learning.Init(BotBehaviours::Tutorial);
    learning.SetTarget(player);
    pupil->StartRoutine(learning.Shooting());
    // The same aim that fired in the first row, now with the tutorial unfinished and the Tutorial
    // behaviour chosen.
    learning.dirToTargetNormalized = along(0.0f);
    Frames(2);
    EXPECT_FALSE(learning.FireButtonPressed()) << "a spaceship bot fired in the battle tutorial";
}

}  // namespace
}  // namespace brains_test
