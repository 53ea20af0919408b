// A brand-new player's lesson battle on the title's map, opened from its bundles, in driven time:
// the "tutorials" bundle's "BattleTutorial" comes under the battle interface, and a student plays
// the lessons on the keyboard keys (drive, turn the turret, drive to the arrow's target, fire) on
// both the touch and the keyboard branch, until the tutorial ends the battle.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/shell_type.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/input.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/tutorials/battle/battle_tutorial.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/tutorials/battle/battle_tutorial_pc_part.h"
#include "src/tutorials/battle/battle_tutorial_tanks_pc.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/tutorials/battle/lesson_vehicle.h"

namespace {

using kr_test::BattleScene;
using tutorials::BattleTutorial;
using Lesson = BattleTutorial::BattleLessons;
using engine::KeyCode;

// Degrees to either side of straight ahead within which the student drives on without turning. A
// target at 5 degrees gets W alone; with no such band the smallest error would call for a turn
// key, and A and D would alternate around the line.
constexpr float kTurnDeadZone = 8.0f;
// The whole lesson battle takes some minutes of driven time at the options' damage.
constexpr float kLongestTutorial = 900.0f;

// The player's part, on the keys a player presses.
class Student {
public:
    // Releases whatever is still held, because the injected key state belongs to the process-wide
    // input and would reach the next test.
    ~Student() { Press({}); }

    // Runs inside the tests' RunUntil conditions, so each poll first updates the keys and then
    // asks about the battle. It works out the full set of keys wanted now and leaves it to Press
    // to send the changes. A lesson without a case, such as the greetings, wants no keys, which
    // releases those of the lesson before.
    void Play() {
        VehicleController* own = BattleState::MyVehicle();
        // With no lessons yet, or while the student's vehicle is missing or unavailable, all keys
        // are let go. Returning without that would leave the last keys down until the vehicle is
        // back.
        if (BattleTutorial::Instance() == nullptr || own == nullptr || !own->IsAvailable()) {
            Press({});
            return;
        }
        std::set<KeyCode> keys;
        switch (BattleTutorial::CurrentBattleLesson()) {
            case Lesson::move: keys = {KeyCode::W}; break;
            case Lesson::turret: keys = {KeyCode::E}; break;
            case Lesson::pickUpBonus:
                // While no bonus lies on the map the set stays empty, so the vehicle waits instead
                // of driving somewhere.
                if (const engine::Transform* bonus = NearestBonus(*own)) keys = Towards(*own, bonus->position());
                break;
            case Lesson::fire: keys = {}; break;
            case Lesson::killEnemies:
                if (const VehicleController* enemy = NearestBot(*own)) keys = Towards(*own, enemy->transform()->position());
                break;
            default: break;
        }
        // Compared with the lesson of the previous call, so the C tap goes out once on entering
        // the kill lesson and not on each poll.
        const Lesson lesson = BattleTutorial::CurrentBattleLesson();
        // The gun back over the hull, which the student steers at the enemy.
        if (lesson != m_lesson && lesson == Lesson::killEnemies) engine::Input::InjectKeyTap(KeyCode::C);
        m_lesson = lesson;
        // Space is wanted on every second call: the counter's 1 leaves it out, 2 puts it in, 3
        // leaves it out. Press thus sends a new press and a new release each time instead of one
        // long hold. The counter moves only in these two lessons, as the && stops before it in the
        // others. In the kill lesson Space joins the driving keys.
        if ((lesson == Lesson::fire || lesson == Lesson::killEnemies) && (++m_frame % 2) == 0) keys.insert(KeyCode::Space);
        Press(keys);
    }

private:
    // Turns the direction to the target into the vehicle's own axes, x to the right and z ahead,
    // and leaves the height out. The angle is 0 straight ahead and positive to the right: a target
    // 10 to the right and 10 ahead gives 45 degrees, hence W and D. W is held at any angle, so a
    // target behind is reached by driving round in an arc.
    static std::set<KeyCode> Towards(const VehicleController& own, engine::Vector3 target) {
        const engine::Vector3 local = own.transform()->InverseTransformDirection(target - own.transform()->position());
        const float angle = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg;
        std::set<KeyCode> keys{KeyCode::W};
        if (angle > kTurnDeadZone) keys.insert(KeyCode::D);
        if (angle < -kTurnDeadZone) keys.insert(KeyCode::A);
        return keys;
    }

    // Ranks by squared distance, which gives the same order as the distance without a root. Null
    // means that there is no dispatcher or nothing to pick up, and the caller must check for it.
    static const engine::Transform* NearestBonus(const VehicleController& own) {
        const BonusDispatcher* bonuses = BonusDispatcher::Instance();
        if (bonuses == nullptr) return nullptr;
        const engine::Transform* nearest = nullptr;
        float best = 1e30f;
        for (BonusItem* item : bonuses->BonusItems()) {
            // The list may hold null entries, and items that are not map bonuses are no goal for
            // the lesson.
            if (item == nullptr || !item->IsMapBonus()) continue;
            const float distance = (item->transform()->position() - own.transform()->position()).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = item->transform();
            }
        }
        return nearest;
    }

    // Same search over the bots, passing over those that are not available at the moment; null
    // when none is left, and then the student stands still.
    static const VehicleController* NearestBot(const VehicleController& own) {
        const VehicleController* nearest = nullptr;
        float best = 1e30f;
        for (VehicleController* bot : BattleScene::Bots()) {
            if (!bot->IsAvailable()) continue;
            const float distance = (bot->transform()->position() - own.transform()->position()).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = bot;
            }
        }
        return nearest;
    }

    // Sends only the difference between the held and the wanted keys, releases first. Going from
    // {W, D} to {W, A} lets D up and puts A down, while W stays down with no new press. An empty
    // set releases everything.
    void Press(const std::set<KeyCode>& keys) {
        for (const KeyCode key : m_held) {
            if (!keys.contains(key)) engine::Input::InjectKey(key, false);
        }
        for (const KeyCode key : keys) {
            if (!m_held.contains(key)) engine::Input::InjectKey(key, true);
        }
        m_held = keys;
    }

    // The keys this student has put down. Press works from this set alone, so a key injected past
    // it must also be released past it.
    std::set<KeyCode> m_held;
    int m_frame = 0;
    Lesson m_lesson = Lesson::greetings;
};

// The parameter chooses the branch: true for touch, false for the keyboard. The fixture prepares a
// new player's battle without opening it, so a test can still change the data first, and records
// the lesson and battle events in the lists which the tests compare.
class BattleTutorialBattleTest : public kr_test::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    BattleTutorialBattleTest() : BattleTutorialBattleTest(1, false) {}
    // The body runs before a test's Open, so the unfinished tutorial, the tutorial vehicle and the
    // touch setting are in place when the scene starts. With `pilot` false the student has to
    // play; the derived fixtures pass true and leave the student idle.
    BattleTutorialBattleTest(std::int32_t seed, bool pilot)
        : scene(dataDir.Path() / "arizona", {.seed = seed, .bots = 3, .pilot = pilot, .scene = "scnb_ug_arizona"}) {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
        kr_test::TakeTutorialVehicle();
        engine::Input::SetTouchSupported(GetParam());
        // The run's input player may have been set up while another test's title was current.
        Kroval::Input::UpdateMapsStatus();
        for (const EventId id : kWatched) Dispatcher::Subscribe(id, {this, &BattleTutorialBattleTest::OnEvent}, 3);
    }
    // The subscriptions hold a pointer to this fixture, so they must go before it does, or a later
    // event would call into a destroyed object.
    ~BattleTutorialBattleTest() override {
        for (const EventId id : kWatched) Dispatcher::Unsubscribe(id, {this, &BattleTutorialBattleTest::OnEvent});
    }

    // A kill is counted before the payload is looked at, since the count needs nothing from it and
    // whoever was killed counts. The other events are read through their int payload, and one that
    // comes with a different payload is dropped.
    void OnEvent(EventId id, EventInfo* info) {
        if (id == EventId::TankKilled) ++kills;
        const auto* value = dynamic_cast<const EventInfo_I*>(info);
        if (value == nullptr) return;
        if (id == EventId::BattleLessonStarted) started.push_back(static_cast<Lesson>(value->int1));
        if (id == EventId::BattleLessonAccomplished) accomplished.push_back(static_cast<Lesson>(value->int1));
        if (id == EventId::BattleEnd) endCause = value->int1;
    }

    // The cause starts at -1, which stands for a battle still going on; a reported cause of 0 or
    // more counts as the end.
    bool Ended() const { return endCause >= 0; }
    // The warnings and errors of the run, for a failure's message.
    std::string Problems() const {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level != engine::LogLevel::Log) lines += "\n" + entry.text;
        }
        return lines;
    }

    // One list for subscribing and unsubscribing, so that the two cannot drift apart.
    static constexpr EventId kWatched[] = {EventId::BattleLessonStarted, EventId::BattleLessonAccomplished,
                                           EventId::BattleEnd, EventId::TankKilled};
    int kills = 0;
    BattleScene scene;
    Student student;
    std::vector<Lesson> started;
    std::vector<Lesson> accomplished;
    std::int32_t endCause = -1;
};

TEST_P(BattleTutorialBattleTest, ANewPlayersLessonsRunInOrderAndEndTheBattle) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleTutorial::Instance() != nullptr; }, 10.0f))
        << "no lessons came from the tutorials bundle";
    EXPECT_EQ(BattleTutorial::Instance()->gameObject()->name(), "BattleTutorial");
    EXPECT_NE(engine::GameObject::Find("TutorialsController"), nullptr);
    // The condition does the playing as well: the student acts first, then the end of the battle
    // is looked for.
    ASSERT_TRUE(scene.RunUntil(
        [this] {
            student.Play();
            return Ended();
        },
        kLongestTutorial))
        << "the lesson battle did not end; lessons started: " << started.size() << ", done: " << accomplished.size();

    const std::vector<Lesson> lessons{Lesson::greetings,   Lesson::move, Lesson::turret,
                                      Lesson::pickUpBonus, Lesson::fire, Lesson::killEnemies};
    // Comparing the whole lists checks order and number at once: a lesson skipped, repeated or out
    // of turn fails here.
    EXPECT_EQ(started, lessons);
    EXPECT_EQ(accomplished, lessons) << "the reminder reports nothing";
    EXPECT_EQ(endCause, static_cast<std::int32_t>(BattleController::EndBattleCause::FinishedTutorial));
    EXPECT_TRUE(BattleTutorial::IsCompleted());
    EXPECT_EQ(BattleTutorial::CurrentBattleLesson(), Lesson::killEnemies) << "the last lesson stays current";
    EXPECT_GE(kills, 2) << "Ugrastan's kill lesson takes two";
}

TEST_P(BattleTutorialBattleTest, ASkipEndsTheBattleAndStopsTheLessonUnderWay) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil(
        [this] {
            student.Play();
            // The null check stands before the message is asked for, since the instance may be
            // gone or not yet there. Waiting for the visible message matters because the skip
            // takes another course without one, as the next test shows.
            return BattleTutorial::CurrentBattleLesson() == Lesson::turret && BattleTutorial::Instance() != nullptr &&
                   BattleTutorial::Instance()->TutorMessageVisible();
        },
        120.0f))
        << "lessons started: " << started.size() << ", done: " << accomplished.size() << Problems();
    BattleTutorial::Instance()->Skip(nullptr);
    // The message slides out first.
    EXPECT_FALSE(Ended());
    ASSERT_TRUE(scene.RunUntil([this] { return Ended(); }, 2.0f));
    EXPECT_EQ(endCause, static_cast<std::int32_t>(BattleController::EndBattleCause::FinishedTutorial));
    // Turning the turret now reports nothing.
    scene.Run(5.0f, [] { engine::Input::InjectKey(KeyCode::E, true); });
    // E was injected directly and not through the student, so it is released by hand here.
    engine::Input::InjectKey(KeyCode::E, false);
    // The turret lesson was under way at the skip and five seconds of turning have not added it,
    // which shows that its check no longer runs.
    EXPECT_EQ(accomplished, (std::vector<Lesson>{Lesson::greetings, Lesson::move}));
    EXPECT_FALSE(BattleTutorial::IsCompleted()) << "a skip leaves the marking to the exit";
}

TEST_P(BattleTutorialBattleTest, ASkipWithoutAMessageEndsTheBattleAtOnce) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleTutorial::Instance() != nullptr; }, 10.0f));
    // Pins down the case under test: the lessons exist but their first message has not come in. No
    // time is driven between the skip and the check below, so the end must be reported from within
    // Skip itself.
    ASSERT_FALSE(BattleTutorial::Instance()->TutorMessageVisible());
    BattleTutorial::Instance()->Skip(nullptr);
    EXPECT_TRUE(Ended());
}

// A "BattleTutorial" without its lessons is told once, and the battle goes on untaught.
TEST_P(BattleTutorialBattleTest, ALessonTemplateWithoutItsLessonsIsLoggedAndTeachesNothing) {
    // The bundle has to be rewritten before Open, which reads it. The file lies under the test's
    // own data folder, so the change stays with this test.
    const auto bundle = dataDir.Path() / "arizona/assets" / Utility::GetPlatformName() / "ugrastan/tutorials";
    std::ifstream in(bundle);
    auto packed = nlohmann::ordered_json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // Closed before the same path is opened for writing below.
    in.close();
    for (auto& asset : packed["assets"]) {
        // The replacement keeps the object's name but gives it no components, so the template is
        // found and yet has no lessons to offer.
        if (asset["name"] == "BattleTutorial") asset["text"] = R"({"objects": [{"name": "BattleTutorial"}]})";
    }
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete when the scene opens it.
    std::ofstream(bundle) << packed.dump();

    ASSERT_EQ(scene.Open(), "");
    const char* told = "BattleController: the template BattleTutorial carries no lessons";
    EXPECT_TRUE(scene.RunUntil([&] { return log.Contains(engine::LogLevel::Error, told); }, 10.0f)) << Problems();
    // Two more seconds after the error, so that lessons or an end that came late would still be
    // caught.
    scene.Run(2.0f);
    EXPECT_EQ(BattleTutorial::Instance(), nullptr);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Ended());
}

// The client's battle pilot plays the lesson battle by the touch controls, as the new player's run
// does. On this seed it used to circle the pick-up lesson's bonus for ever: at full speed around it
// from afar, and near it turning between the bonus and its path's next corner.
class PilotedLessonBattleTest : public BattleTutorialBattleTest {
protected:
    PilotedLessonBattleTest() : BattleTutorialBattleTest(1, true) {}
};

// Two waits in a row, so the minute runs from the start of the pick-up lesson and not from the
// opening of the battle. `start` serves the failure message only.
TEST_P(PilotedLessonBattleTest, ThePilotTakesTheLessonsBonusWithinAMinute) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([this] { return std::ranges::count(started, Lesson::pickUpBonus) > 0; }, 120.0f)) << Problems();
    const float start = engine::Time::time();
    EXPECT_TRUE(scene.RunUntil([this] { return std::ranges::count(accomplished, Lesson::pickUpBonus) > 0; }, 60.0f))
        << "no bonus taken in " << engine::Time::time() - start << " s";
}

// Tests written on the base fixture are not repeated here: GoogleTest instantiates a suite with
// the tests declared under that suite's own name.
INSTANTIATE_TEST_SUITE_P(Touch, PilotedLessonBattleTest, ::testing::Values(true));

// Without a touch screen the pilot plays by the keys, and the lessons are the keyboard part's, each
// with its key picture beside the message.
class KeyboardPilotedLessonBattleTest : public PilotedLessonBattleTest {};

TEST_P(KeyboardPilotedLessonBattleTest, ThePilotPlaysTheKeyboardLessonsToTheEnd) {
    ASSERT_EQ(scene.Open(), "");
    std::set<std::string> pictures;
    // The pilot plays, so this condition just watches and collects the pictures on the way. A set
    // is enough, since the same picture is seen over many frames.
    ASSERT_TRUE(scene.RunUntil(
        [&] {
            const BattleTutorial* tutorial = BattleTutorial::Instance();
            if (tutorial != nullptr && tutorial->battleTutorial_PC_Part) {
                for (const auto* sprite : {tutorial->battleTutorial_PC_Part->spr.Get(), tutorial->battleTutorial_PC_Part->sprAlt.Get()}) {
                    // Activity is asked of the whole hierarchy, so a picture under a hidden parent
                    // is not counted as shown.
                    if (sprite != nullptr && sprite->gameObject()->activeInHierarchy() && sprite->CurrentSprite() != nullptr)
                        pictures.insert(sprite->CurrentSprite()->name);
                }
            }
            return Ended();
        },
        kLongestTutorial))
        << "lessons done: " << accomplished.size() << Problems();
    EXPECT_EQ(accomplished, (std::vector<Lesson>{Lesson::greetings, Lesson::move, Lesson::turret, Lesson::pickUpBonus,
                                                 Lesson::fire, Lesson::killEnemies}));
    EXPECT_EQ(endCause, static_cast<std::int32_t>(BattleController::EndBattleCause::FinishedTutorial));
    EXPECT_EQ(pictures, (std::set<std::string>{"arrowBtns", "wasdBtns", "qeBtns", "zxBtns", "spaceBtn"}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Sprite: no frame")) << Problems();
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardPilotedLessonBattleTest, ::testing::Values(false));

// On a touch screen the lessons hide the interface's controls and show each when it is taught, and
// the turret lesson ends by the swipe it shows, on the interface's aiming joystick.
class TouchLessonBattleTest : public BattleTutorialBattleTest {
protected:
    // Both helpers go through the battle interface's instance, so they may be called only once the
    // battle has brought it up; the tests wait for the first lesson before using them.
    static engine::GameObject* Ring() { return BattleGUI::Instance()->joystickManager->Stick(0)->boundingSprite->gameObject(); }
    static engine::GameObject* FireButton() {
        return BattleGUI::Instance()->FireButtons().at(ShellType::Usual)->gameObject();
    }
    // Reads the recorded events, so it stays true after the lesson has passed, unlike a look at
    // the current lesson.
    bool Started(Lesson lesson) const { return std::ranges::count(started, lesson) > 0; }
};

TEST_P(TouchLessonBattleTest, TheControlsShowLessonByLessonAndASwipeTurnsTheTurret) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([this] { return Started(Lesson::greetings); }, 20.0f)) << Problems();
    EXPECT_FALSE(Ring()->activeSelf()) << "every control hidden at the start";
    EXPECT_FALSE(FireButton()->activeSelf());
    ASSERT_TRUE(scene.RunUntil(
        [this] {
            student.Play();
            return BattleTutorial::CurrentBattleLesson() == Lesson::turret && BattleTutorial::Instance()->TutorMessageVisible();
        },
        120.0f))
        << Problems();
    EXPECT_TRUE(Ring()->activeSelf()) << "the movement lesson showed the stick";
    EXPECT_FALSE(FireButton()->activeSelf()) << "the fire button waits for its lesson";

    const engine::Vector2 from(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    engine::Input::InjectTouchBegin(7, from);
    // Lets the input see the finger down before it moves; 7 identifies the same finger through
    // begin, move and end.
    scene.Run(0.1f);
    // A swipe of 0.3 of the screen's width to the right: on a screen 1000 wide, from 500 to 800.
    // The finger then stays down until the wait for the lesson is over.
    engine::Input::InjectTouchMove(7, {from.x + engine::Screen::width() * 0.3f, from.y});
    EXPECT_TRUE(scene.RunUntil([this] { return std::ranges::count(accomplished, Lesson::turret) > 0; }, 30.0f))
        << "the swipe did not turn the turret" << Problems();
    engine::Input::InjectTouchEnd(7);
    // The student takes over again and drives through the pick-up lesson, stopping as soon as the
    // fire lesson is reported as started. That is earlier than its message, so the button can be
    // seen hidden first and shown afterwards.
    ASSERT_TRUE(scene.RunUntil(
        [this] {
            student.Play();
            return Started(Lesson::fire);
        },
        240.0f))
        << Problems();
    EXPECT_FALSE(FireButton()->activeSelf()) << "until the lesson's message is in";
    EXPECT_TRUE(scene.RunUntil([] { return FireButton()->activeSelf(); }, 20.0f)) << "the fire lesson showed the fire button";
}

INSTANTIATE_TEST_SUITE_P(Touch, TouchLessonBattleTest, ::testing::Values(true));

// Bool() runs each test of the base fixture on both branches, and the generator puts the branch's
// name in place of an index in the test's name.
INSTANTIATE_TEST_SUITE_P(Branches, BattleTutorialBattleTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Keyboard"; });

}  // namespace
