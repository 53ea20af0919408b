// The lesson battle's own rules without a battle: kill counting, the statistics table moving the
// panels, completion, the skip button's fades and the key pictures of the keyboard lessons.
#include "src/tutorials/battle/battle_tutorial.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/animation_clip.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/up_down_button.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/tutorials/battle/battle_tutorial_helicopters_pc.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/tutorials/battle/battle_tutorial_tanks_pc.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "tests/testing/engine_fixture.h"

namespace {

using tutorials::BattleTutorial;
using tutorials::BattleTutorialTanks;
using tutorials::BattleTutorialTanks_PC;
using tutorials::SkipLessonButton;

// Length in seconds of the panel's slide clip. Tests that wait for a message to hide add a margin
// to it, for example 0.5 + 0.1 = 0.6 seconds.
constexpr float kPanelSlide = 0.5f;

// The parts of a "BattleTutorial" a lesson touches, built in code: the panel with its label and
// slide, the skip button and the keyboard part with its two key pictures.
class BattleTutorialTest : public kr_test::EngineTest {
protected:
    // Builds the services first and then the lesson objects under a sleeping holder. A test can
    // still change goals or references before it calls Wake, which is when the components see
    // them.
    BattleTutorialTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        holder = engine::GameObject::Create("Holder");
        // Must precede the AddComponent calls below: on an active object the components could wake
        // before their references are filled in.
        holder->SetActive(false);
        root = engine::GameObject::Create("BattleTutorial");
        root->transform()->SetParent(holder->transform());

        // The label hangs directly under the panel, and PanelPosition depends on that, since it
        // finds the panel as the label's parent.
        engine::GameObject* panel = Child(root, "TutorPanel");
        auto* slide = panel->AddComponent<engine::Animation>();
        slide->AddClip(engine::AnimationClip::Create("emersion", kPanelSlide, engine::WrapMode::Once));
        engine::GameObject* label = Child(panel, "lblTutorMessage");
        auto* text = label->AddComponent<ui::TextMesh>();
        Child(label, "sprFrame")->AddComponent<ui::SlicedSprite>();
        stretcher = label->AddComponent<StretchImageByText>();
        // The starting extra width. The keyboard tests expect it as the remembered default after
        // waking, and expect the panel to return to it once the message hides.
        stretcher->addToTextLength = 40.0f;

        engine::GameObject* skip = Child(root, "SkipLesson");
        button = skip->AddComponent<SkipLessonButton>();
        engine::GameObject* btn = Child(skip, "btnSkipLesson");
        // The button starts hidden, so the fade test can take its becoming active as the sign that
        // the fade-in has begun.
        btn->SetActive(false);
        button->btnSkipLesson = btn->AddComponent<ui::UpDownButton>();
        button->sprButtonUp = Child(btn, "sprButtonUp")->AddComponent<ui::SlicedSprite>();
        button->lblSkipLesson = Child(btn, "lblSkipLesson")->AddComponent<ui::TextMesh>();

        tutorial = root->AddComponent<BattleTutorialTanks>();
        tutorial->emersion = slide;
        tutorial->lblTutorMessage = text;
        tutorial->skipLessonButton = button;
        keyboard = root->AddComponent<BattleTutorialTanks_PC>();
        // The lessons and their keyboard part refer to each other; the other half of the link is
        // set at the end of this block.
        keyboard->battleTutorial = tutorial;
        keyboard->imageStretcher = stretcher;
        auto* key = Child(label, "sprKey")->AddComponent<ui::SlicedSprite>();
        key->SetDimensions({60.0f, 40.0f});
        keyboard->spr = key;
        keyboard->sprAlt = Child(label, "sprKeyAlt")->AddComponent<ui::SlicedSprite>();
        tutorial->battleTutorial_PC_Part = keyboard;

        // The destructor repeats this list, so an event added here has to be added there too.
        for (const EventId id : {EventId::BattleLessonStarted, EventId::BattleLessonAccomplished,
                                 EventId::BattleTutorialSkipping}) {
            Dispatcher::Subscribe(id, {this, &BattleTutorialTest::OnLessonEvent}, Dispatcher::NORMAL_PRIORITY);
        }
    }
    ~BattleTutorialTest() override {
        // The subscriptions hold a pointer to this fixture. This body runs before the members and
        // the base fixture are destroyed, so no event can reach a dead object afterwards.
        for (const EventId id : {EventId::BattleLessonStarted, EventId::BattleLessonAccomplished,
                                 EventId::BattleTutorialSkipping}) {
            Dispatcher::Unsubscribe(id, {this, &BattleTutorialTest::OnLessonEvent});
        }
    }

    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    // Records events in the order they arrive. An event without an integer payload, or with none
    // at all, gets -1, which can't be mistaken for lesson 0, the greeting.
    void OnLessonEvent(EventId id, EventInfo* info) {
        const auto* lesson = dynamic_cast<const EventInfo_I*>(info);
        events.push_back({id, lesson != nullptr ? lesson->int1 : -1});
    }

    // Activating the holder wakes the whole tree at once, so every reference must be set by then.
    void Wake() { holder->SetActive(true); }
    engine::Vector3 PanelPosition() const { return tutorial->LblTutorMessage()->transform()->parent()->position(); }
    // The payload lives only for the duration of this call. Tests read the positions straight
    // afterwards, without running a frame, so the move has to happen inside the send.
    void StatTable(bool shown) {
        EventInfo_B visible(shown);
        Dispatcher::SendLocalEvent(EventId::OnStatTableChangeVisibility, &visible);
    }

    struct LessonEvent {
        EventId id;
        std::int32_t lesson;
        // Needed by both the search for an accomplished lesson and the direct comparison with the
        // first event.
        bool operator==(const LessonEvent&) const = default;
    };

    // Plain pointers to objects made through the engine; the fixture doesn't delete them.
    engine::GameObject* holder = nullptr;
    engine::GameObject* root = nullptr;
    BattleTutorialTanks* tutorial = nullptr;
    BattleTutorialTanks_PC* keyboard = nullptr;
    SkipLessonButton* button = nullptr;
    StretchImageByText* stretcher = nullptr;
    std::vector<LessonEvent> events;
};

// First checks how the title changes the goal stored in the template, then counts kills up to it.
// Ugrastan and Lokmara give 2 whether the template says 3 or 5, while Zundrak keeps the template's
// 3.
TEST_F(BattleTutorialTest, EveryKillCountsTowardsTheTitlesGoal) {
    struct Case {
        Game title;
        std::int32_t templateGoal;
        std::int32_t goal;
    };
    for (const Case& c : {Case{Game::Ugrastan, 3, 2}, Case{Game::Lokmara, 5, 2}, Case{Game::Zundrak, 3, 3}}) {
        GameTitles::SetCurrentGame(c.title);
        tutorial->goalBotKills = c.templateGoal;
        EXPECT_EQ(tutorial->GoalBotKills(), c.goal) << EnumNames::Name(c.title);
    }
    // The last case above left goalBotKills at 3, and under this title that value is the goal,
    // which is why the loop below sends three kills.
    GameTitles::SetCurrentGame(Game::Zundrak);
    Wake();
    // Any vehicle's destruction counts, the player's own included.
    EventInfo_III killed(7, 1, 0);
    // The check comes before each send, so it sees 0, 1 and 2 kills and must be false each time;
    // the third send then completes the goal. The same payload is sent every time, so repeats of
    // one victim add up too.
    for (std::int32_t kill = 1; kill <= 3; ++kill) {
        EXPECT_FALSE(tutorial->AllBotsDead()) << "before kill " << kill;
        Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    }
    EXPECT_TRUE(tutorial->AllBotsDead());
    EXPECT_EQ(tutorial->BotKills(), 3);
}

TEST_F(BattleTutorialTest, TheStatTableMovesThePanelsAwayOncePerChange) {
    Wake();
    // Start positions are taken after waking, and all later checks are relative to them, so the
    // test doesn't depend on where the panels are placed.
    const engine::Vector3 panel = PanelPosition();
    const engine::Vector3 skip = button->transform()->position();
    StatTable(true);
    EXPECT_FLOAT_EQ(PanelPosition().y, panel.y + BattleTutorial::kHideDistance);
    EXPECT_FLOAT_EQ(button->transform()->position().y, skip.y + BattleTutorial::kHideDistance);
    // A second notice of the same state leaves them where they are, so one hiding brings them back.
    StatTable(true);
    StatTable(false);
    EXPECT_FLOAT_EQ(PanelPosition().y, panel.y);
    EXPECT_FLOAT_EQ(button->transform()->position().y, skip.y);
    // Hiding a table that is already hidden must not shift the panels below their start. Over the
    // calls shown, shown, hidden, hidden, the offset is one kHideDistance, one, zero and zero.
    StatTable(false);
    EXPECT_FLOAT_EQ(PanelPosition().y, panel.y);
}

TEST_F(BattleTutorialTest, LeavingTheBattleMarksTheTutorialDone) {
    Wake();
    // The flag and the counter are both reset first, so the values checked below can only come
    // from the exit event.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    BattleStatisticsManager::BattleStats()["ProperEndBattle"] = 0;
    Dispatcher::SendLocalEvent(EventId::OnExitToHangar);
    EXPECT_TRUE(BattleTutorial::IsCompleted());
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["ProperEndBattle"], 1);
}

TEST_F(BattleTutorialTest, TheLessonsStartWithTheInterfaceAndClearTheProgress) {
    // Starts out as done, so that the check after the interface event can see the flag being
    // cleared.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    Wake();
    EXPECT_EQ(BattleTutorial::Instance(), tutorial);
    EXPECT_TRUE(events.empty()) << "no lesson before the battle interface is up";
    Dispatcher::SendLocalEvent(EventId::BattleGUIIntialized);
    EXPECT_FALSE(BattleTutorial::IsCompleted());
    // The flag is cleared within the event itself, but the first lesson is looked for only after a
    // frame has run.
    Frames(1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), (LessonEvent{EventId::BattleLessonStarted, 0}));
    // The greeting shows after the pause, is reported after four seconds and slides out.
    For(1.7f);
    EXPECT_FALSE(tutorial->TutorMessageVisible());
    // The two waits bracket the pause: the message is still hidden at 1.7 seconds and visible at
    // 2.1, so the pause may end anywhere between.
    For(0.4f);
    EXPECT_TRUE(tutorial->TutorMessageVisible());
    // Brings the total to about 6.2 seconds, enough for the pause and the four seconds of display.
    For(4.1f);
    EXPECT_NE(std::ranges::find(events, LessonEvent{EventId::BattleLessonAccomplished, 0}), events.end());
    EXPECT_FALSE(tutorial->TutorMessageVisible());
    // Without a vehicle the move lesson hides its message and the tutorial goes on.
    For(kPanelSlide + 1.0f);
    EXPECT_EQ(BattleTutorial::CurrentBattleLesson(), BattleTutorial::BattleLessons::move);
}

// Sets the lessons by hand and doesn't send the interface event, so the test alone decides when
// each lesson begins. It then follows the button through delay, fade-in, skip and fade-out.
TEST_F(BattleTutorialTest, TheSkipButtonFadesInAfterTheMoveLessonStartsAndOutAfterASkip) {
    Wake();
    engine::GameObject* btn = button->btnSkipLesson->gameObject();
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::greetings);
    // Longer than the delay measured below, so a timer wrongly started by the greeting would
    // already have shown the button.
    For(20.0f);
    EXPECT_FALSE(btn->activeSelf()) << "the greetings do not start the timer";
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::move);
    For(14.9f);
    EXPECT_FALSE(btn->activeSelf());
    // A later lesson does not stop the fade-in already under way.
    BattleTutorial::SetCurrentBattleLesson(BattleTutorial::BattleLessons::turret);
    // Now 15.1 seconds after the move lesson began. With the check at 14.9 this pins the delay to
    // about 15 seconds.
    For(0.2f);
    EXPECT_TRUE(btn->activeSelf());
    For(3.0f);
    // Three seconds on, the fade is nearly but not fully done. The value is kept because the label
    // must match it and the skip must leave it unchanged at first.
    const float shown = button->sprButtonUp->color().a;
    EXPECT_LT(shown, 1.0f);
    EXPECT_GT(shown, 0.8f);
    EXPECT_FLOAT_EQ(button->lblSkipLesson->color().a, shown);

    Dispatcher::SendLocalEvent(EventId::BattleTutorialSkipping);
    For(0.3f);
    EXPECT_FLOAT_EQ(button->sprButtonUp->color().a, shown) << "the fade-out waits a third of a second";
    // By 1.3 seconds after the skip the button must be inactive, not merely transparent.
    For(1.0f);
    EXPECT_FALSE(btn->activeSelf());
}

TEST_F(BattleTutorialTest, KeyPicturesWidenThePanelUntilTheMessageHides) {
    Wake();
    // One frame has to pass before the default width is read; the later return to 40 relies on
    // that remembered value.
    Frames(1);
    ASSERT_FLOAT_EQ(keyboard->DefaultAddToTextLength(), 40.0f);
    tutorial->lblTutorMessage->SetText("Drive with the arrows");
    keyboard->SetBtnsSprite(keyboard->spr.Get(), "arrowBtns");
    // Measured after the picture is set, so the expected width follows the picture now in place.
    const float half = keyboard->spr->GetBounds().extents.x;
    ASSERT_GT(half, 0.0f);
    // One picture adds half its width plus half the padding. With a half width of 30 and a padding
    // of 10 the step would be 35, taking the panel from 40 to 75 and, with the second picture, to
    // 110.
    const float step = half + keyboard->sprXPadding * 0.5f;
    EXPECT_FLOAT_EQ(stretcher->addToTextLength, 40.0f + step);
    // The second picture grows the panel again, and the main one stays right of the text.
    keyboard->SetBtnsSprite(keyboard->sprAlt.Get(), "wasdBtns");
    EXPECT_FLOAT_EQ(stretcher->addToTextLength, 40.0f + 2.0f * step);
    EXPECT_TRUE(keyboard->sprAlt->gameObject()->activeSelf());
    EXPECT_GE(keyboard->spr->transform()->localPosition().x, half + keyboard->sprXPadding);

    // Hiding is a routine that runs over several frames, so it has to be started and given longer
    // than the slide before the width and both pictures are checked.
    tutorial->StartRoutine(keyboard->HideTutorMessage());
    For(kPanelSlide + 0.1f);
    EXPECT_FLOAT_EQ(stretcher->addToTextLength, 40.0f);
    EXPECT_FALSE(keyboard->spr->gameObject()->activeSelf());
    EXPECT_FALSE(keyboard->sprAlt->gameObject()->activeSelf());
}

// The position is asked of the class, so the lessons stay asleep and only the current title
// matters. Sideways it is always 0; height and distance vary, as with 3 and 9 for Ugrastan against
// 2.85 and 10 for Corvell.
TEST_F(BattleTutorialTest, TheArrowStandsInFrontOfTheCameraByTitle) {
    struct Case {
        Game title;
        engine::Vector3 position;
    };
    for (const Case& c : {Case{Game::Ugrastan, {0.0f, 3.0f, 9.0f}}, Case{Game::Quibbit, {0.0f, 2.75f, 9.0f}},
                          Case{Game::Corvell, {0.0f, 2.85f, 10.0f}}, Case{Game::Yorvath, {0.0f, 3.0f, 9.0f}},
                          Case{Game::Gorvint, {0.0f, 2.85f, 10.0f}}, Case{Game::Zundrak, {0.0f, 3.5f, 9.0f}}}) {
        GameTitles::SetCurrentGame(c.title);
        EXPECT_EQ(BattleTutorial::ArrowPosition(), c.position) << EnumNames::Name(c.title);
    }
}


// The helicopter keyboard tutorial keeps its own key picture on its own label.
TEST_F(BattleTutorialTest, TheHelicopterKeyPictureWidensItsPanelUntilTheMessageHides) {
    // Added under the sleeping root and wired to the fixture's label, slide, stretcher and key
    // picture before Wake, so it wakes fully connected.
    auto* helicopter = Child(root, "Helicopter")->AddComponent<tutorials::BattleTutorialHelicopters_PC>();
    helicopter->lblTutorMessage = tutorial->lblTutorMessage;
    helicopter->emersion = tutorial->emersion;
    helicopter->imageStretcher = stretcher;
    helicopter->spr = keyboard->spr;
    Wake();
    Frames(1);
    ASSERT_FLOAT_EQ(helicopter->DefaultAddToTextLength(), 40.0f);
    tutorial->lblTutorMessage->SetText("Climb with W and S");
    helicopter->SetBtnsSprite("wasdBtns");
    const float half = helicopter->spr->GetBounds().extents.x;
    // The same sum as for one picture in the tank lessons: the default 40, half the picture's
    // width and half the padding.
    EXPECT_FLOAT_EQ(stretcher->addToTextLength, 40.0f + half + helicopter->sprXPadding * 0.5f);
    EXPECT_TRUE(helicopter->spr->gameObject()->activeSelf());

    // The routine runs on the helicopter component itself, not on the tank lessons that share its
    // label.
    helicopter->StartRoutine(helicopter->HideTutorMessage());
    For(kPanelSlide + 0.1f);
    EXPECT_FALSE(helicopter->TutorMessageVisible());
    // The default must be restored exactly, otherwise the width of one key picture would carry
    // over into the next message.
    EXPECT_FLOAT_EQ(stretcher->addToTextLength, 40.0f);
    EXPECT_FALSE(helicopter->spr->gameObject()->activeSelf());
}

}  // namespace
