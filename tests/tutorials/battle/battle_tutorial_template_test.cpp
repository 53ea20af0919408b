// Each title's "BattleTutorial" in the "tutorials" bundle carries its lessons with the parts they
// drive, and goals a player meets in about a minute: Ugrastan the tank lessons for touch and
// keyboard, Yorvath the aircraft's, Corvell the spaceships' and Vyndral the fighter's with their
// keyboard parts (the fighter's with its pointer), Gorvint the keyboard helicopter tutorial.
// Built under an inactive holder, so the table reads what the content stores before anything
// wakes.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/up_down_button.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_pc.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy.h"
#include "src/tutorials/battle/battle_tutorial_aircrafts_vy_pc.h"
#include "src/tutorials/battle/battle_tutorial_arrow_controller.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"
#include "src/tutorials/battle/battle_tutorial_flights_pc.h"
#include "src/tutorials/battle/battle_tutorial_helicopters_pc.h"
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/tutorials/battle/battle_tutorial_tanks_pc.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/swipe_lesson_animation.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// What every lesson variant needs of its template; `maxMove` bounds the drive or flight.
std::string Common(const tutorials::BattleTutorial& lessons, float maxMove) {
    // The checks run in order and the first failure is returned as text, while an empty string
    // means the lessons pass. Callers test their own fields first and finish with this call, so a
    // missing part is reported before an odd goal.
    if (!lessons.emersion || !lessons.lblTutorMessage || !lessons.arrow) return "no panel slide, label or arrow";
    if (!lessons.skipLessonButton) return "no skip button";
    if (lessons.anchors.empty()) return "no anchors";
    // Zero is refused and the bound itself is accepted: with the tank bound of 60, a goal of 60
    // passes while 0 and 60.5 fail.
    if (lessons.goalDistanceMoveLesson <= 0.0f || lessons.goalDistanceMoveLesson > maxMove) return "an odd move goal";
    // Accepts 1 to 5 shots.
    if (lessons.goalShoots <= 0 || lessons.goalShoots > 5) return "an odd fire goal";
    return "";
}

// The cast is unchecked, so this function belongs only beside the "BattleTutorialTanks" name in
// the table below; under another component's name it would read the wrong type.
std::string Lessons(engine::Component& c) {
    const auto& lessons = static_cast<tutorials::BattleTutorialTanks&>(c);
    if (!lessons.battleTutorial_PC_Part || !lessons.swipeLessonAnimation) return "no keyboard part or swipe hint";
    return Common(lessons, 60.0f);
}

// The flight family's lessons of class L with their keyboard part of class P.
template <class L, class P>
std::string FlightLessons(engine::Component& c) {
    const auto& lessons = static_cast<L&>(c);
    // The keyboard part is held through a base type, so the dynamic cast covers two failures at
    // once: an empty reference and a part of another class both give null.
    if (!dynamic_cast<P*>(lessons.battleTutorial_PC_Part.Get())) return "no keyboard part";
    // Accepts turns above 0 and up to half a circle, 180 included.
    if (lessons.goalAngleMoveLesson <= 0.0f || lessons.goalAngleMoveLesson > 180.0f) return "an odd turn goal";
    // A few seconds of flight.
    return Common(lessons, 600.0f);
}

// The helicopter adds a height goal, above 0 and at most 30, and allows a move goal up to 100. It
// asks for no separate keyboard part, unlike the tank and flight checks.
std::string HelicopterLessons(engine::Component& c) {
    const auto& lessons = static_cast<tutorials::BattleTutorialHelicopters&>(c);
    if (lessons.goalDistanceUpDownLesson <= 0.0f || lessons.goalDistanceUpDownLesson > 30.0f) return "an odd height goal";
    return Common(lessons, 100.0f);
}

// Casts to the shared base, which lets one check serve the tank, aircraft, fighter and spaceship
// keyboard parts. A class listed with it in the table must derive from that base.
std::string KeyboardPart(engine::Component& c) {
    const auto& part = static_cast<tutorials::BattleTutorial_PC_Part&>(c);
    if (!part.battleTutorial || !part.imageStretcher || !part.spr || !part.sprAlt) return "a reference is missing";
    return "";
}

std::string Pointer(engine::Component& c) {
    const auto& pointer = static_cast<tutorials::BattleTutorialArrowController&>(c);
    // The list holds the addresses of the reference fields, so they must share one type, and the
    // test in the body reads what each field refers to.
    for (const auto* anchor : {&pointer.arrowPointer, &pointer.moveLessonPoitnerWrapper, &pointer.throttleLessonWrapper,
                               &pointer.fireLessonWrapper, &pointer.warmTrapLessonWrapperTouchIface,
                               &pointer.warmTrapLessonWrapperPCIface}) {
        if (!*anchor) return "an anchor is missing";
    }
    // Dereferencing is fine here because the loop above has already returned if this reference was
    // empty.
    return pointer.arrowPointer->activeSelf() ? "the pointer starts shown" : "";
}

std::string SkipButton(engine::Component& c) {
    const auto& skip = static_cast<tutorials::SkipLessonButton&>(c);
    // One message covers all three references, so a failure doesn't tell which one is empty.
    return skip.btnSkipLesson && skip.sprButtonUp && skip.lblSkipLesson ? "" : "a reference is missing";
}

std::string SwipeHint(engine::Component& c) {
    const auto& hint = static_cast<tutorials::SwipeLessonAnimation&>(c);
    return hint.sprArrowLeft && hint.sprArrowRight && hint.sprHand && hint.sprCircle && hint.handWrapper && hint.wrapper
               ? ""
               : "a reference is missing";
}

// Adds nothing to the engine fixture except a suite name of its own; the log read at the end of
// the test comes from the base.
class BattleTutorialTemplateTest : public kr_test::EngineTest {};

// For every title the test reads the template file, builds its first object and compares the
// components found with that title's row. A failed ASSERT ends the whole test, so later titles
// then go unchecked, whereas a failed EXPECT lets the loop go on.
TEST_F(BattleTutorialTemplateTest, EachTitlesLessonsComeWithTheirParts) {
    struct Case {
        const char* title;
        std::vector<Placement> table;
    };
    // A row pairs a component name with the function that casts to that class, so the two have to
    // change together. The template arguments of the flight rows must likewise match the lesson
    // and keyboard classes named in the row.
    const std::vector<Case> cases{
        {"ugrastan",
         {{"BattleTutorialTanks", Lessons},
          {"BattleTutorialTanks_PC", KeyboardPart},
          {"SkipLessonButton", SkipButton},
          {"SwipeLessonAnimation", SwipeHint}}},
        {"yorvath",
         {{"BattleTutorialAircrafts", FlightLessons<tutorials::BattleTutorialAircrafts, tutorials::BattleTutorialAircrafts_PC>},
          {"BattleTutorialAircrafts_PC", KeyboardPart},
          {"SkipLessonButton", SkipButton}}},
        {"vyndral",
         {{"BattleTutorialAircraftsVY", FlightLessons<tutorials::BattleTutorialAircraftsVY, tutorials::BattleTutorialAircraftsVY_PC>},
          {"BattleTutorialAircraftsVY_PC", KeyboardPart},
          {"BattleTutorialArrowController", Pointer},
          {"SkipLessonButton", SkipButton}}},
        {"corvell",
         {{"BattleTutorialSpaceships", FlightLessons<tutorials::BattleTutorialSpaceships, tutorials::BattleTutorialFlights_PC>},
          {"BattleTutorialFlights_PC", KeyboardPart},
          {"SkipLessonButton", SkipButton}}},
        {"gorvint", {{"BattleTutorialHelicopters", HelicopterLessons}, {"SkipLessonButton", SkipButton}}},
    };
    // Set once before the loop, so the root is in place for the first Instantiate. The templates
    // themselves are read by full path.
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    for (const Case& c : cases) {
        const std::string path = std::string(KR_SOURCE_DIR "/content/") + c.title + "/tutorials/BattleTutorial.template.json";
        // A file that can't be opened leaves the text empty, and the failure then shows at the
        // assertion below, which prints the path.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Json> file = JsonText::Parse(text.str());
        ASSERT_TRUE(file && file->contains("objects")) << path;
        const engine::ObjectTemplate lessons((*file)["objects"][0], path);
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // Has to come before Instantiate, because the new object takes the holder as its parent
        // while being built.
        holder->SetActive(false);
        engine::GameObject* root = engine::Instantiate(lessons, holder->transform());
        ASSERT_NE(root, nullptr) << c.title;
        // The search starts from this title's root, so objects built for earlier titles, which
        // stay in place, don't mix in.
        const auto placed = kr_test::PlacedComponents({root});
        EXPECT_EQ(kr_test::MissingPlacements(placed, c.table), std::vector<std::string>{}) << c.title;
    }
    // Runs after all titles are built, so an error logged while building any of them fails the
    // test even when every placement was found.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
