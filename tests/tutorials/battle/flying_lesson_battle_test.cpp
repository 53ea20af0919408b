// A brand-new player's lesson battle in each flying title, on the title's map and bundles, in
// driven time: the title's tutorial vehicle from its options, the title's "BattleTutorial" from its
// "tutorials" bundle, and the client's battle pilot flying the lessons through the touch controls
// until the tutorial ends the battle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "platform/engine/input.h"
#include "src/tutorials/battle/battle_tutorial.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/tutorials/battle/lesson_vehicle.h"

namespace {

using kr_test::BattleScene;
using tutorials::BattleTutorial;
using Lesson = BattleTutorial::BattleLessons;

// The whole lesson battle, in driven time, with room to spare.
constexpr float kLongestFlyingTutorial = 2400.0f;

// Every lesson that has a goal, in order; the reminder and the fighter's warm trap report nothing.
const std::vector<Lesson> kFlightLessons{Lesson::greetings,   Lesson::move, Lesson::throttle,
                                         Lesson::pickUpBonus, Lesson::fire, Lesson::killEnemies};
// The helicopter climbs and sinks in place of the throttle and launches a flare after the fire.
const std::vector<Lesson> kHelicopterLessons{Lesson::greetings, Lesson::move,       Lesson::upDown,     Lesson::pickUpBonus,
                                             Lesson::fire,      Lesson::useDefense, Lesson::killEnemies};

struct FlyingTitle {
    Interface title;
    const char* scene;
    const std::vector<Lesson>* lessons = &kFlightLessons;
};

class FlyingLessonBattleTest : public kr_test::EngineTest, public ::testing::WithParamInterface<FlyingTitle> {
protected:
    FlyingLessonBattleTest()
        : scene(dataDir.Path() / "battle", {.seed = 1, .bots = 3, .pilot = true, .scene = GetParam().scene,
                                            .title = GetParam().title}) {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
        engine::Input::SetTouchSupported(true);
        for (const EventId id : kWatched) Dispatcher::Subscribe(id, {this, &FlyingLessonBattleTest::OnEvent}, 3);
    }
    ~FlyingLessonBattleTest() override {
        for (const EventId id : kWatched) Dispatcher::Unsubscribe(id, {this, &FlyingLessonBattleTest::OnEvent});
    }

    void OnEvent(EventId id, EventInfo* info) {
        const auto* value = dynamic_cast<const EventInfo_I*>(info);
        if (value == nullptr) return;
        if (id == EventId::BattleLessonAccomplished) accomplished.push_back(static_cast<Lesson>(value->int1));
        if (id == EventId::BattleEnd) endCause = value->int1;
    }

    static constexpr EventId kWatched[] = {EventId::BattleLessonAccomplished, EventId::BattleEnd};
    BattleScene scene;
    std::vector<Lesson> accomplished;
    std::int32_t endCause = -1;
};

TEST_P(FlyingLessonBattleTest, ThePilotFliesEveryLessonToTheEndOfTheBattle) {
    kr_test::TakeTutorialVehicle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([this] { return endCause >= 0; }, kLongestFlyingTutorial))
        << "the lesson battle did not end; lessons done: " << accomplished.size();
    EXPECT_EQ(accomplished, *GetParam().lessons);
    EXPECT_EQ(endCause, static_cast<std::int32_t>(BattleController::EndBattleCause::FinishedTutorial));
    EXPECT_TRUE(BattleTutorial::IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(
    Titles, FlyingLessonBattleTest,
    ::testing::Values(FlyingTitle{Interface::Vyndral, "scnb_vy_vulcan"},
                      FlyingTitle{Interface::Yorvath, "scnb_yv_island"},
                      FlyingTitle{Interface::Corvell, "scnb_cl_aurora"},
                      FlyingTitle{Interface::Gorvint, "scnb_gv_1", &kHelicopterLessons}),
    [](const ::testing::TestParamInfo<FlyingTitle>& info) { return std::string(EnumNames::Name(info.param.title)); });

}  // namespace
