// The bot aircraft on the master: its missile lock takes three times the player's, restarts when
// the target goes, and its brain holds every control at zero through the tutorial's fire lesson.
#include "src/bot_vehicles/aircraft_bot_controller.h"

#include <gtest/gtest.h>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"
#include "tests/vehicles/support/flight_services_fake.h"

namespace {

// The battle's lock for players: 2 s.
struct TwoSecondLock : kr_test::FakeFlightServices {
    float MissileAimingDuration() override { return 2.0f; }
};

class AircraftBotControllerTest : public kr_test::BotTankTest {
protected:
    AircraftBotControllerTest() {
        Join(false);
        bot = MakeBot<AircraftBotController>(901, {});
        bot->ReanimateBot();
        bot->Subscriptions();
        Dispatcher::Subscribe(EventId::SACLOSAimed, {this, &AircraftBotControllerTest::OnLocked}, 3);
    }
    ~AircraftBotControllerTest() override {
        Dispatcher::Unsubscribe(EventId::SACLOSAimed, {this, &AircraftBotControllerTest::OnLocked});
    }

    void OnLocked(EventId, EventInfo* info) {
        if (const auto* locked = dynamic_cast<EventInfo_IB*>(info); locked != nullptr && locked->bool1) ++locks;
    }
    // The bot takes `target` as its brain's aiming would: the target set, `TargetAimed` sent.
    void Aim(VehicleController* target) {
        bot->SetTarget(target);
        EventInfo_IIB aimed(901, target != nullptr ? target->data->playerId : 0, target != nullptr);
        Dispatcher::Send(EventId::TargetAimed, &aimed, Dispatcher::EventTargetType::Local);
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f + 0.5f); ++frame) runtime.RunFrames(1, 0.02f);
    }

    TwoSecondLock flight;
    AircraftBotController* bot = nullptr;
    int locks = 0;
};

TEST_F(AircraftBotControllerTest, ATwoSecondPlayerLockTakesTheBotSixAndALossStartsItAgain) {
    VehicleController* enemy = MakeBot<AircraftBotController>(902, {0.0f, 0.0f, 100.0f});
    Aim(enemy);
    Seconds(5.9f);
    EXPECT_FALSE(bot->IsAimedSACLOSMissile()) << "locked at the player's pace";
    EXPECT_NEAR(bot->MissileAimProgress, 5.9f / 6.0f, 0.01f);
    Seconds(0.2f);
    EXPECT_TRUE(bot->IsAimedSACLOSMissile());
    EXPECT_EQ(locks, 1);

    Aim(nullptr);
    EXPECT_FLOAT_EQ(bot->MissileAimProgress, 0.0f);
    Aim(enemy);
    Seconds(3.0f);
    EXPECT_NEAR(bot->MissileAimProgress, 0.5f, 0.01f) << "from 0 again, at the bot's pace";
}

// The fire lesson freezes the bot where the lesson put it: zero axes and throttle every frame,
// whatever its destination or target, and the destination stays for after the lesson.
TEST_F(AircraftBotControllerTest, InTheFireLessonTheBrainHoldsEveryControlAtZeroAndKeepsItsDestination) {
    auto& brain = *bot->brain;
    const engine::Vector3 destination{300.0f, 200.0f, 900.0f};
    brain.SetPositionToMove(destination);
    brain.Move(true);
    ASSERT_GT(brain.ThrottleLevelInputLevelInputAxis(), 0.0f);
    ASSERT_NE(brain.XAxisControl(), 0.0f);

    flight.fireLesson = true;
    brain.SetTarget(MakeBot<AircraftBotController>(902, {0.0f, 0.0f, 100.0f}));
    for (int frame = 0; frame < 3; ++frame) {
        brain.Move(true);
        EXPECT_EQ(brain.XAxisControl(), 0.0f);
        EXPECT_EQ(brain.YAxisControl(), 0.0f);
        EXPECT_EQ(brain.ThrottleLevelInputLevelInputAxis(), 0.0f);
        EXPECT_EQ(bot->XAxisControl(), 0.0f) << "the controller reads the brain's zeros";
        EXPECT_EQ(bot->ThrottleLevelInputAxis(), 0.0f);
    }
    brain.FindPositionToMove();
    EXPECT_EQ(brain.PositionToMove(), destination) << "no new destination is drawn in the lesson";
}

}  // namespace
