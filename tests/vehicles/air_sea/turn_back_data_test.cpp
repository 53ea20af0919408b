/*
 * Checks the state, the reload clock, the rotation steps and the camera path of a vehicle's turn
 * back. Start records the pose and the time, End begins the way back, and the reload then runs
 * until the state is waiting again. Times are passed in by the caller, so most tests need no
 * frames; the rotation step alone reads the engine's step time. The reload length comes from the
 * shared game data, which the fixture sets before each test, and the start and the end of the
 * reload are announced through the dispatcher.
 */
#include "src/vehicles/air_sea/turn_back_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using kr_test::Near;

// A 20 s reload from the options; the `TurnBack` notices are recorded.
class TurnBackDataTest : public kr_test::EngineTest {
protected:
    TurnBackDataTest() {
        SetReloadTime(20);
        // The dispatcher component is created before the subscription is made.
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        Dispatcher::Subscribe(EventId::TurnBack, handler, Dispatcher::NORMAL_PRIORITY);
    }
    // Removes the same handler object that was subscribed; it holds a pointer to this fixture and
    // must not be called after it is gone.
    ~TurnBackDataTest() override { Dispatcher::Unsubscribe(EventId::TurnBack, handler); }
    static void SetReloadTime(int seconds) {
        // Replaces the global record, so a change made halfway through a test is seen by the next
        // question asked. The doubled braces are fmt's way to write a single one; for 0 the text
        // reads [{"name": "air_turn", "reloadTime": 0}].
        GameData::nonConsumableInfo = std::make_shared<NonConsumableInfo>(
            NonConsumableInfo::FromList(Json::parse(fmt::format(R"([{{"name": "air_turn", "reloadTime": {0}}}])", seconds))));
    }
    // Starts the turn from a plane heading 90 degrees, so its forward is +x and the opposite
    // direction, checked later, is -x.
    void StartAt(float time) {
        engine::GameObject* plane = engine::GameObject::Create("Plane");
        plane->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        plane->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        turn.Start(*plane->transform(), time);
    }

    TurnBackData turn;
    std::vector<bool> notices;
    Dispatcher::EventSubscribeHandler handler{[this](EventId, EventInfo* info) {
        notices.push_back(static_cast<EventInfo_B*>(info)->bool1);
    }};
};

TEST_F(TurnBackDataTest, TheReloadCountsFromTheStartAndEndsInWaitingWithANotice) {
    StartAt(100.0f);
    EXPECT_EQ(turn.State, TurnBackStateEnum::Start);
    EXPECT_EQ(turn.Index, 1);
    EXPECT_TRUE(Near(turn.StartPosition, {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(notices, std::vector<bool>{true});
    // Ten of the 20 seconds have passed since the start at 100. The end at 104 does not move that
    // origin, so the reload is done at 120, and the share stays at 1 beyond it.
    EXPECT_FLOAT_EQ(turn.PercentageReload(110.0f), 0.5f);
    turn.End(104.0f);
    turn.Reload();
    EXPECT_FLOAT_EQ(turn.PercentageReload(110.0f), 0.5f) << "a reload without a time keeps the start";
    turn.Update(119.9f);
    EXPECT_TRUE(turn.IsReloading());
    turn.Update(120.0f);
    EXPECT_TRUE(turn.IsWaiting());
    EXPECT_FLOAT_EQ(turn.PercentageReload(125.0f), 1.0f);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

TEST_F(TurnBackDataTest, AReloadFromATimeRestartsTheCountAndAZeroReloadTimeReadsReloaded) {
    StartAt(100.0f);
    // Counting again from 105 puts the end at 125: at 115 half is done, and at 120 the state must
    // still be reloading.
    turn.Reload(105.0f);
    EXPECT_FLOAT_EQ(turn.PercentageReload(115.0f), 0.5f);
    turn.Update(120.0f);
    EXPECT_TRUE(turn.IsReloading());
    // A reload time of 0 must read as fully reloaded even with no time elapsed, where a plain
    // division would be 0 by 0.
    SetReloadTime(0);
    EXPECT_FLOAT_EQ(turn.PercentageReload(105.0f), 1.0f);
}

TEST_F(TurnBackDataTest, TheTargetsAreTheStepsAfterTheStartRotation) {
    StartAt(0.0f);
    turn.CreatQuaternionsSteps();
    ASSERT_EQ(turn.QuaternionsSteps.size(), 3u);
    const engine::Vector3 last = turn.QuaternionsSteps[2] * engine::Vector3::forward();
    EXPECT_TRUE(Near(last, {-1.0f, 0.0f, 0.0f})) << "facing the other way, level";
}

TEST_F(TurnBackDataTest, TheStepGrowsWithTheVehicleSpeed) {
    StartAt(0.0f);
    turn.CreatQuaternionsSteps();
    // Aims at the first of the steps, far enough away that one small step cannot reach it and be
    // cut short.
    turn.Index = 0;
    const float dt = 0.01f;
    Frames(1, dt);
    // The turning rate is multiplied by 2 at rest and by 5 at a vehicle speed of 2500, so one step
    // of 0.01 s turns 0.02 or 0.05 times the base speed.
    for (const auto& [vehicleSpeed, factor] : {std::pair{0.0f, 2.0f}, std::pair{2500.0f, 5.0f}}) {
        const float degrees = engine::Quaternion::Angle(turn.CurrentRotation, turn.NextRotation(vehicleSpeed));
        EXPECT_NEAR(degrees, factor * dt * turn.speed, 1e-2f) << vehicleSpeed;
    }
}

TEST_F(TurnBackDataTest, TheCameraSwingsOutAndBackThenTheStateReloads) {
    const engine::Vector3 normal{0.0f, 5.0f, -20.0f};
    turn.camPosOffset = {0.0f, 5.0f, -100.0f};  // 80 units out: one second at the camera's speed
    StartAt(10.0f);
    // Half a second at 80 units a second covers 40 of the 80 units, from -20 to -60. After the end
    // the same half second brings the camera back to -60 from the other side.
    EXPECT_TRUE(Near(turn.CamPos(normal, 10.5f), {0.0f, 5.0f, -60.0f}));
    EXPECT_TRUE(Near(turn.CamPos(normal, 12.0f), turn.camPosOffset)) << "clamped at the offset";
    turn.End(20.0f);
    EXPECT_TRUE(Near(turn.CamPos(normal, 20.5f), {0.0f, 5.0f, -60.0f}));
    EXPECT_TRUE(turn.IsEnding());
    // Called for its effect on the state: asking for the camera position is what moves the turn
    // from ending to reloading, here 1.6 s after the end.
    turn.CamPos(normal, 21.6f);
    EXPECT_TRUE(turn.IsReloading()) << "1.5 s after the end";

    // With the offset equal to the normal position the distance is 0, and the result must still be
    // that position and not a division by it.
    turn.camPosOffset = normal;
    turn.State = TurnBackStateEnum::Turn90;
    EXPECT_TRUE(Near(turn.CamPos(normal, 20.0f), normal)) << "no distance to go";
}

}  // namespace
