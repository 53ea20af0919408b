// The lessons' goals in driven time on the player's vehicle in a test battle, per variant: the
// horizontal drive, the turret angle from the start, turns, flight under throttle, height both
// ways, the kills and the fire lesson's spawn point.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/hud/controls/throttle_level.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"
#include "src/tutorials/battle/battle_tutorial_helicopters.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using tutorials::BattleTutorial;
using Lesson = BattleTutorial::BattleLessons;

class TurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turretPart; }
    engine::Transform* turretPart = nullptr;
};

class BattleTutorialChecksTest : public kr_test::VehicleTest {
protected:
    BattleTutorialChecksTest() {
        engine::GameObject* object = engine::GameObject::Create("Own");
        own = object->AddComponent<TurretVehicle>();
        engine::GameObject* turret = engine::GameObject::Create("Turret");
        turret->transform()->SetParent(object->transform(), false);
        own->turretPart = turret->transform();
        SetUpPlayerVehicle(*own, 1);
        MakeMine(own);
        Dispatcher::Subscribe(EventId::BattleLessonAccomplished, {this, &BattleTutorialChecksTest::OnDone}, 3);
    }
    ~BattleTutorialChecksTest() override {
        Dispatcher::Unsubscribe(EventId::BattleLessonAccomplished, {this, &BattleTutorialChecksTest::OnDone});
    }

    template <class T>
    T* Tutorial() {
        return engine::GameObject::Create("BattleTutorial")->AddComponent<T>();
    }
    void OnDone(EventId, EventInfo* info) {
        if (const auto* lesson = dynamic_cast<const EventInfo_I*>(info)) done.push_back(static_cast<Lesson>(lesson->int1));
    }
    // One frame after moving the vehicle by `step`.
    void Move(engine::Vector3 step) {
        own->transform()->SetPosition(own->transform()->position() + step);
        Frames(1);
    }

    TurretVehicle* own = nullptr;
    std::vector<Lesson> done;
};

TEST_F(BattleTutorialChecksTest, TheMoveLessonCountsOnlyHorizontalTravel) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialTanks>();
    tutorial->goalDistanceMoveLesson = 10.0f;
    tutorial->StartRoutine(tutorial->CheckIfMoveLessonIsDone());
    Frames(1);
    for (int i = 0; i < 5; ++i) Move({0.0f, 5.0f, 1.0f});
    EXPECT_TRUE(done.empty()) << "25 up and 5 along";
    for (int i = 0; i < 5; ++i) Move({-1.0f, -5.0f, 0.0f});
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::move});
}

TEST_F(BattleTutorialChecksTest, TheTurretLessonMeasuresFromTheStart) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialTanks>();
    tutorial->StartRoutine(tutorial->CheckIfTurretLessonIsDone());
    Frames(1);
    engine::Transform* turret = own->turretPart;
    for (const float yaw : {20.0f, 34.0f, 10.0f, -30.0f}) {
        turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        Frames(1);
    }
    EXPECT_TRUE(done.empty()) << "turning back lowers the angle";
    turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, -35.5f, 0.0f));
    Frames(1);
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::turret});
}

TEST_F(BattleTutorialChecksTest, FlightLessonsCountTurnsAndOnlyFlightUnderThrottle) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialFlights>();
    tutorial->goalAngleMoveLesson = 90.0f;
    tutorial->goalDistanceMoveLesson = 10.0f;
    tutorial->StartRoutine(tutorial->CheckIfMoveLessonIsDone());
    Frames(1);
    // Turns add up, whichever way.
    for (const float yaw : {40.0f, 0.0f, 15.0f}) {
        own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        Frames(1);
    }
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::move});

    tutorial->StartRoutine(tutorial->CheckIfThrottleLessonIsDone());
    Frames(1);
    ThrottleLevel::SetValue(tutorials::BattleTutorialFlights::MIN_THROTTLE_LEVEL);
    for (int i = 0; i < 5; ++i) Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done.size(), 1u) << "at 0.1 the flight does not count";
    ThrottleLevel::SetValue(0.5f);
    for (int i = 0; i < 4; ++i) Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done, (std::vector<Lesson>{Lesson::move, Lesson::throttle}));
}

TEST_F(BattleTutorialChecksTest, TheHelicopterCountsHeightBothWays) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialHelicopters>();
    tutorial->goalDistanceUpDownLesson = 12.0f;
    tutorial->StartRoutine(tutorial->CheckIfUpDownLessonIsDone());
    Frames(1);
    Move({0.0f, 5.0f, 0.0f});
    Move({50.0f, -5.0f, 0.0f});
    EXPECT_TRUE(done.empty());
    Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::upDown});
}

TEST_F(BattleTutorialChecksTest, WithoutAVehicleAChecksEndsUnreported) {
    battle->myVehicle = nullptr;
    auto* tutorial = Tutorial<tutorials::BattleTutorialTanks>();
    const engine::RoutineHandle check = tutorial->Launch(tutorial->CheckIfMoveLessonIsDone());
    Frames(1);
    EXPECT_FALSE(engine::Runtime::Instance()->routines().IsRunning(check));
    EXPECT_TRUE(done.empty());
}

TEST_F(BattleTutorialChecksTest, TheFireLessonsSpawnPointIsDrawnAmongAllChildren) {
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFireLessonSpawnPoint(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "no SpawnPoints_D"));
    engine::GameObject* points = engine::GameObject::Create("SpawnPoints_D");
    for (const char* name : {"A", "B"}) engine::GameObject::Create(name)->transform()->SetParent(points->transform());
    std::vector<bool> drawn(2, false);
    for (int draw = 0; draw < 64; ++draw) {
        engine::Transform* point = tutorials::BattleTutorialAircrafts::GetFireLessonSpawnPoint();
        ASSERT_NE(point, nullptr);
        drawn[point->gameObject()->name() == "A" ? 0 : 1] = true;
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, true})) << "the last child is drawn too";
}

TEST_F(BattleTutorialChecksTest, TheFirstBotIsTheDuelsEnemy) {
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFirstBot(), nullptr);
    kr_test::TestVehicle* bot = SpawnBot(905);
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFirstBot(), bot);
}

}  // namespace
