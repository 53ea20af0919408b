// The lessons' goals in driven time on the player's vehicle in a test battle, per variant: the
// horizontal drive, the turret angle from the start, turns, flight under throttle, height both
// ways, the kills and the fire lesson's spawn point; and the fighter's staged lessons: the
// guided-missile duel (damage, respawns, the lock-on wait before the pointer), the warm trap's
// camera swing and threat alarm, the pointer's anchors and its hiding on a skip.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/hud/controls/throttle_level.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_pc.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy_pc.h"
#include "src/tutorials/battle/battle_tutorial_arrow_controller.h"
#include "src/tutorials/battle/battle_tutorial_flights_pc.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"
#include "src/tutorials/battle/battle_tutorial_helicopters.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using tutorials::BattleTutorial;
using Lesson = BattleTutorial::BattleLessons;
using tutorials::BattleTutorialAircraftsVY;
using tutorials::BattleTutorialArrowController;

// A test vehicle whose turret is whichever transform the fixture hands it, null until then, so a
// test can turn the turret directly without guns or controls.
class TurretVehicle : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turretPart; }
    engine::Transform* turretPart = nullptr;
};

// Puts one player's vehicle with a turret into the test battle and collects the accomplished
// lessons in `done`. Each test adds the tutorial variant it needs and starts a single check of it,
// so the goals are measured without messages or the lessons before.
class BattleTutorialChecksTest : public kr_test::VehicleTest {
protected:
    BattleTutorialChecksTest() {
        engine::GameObject* object = engine::GameObject::Create("Own");
        own = object->AddComponent<TurretVehicle>();
        engine::GameObject* turret = engine::GameObject::Create("Turret");
        // The turret hangs under the vehicle, so a local rotation set on it is its angle to the
        // hull.
        turret->transform()->SetParent(object->transform(), false);
        own->turretPart = turret->transform();
        SetUpPlayerVehicle(*own, 1);
        MakeMine(own);
        Dispatcher::Subscribe(EventId::BattleLessonAccomplished, {this, &BattleTutorialChecksTest::OnDone}, 3);
    }
    // The handler is bound to this object, so it is taken back before the object goes.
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
        // The vehicle is placed and not driven, so the size of each step is exact. The frame after
        // it lets the running check see that step by itself; two steps in one frame would look
        // like a single longer one.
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
    // A frame at rest before the first step, so the check starts from where the vehicle stands.
    Frames(1);
    // Each step is 5 up and 1 along. If height counted, a step would measure about 5.1 and the
    // goal of 10 would fall on the second; horizontally the five steps make 5.
    for (int i = 0; i < 5; ++i) Move({0.0f, 5.0f, 1.0f});
    EXPECT_TRUE(done.empty()) << "25 up and 5 along";
    // Five steps of 1 to the side bring the sum to 10, just the goal. The path is added up: the
    // straight line from the start is only about 7.1, so a check by displacement would not finish
    // here.
    for (int i = 0; i < 5; ++i) Move({-1.0f, -5.0f, 0.0f});
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::move});
}

TEST_F(BattleTutorialChecksTest, TheTurretLessonMeasuresFromTheStart) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialTanks>();
    tutorial->StartRoutine(tutorial->CheckIfTurretLessonIsDone());
    Frames(1);
    engine::Transform* turret = own->turretPart;
    // The turns between these angles add up to 98 degrees (20, 14, 24 and 40), yet the turret is
    // at no point more than 34 from its start. A check that summed the turns would have finished
    // by now.
    for (const float yaw : {20.0f, 34.0f, 10.0f, -30.0f}) {
        turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        Frames(1);
    }
    EXPECT_TRUE(done.empty()) << "turning back lowers the angle";
    // 35.5 to the left passes where 34 to the right did not, so the side does not matter and the
    // goal lies between the two. The test leaves the goal at the component's own value.
    turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, -35.5f, 0.0f));
    Frames(1);
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::turret});
}

// Two checks run one after the other on the same tutorial, and `done` is not cleared between them,
// so the second result is read as an addition to the first.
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
    // Exactly at the minimum the flight is not counted: five steps of 3 make 15, well past the
    // goal of 10, and still nothing is reported. The throttle has to be above this value.
    ThrottleLevel::SetValue(tutorials::BattleTutorialFlights::MIN_THROTTLE_LEVEL);
    for (int i = 0; i < 5; ++i) Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done.size(), 1u) << "at 0.1 the flight does not count";
    ThrottleLevel::SetValue(0.5f);
    // Under throttle the steps go straight up and count all the same, unlike in the tanks' move
    // lesson. Three steps make 9 and the fourth makes 12, past the goal. The 15 flown before are
    // not credited.
    for (int i = 0; i < 4; ++i) Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done, (std::vector<Lesson>{Lesson::move, Lesson::throttle}));
}

TEST_F(BattleTutorialChecksTest, TheHelicopterCountsHeightBothWays) {
    auto* tutorial = Tutorial<tutorials::BattleTutorialHelicopters>();
    tutorial->goalDistanceUpDownLesson = 12.0f;
    tutorial->StartRoutine(tutorial->CheckIfUpDownLessonIsDone());
    Frames(1);
    Move({0.0f, 5.0f, 0.0f});
    // The 5 down count like the 5 up, making 10 of the 12 needed, and the 50 to the side add
    // nothing. The last step brings the sum to 13, although the vehicle ends only 3 above its
    // start.
    Move({50.0f, -5.0f, 0.0f});
    EXPECT_TRUE(done.empty());
    Move({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::upDown});
}

TEST_F(BattleTutorialChecksTest, WithoutAVehicleAChecksEndsUnreported) {
    // Taken away before the check starts, so the check meets the missing vehicle from the outset.
    battle->myVehicle = nullptr;
    auto* tutorial = Tutorial<tutorials::BattleTutorialTanks>();
    // Launch gives back a handle, which lets the test ask the scheduler whether the check has
    // really ended. An empty `done` alone would also fit a check that waits for ever.
    const engine::RoutineHandle check = tutorial->Launch(tutorial->CheckIfMoveLessonIsDone());
    Frames(1);
    EXPECT_FALSE(engine::Runtime::Instance()->routines().IsRunning(check));
    EXPECT_TRUE(done.empty());
}

TEST_F(BattleTutorialChecksTest, TheFireLessonsSpawnPointIsDrawnAmongAllChildren) {
    // The scene has no spawn points yet: the draw gives null and logs a warning, so a caller has
    // to check the result.
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFireLessonSpawnPoint(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "no SpawnPoints_D"));
    engine::GameObject* points = engine::GameObject::Create("SpawnPoints_D");
    for (const char* name : {"A", "B"}) engine::GameObject::Create(name)->transform()->SetParent(points->transform());
    std::vector<bool> drawn(2, false);
    // With two children drawn evenly, the chance that 64 draws miss one of them is 1 in 2 to the
    // power of 63, so the random draw does not make the test unsteady. A range that stopped short
    // of the last child would leave B undrawn.
    for (int draw = 0; draw < 64; ++draw) {
        engine::Transform* point = tutorials::BattleTutorialAircrafts::GetFireLessonSpawnPoint();
        ASSERT_NE(point, nullptr);
        drawn[point->gameObject()->name() == "A" ? 0 : 1] = true;
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, true})) << "the last child is drawn too";
}

TEST_F(BattleTutorialChecksTest, TheFirstBotIsTheDuelsEnemy) {
    // An empty battle gives null, so callers must be ready for a battle whose bots have not come
    // yet.
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFirstBot(), nullptr);
    kr_test::TestVehicle* bot = SpawnBot(905);
    EXPECT_EQ(tutorials::BattleTutorialAircrafts::GetFirstBot(), bot);
}

// The fighter's staged lessons on a networked player's vehicle. The tutorial and its arrow
// controller sit on one holder object, and the events go to three lists: lessons started, lessons
// done, and the alarm's on and off.
class BattleTutorialFighterTest : public kr_test::VehicleTest {
protected:
    BattleTutorialFighterTest() {
        // The counts start anew, as at a battle's start: an earlier test's battle leaves its missile shots.
        BattleStatisticsManager::ResetBattleStats();
        // In a room, so the respawns reach the vehicles.
        Join(false);
        // Read after Join, which puts the player into the room; the battle and the vehicle must
        // both carry this number for the vehicle to be the player's own.
        const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
        battle->myPlayerId = me;
        own = Ready(Spawn(me));
        MakeMine(own);
        // A known value, so the duel test can see the cannon silenced and later restored to just
        // this.
        own->data->attack = 30;
        engine::GameObject* look = engine::GameObject::Create("LookPoint");
        look->transform()->SetParent(own->transform(), false);
        // The camera's resting place, against which the warm trap tests measure the swing out and
        // back.
        look->transform()->SetLocalPosition(kLookStart);
        own->SetLookPoint(look->transform());

        engine::GameObject* holder = engine::GameObject::Create("BattleTutorial");
        pointer = holder->AddComponent<BattleTutorialArrowController>();
        pointer->arrowPointer = engine::GameObject::Create("ArrowPointer");
        // Hidden from the start, so a visible pointer can be put down to a lesson.
        pointer->arrowPointer->SetActive(false);
        // Every anchor is an object of its own, so the tests can tell by the parent which one the
        // pointer was hung on. Their names are all alike and say nothing.
        for (auto* anchor : {&pointer->moveLessonPoitnerWrapper, &pointer->throttleLessonWrapper, &pointer->fireLessonWrapper,
                             &pointer->warmTrapLessonWrapperTouchIface, &pointer->warmTrapLessonWrapperPCIface}) {
            *anchor = engine::GameObject::Create("Anchor");
        }
        tutorial = holder->AddComponent<BattleTutorialAircraftsVY>();
        // One missile is enough to finish the fire lesson, so the duel test needs to record a
        // single shot.
        tutorial->goalShoots = 1;
        Dispatcher::Subscribe(EventId::BattleLessonAccomplished, {this, &BattleTutorialFighterTest::OnEvent}, 3);
        Dispatcher::Subscribe(EventId::SACLOSLaunched, {this, &BattleTutorialFighterTest::OnEvent}, 3);
        Dispatcher::Subscribe(EventId::BattleLessonStarted, {this, &BattleTutorialFighterTest::OnEvent}, 3);
    }
    ~BattleTutorialFighterTest() override {
        Dispatcher::Unsubscribe(EventId::BattleLessonAccomplished, {this, &BattleTutorialFighterTest::OnEvent});
        Dispatcher::Unsubscribe(EventId::SACLOSLaunched, {this, &BattleTutorialFighterTest::OnEvent});
        Dispatcher::Unsubscribe(EventId::BattleLessonStarted, {this, &BattleTutorialFighterTest::OnEvent});
        // The duel test writes a shot into these process-wide statistics, and a later battle must
        // not find it there.
        BattleStatisticsManager::BattleStats().clear();
    }

    // The payload's type sorts the events. An int payload is a lesson, put in `started` or `done`
    // by the event's id; a launch carries a bool as well, true when the alarm goes on and false
    // when it goes off.
    void OnEvent(EventId id, EventInfo* info) {
        if (const auto* lesson = dynamic_cast<const EventInfo_I*>(info))
            (id == EventId::BattleLessonStarted ? started : done).push_back(static_cast<Lesson>(lesson->int1));
        if (const auto* alarm = dynamic_cast<const EventInfo_IB*>(info); alarm != nullptr && id == EventId::SACLOSLaunched)
            alarms.push_back(alarm->bool1);
    }
    // Asks for both, since a hidden pointer may still hang under its last anchor. Parents are
    // compared as objects and not by name.
    bool PointerAt(engine::GameObject* anchor) const {
        return pointer->arrowPointer->activeSelf() && pointer->arrowPointer->transform()->parent() == anchor->transform();
    }
    engine::Vector3 Look() const { return own->LookPoint()->localPosition(); }
    // Marks the vehicle as initialised and registers its network view by hand. The player's
    // vehicle and the duel's bot both go through this, since the duel respawns both.
    static kr_test::TestVehicle* Ready(kr_test::TestVehicle* vehicle) {
        vehicle->m_isInitialized = true;
        net::Network::RegisterView(vehicle->NetView());
        return vehicle;
    }
    // Frames until `done`, counted with the one that started the swing.
    template <class Done>
    int FramesUntil(Done done) {
        // Starting at 1 means that a condition met after three more frames gives 4. The limit of
        // 1000 ends a wait that would not finish, and the caller's comparison then fails instead
        // of the test hanging.
        int frames = 1;
        for (; !done() && frames < 1000; ++frames) Frames(1);
        return frames;
    }
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        // Reckons ten frames to a second, so 10 seconds are 100 frames. The condition is asked
        // before each frame and once more after the last, so one already met costs no time.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    static constexpr engine::Vector3 kLookStart{0.0f, 2.0f, -6.0f};
    kr_test::TestVehicle* own = nullptr;
    BattleTutorialArrowController* pointer = nullptr;
    BattleTutorialAircraftsVY* tutorial = nullptr;
    std::vector<Lesson> started;
    std::vector<Lesson> done;
    std::vector<bool> alarms;
};

TEST_F(BattleTutorialFighterTest, TheDuelMakesOneMissileEnoughAndPointsAtFireAfterTheLockOnWait) {
    kr_test::TestVehicle* bot = Ready(SpawnBot(905));
    bot->data->maxArmor = 150;
    tutorial->StartRoutine(tutorial->FireLesson());
    // The raised missile damage is the sign that the duel is staged: 300 is twice the bot's armour
    // of 150, so one hit is enough.
    ASSERT_TRUE(RunUntil([&] { return own->data->rocketAttack == 300; }, 10.0f)) << "the duel was not staged";
    EXPECT_EQ(own->data->attack, 0) << "the cannon is silent in the duel";
    EXPECT_FLOAT_EQ(own->data->speed, BattleTutorialAircraftsVY::kDuelSpeed);
    Frames(1);
    EXPECT_NEAR((bot->transform()->position() - own->transform()->position()).magnitude(), 400.0f, 0.5f)
        << "the player starts behind the bot";
    // No guided-missile record in the catalogue: the lock-on takes 4 s.
    For(BattleTutorialAircraftsVY::kDefaultCaptureTime - 0.2f);
    EXPECT_FALSE(pointer->arrowPointer->activeSelf());
    For(0.3f);
    EXPECT_TRUE(PointerAt(pointer->fireLessonWrapper.Get()));

    // A missile counts once fired, hit or not.
    BattleStatisticsManager::BattleStats()["Shoots_SACLOS"] = 1;
    Frames(1);
    EXPECT_FALSE(pointer->arrowPointer->activeSelf());
    For(3.2f);
    EXPECT_EQ(done, std::vector<Lesson>{Lesson::fire});
    // The lesson is reported first and the cannon's damage returns after it, so the attack is read
    // a second later.
    For(1.0f);
    EXPECT_EQ(own->data->attack, 30) << "the cannon comes back after the lesson";
}

TEST_F(BattleTutorialFighterTest, TheWarmTrapSwingsTheCameraOutAndBackInTwoHundredFramesEach) {
    // Both layouts run in the same scene without a reset, so the second pass also relies on the
    // first having put the camera back. Only the alarms are cleared between them.
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "keyboard");
        engine::Input::SetTouchSupported(touch);
        alarms.clear();
        tutorial->StartRoutine(tutorial->WarmTrapLesson());
        // The comparison is exact, so the swing has to land on its end value itself and not merely
        // close to it, and in the stated number of frames.
        EXPECT_EQ(FramesUntil([&] { return Look() == BattleTutorialAircraftsVY::kSwingEnd; }),
                  BattleTutorialAircraftsVY::kSwingFrames);
        // The message's pause, then the alarm and the pointer at the flare button of the layout.
        For(2.1f);
        EXPECT_EQ(alarms, std::vector<bool>{true});
        engine::GameObject* flare = touch ? pointer->warmTrapLessonWrapperTouchIface.Get()
                                          : pointer->warmTrapLessonWrapperPCIface.Get();
        EXPECT_TRUE(PointerAt(flare));
        // Used here as a bounded wait and not as an exact count: 100 frames are about ten seconds,
        // which leaves room for the flare's six.
        ASSERT_LT(FramesUntil([&] { return alarms.size() == 2; }), 100) << "the flare's six seconds";
        EXPECT_EQ(alarms, (std::vector<bool>{true, false}));
        EXPECT_FALSE(pointer->arrowPointer->activeSelf());
        EXPECT_EQ(FramesUntil([&] { return Look() == kLookStart; }), BattleTutorialAircraftsVY::kSwingFrames);
        EXPECT_TRUE(done.empty()) << "the warm trap reports nothing";
    }
}

TEST_F(BattleTutorialFighterTest, ASkipInTheWarmTrapHidesThePointerAndLeavesTheCameraAndAlarm) {
    tutorial->StartRoutine(tutorial->WarmTrapLesson());
    // Runs the whole swing out, and the 2.1 seconds after it cover the message's pause, so the
    // skip comes while the pointer is up and the alarm is on.
    Frames(BattleTutorialAircraftsVY::kSwingFrames);
    For(2.1f);
    ASSERT_TRUE(pointer->arrowPointer->activeSelf());
    tutorial->Skip(nullptr);
    Frames(1);
    EXPECT_FALSE(pointer->arrowPointer->activeSelf());
    // Longer than the flare's six seconds, so a lesson that had survived the skip would by now
    // have switched the alarm off and begun to swing the camera back.
    For(10.0f);
    EXPECT_EQ(Look(), BattleTutorialAircraftsVY::kSwingEnd);
    EXPECT_EQ(alarms, std::vector<bool>{true}) << "the alarm stays as it was last set";
}


// The flying keyboard parts on the keys' lessons up to the bonus: which lessons start and report,
// and which key pictures each shows (`spr` right of the text, `sprAlt` the second).
TEST_F(BattleTutorialFighterTest, TheFlyingKeyboardPartsTeachTheirKeys) {
    // One row for each flying variant. The two functions add the variant's lessons and its
    // keyboard part to a given object, so the loop below can treat all rows alike; they capture
    // nothing and therefore fit plain function pointers.
    struct Case {
        const char* name;
        tutorials::BattleTutorial* (*make)(engine::GameObject&);
        tutorials::BattleTutorial_PC_Part* (*part)(engine::GameObject&);
        std::vector<bool> moveKeys;  // spr, sprAlt shown in the move lesson
        std::vector<Lesson> started;
    };
    const std::vector<Lesson> upToTheBonus{Lesson::greetings, Lesson::move, Lesson::throttle, Lesson::pickUpBonus};
    const std::vector<Case> cases{
        {"flights", [](engine::GameObject& o) -> BattleTutorial* { return o.AddComponent<tutorials::BattleTutorialFlights>(); },
         [](engine::GameObject& o) -> tutorials::BattleTutorial_PC_Part* { return o.AddComponent<tutorials::BattleTutorialFlights_PC>(); },
         {true, true}, upToTheBonus},
        {"aircrafts",
         [](engine::GameObject& o) -> BattleTutorial* { return o.AddComponent<tutorials::BattleTutorialAircrafts>(); },
         [](engine::GameObject& o) -> tutorials::BattleTutorial_PC_Part* { return o.AddComponent<tutorials::BattleTutorialAircrafts_PC>(); },
         {true, false}, upToTheBonus},
        // The fighter's bonus lesson starts once a bonus lies on the map.
        {"fighter", [](engine::GameObject& o) -> BattleTutorial* { return o.AddComponent<BattleTutorialAircraftsVY>(); },
         [](engine::GameObject& o) -> tutorials::BattleTutorial_PC_Part* { return o.AddComponent<tutorials::BattleTutorialAircraftsVY_PC>(); },
         {true, false}, {Lesson::greetings, Lesson::move, Lesson::throttle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        done.clear();
        engine::GameObject* object = engine::GameObject::Create("BattleTutorial");
        // The goals are fields of BattleTutorialFlights, and the cast is not checked at run time.
        // It holds only as long as every row makes a class derived from that one; a row with
        // another kind of tutorial would need its own way to set the goals.
        auto* lessonsOf = static_cast<tutorials::BattleTutorialFlights*>(c.make(*object));
        lessonsOf->goalAngleMoveLesson = 90.0f;
        lessonsOf->goalDistanceMoveLesson = 10.0f;
        tutorials::BattleTutorial_PC_Part* keys = c.part(*object);
        keys->battleTutorial = lessonsOf;
        keys->spr = engine::GameObject::Create("sprKey")->AddComponent<ui::SlicedSprite>();
        keys->sprAlt = engine::GameObject::Create("sprKeyAlt")->AddComponent<ui::SlicedSprite>();
        // Both pictures start hidden, so one that is active later was switched on by the lessons.
        keys->spr->gameObject()->SetActive(false);
        keys->sprAlt->gameObject()->SetActive(false);
        // The keyboard part supplies the sequence, but the tutorial runs it, so it is also the
        // tutorial that has to stop it at the end.
        const engine::RoutineHandle run = lessonsOf->Launch(keys->Lessons());
        std::vector<bool> moveKeys;
        float yaw = 0.0f;
        // Ends once the greetings, the move and the throttle lessons are reported, or after 1200
        // frames, when the comparisons below show how far the lessons came.
        for (int frame = 0; frame < 1200 && done.size() < 3; ++frame) {
            if (BattleTutorial::CurrentBattleLesson() == Lesson::move && lessonsOf->TutorMessageVisible()) {
                // Taken once, on the first frame with the move lesson's message in; later frames
                // cannot overwrite it. If the message does not come, the list stays empty and
                // fails the comparison.
                if (moveKeys.empty()) moveKeys = {keys->spr->gameObject()->activeSelf(), keys->sprAlt->gameObject()->activeSelf()};
                // Turns 30 degrees a frame, so the goal of 90 is reached in a few frames once the
                // message is in.
                own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw += 30.0f, 0.0f));
            }
            if (BattleTutorial::CurrentBattleLesson() == Lesson::throttle) {
                // Half throttle, because flight at the minimum level is not counted; at 3 units a
                // frame, four frames pass the goal of 10.
                ThrottleLevel::SetValue(0.5f);
                own->transform()->SetPosition(own->transform()->position() + engine::Vector3{0.0f, 0.0f, 3.0f});
            }
            Frames(1);
        }
        // Time for the lesson after the throttle to start, or, for the fighter, to show that it
        // does not while no bonus is on the map. Nothing is picked up, so `done` stays at three.
        For(5.0f);
        EXPECT_EQ(moveKeys, c.moveKeys);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(done, (std::vector<Lesson>{Lesson::greetings, Lesson::move, Lesson::throttle}));
        // The sequence is stopped before its object goes, and a frame passes before the next row
        // creates another tutorial, so the rows do not report into each other's lists.
        lessonsOf->StopRoutine(run);
        engine::Object::Destroy(object);
        Frames(1);
    }
}

}  // namespace
