// Ugrastan's "BattleTutorial" in the "tutorials" bundle carries the tank lessons for touch and
// keyboard with the parts they drive, and goals a player meets in about a minute. Built under an
// inactive holder, so the table reads what the content stores before anything wakes.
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
#include "src/tutorials/battle/battle_tutorial_tanks.h"
#include "src/tutorials/battle/battle_tutorial_tanks_pc.h"
#include "src/tutorials/battle/skip_lesson_button.h"
#include "src/tutorials/battle/swipe_lesson_animation.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

constexpr const char* kTemplate = KR_SOURCE_DIR "/content/ugrastan/tutorials/BattleTutorial.template.json";

std::string Lessons(engine::Component& c) {
    const auto& lessons = static_cast<tutorials::BattleTutorialTanks&>(c);
    if (!lessons.emersion || !lessons.lblTutorMessage || !lessons.arrow) return "no panel slide, label or arrow";
    if (!lessons.skipLessonButton || !lessons.battleTutorial_PC_Part || !lessons.swipeLessonAnimation)
        return "no skip button, keyboard part or swipe hint";
    if (lessons.anchors.empty()) return "no anchors";
    // A short drive, a few shots.
    if (lessons.goalDistanceMoveLesson <= 0.0f || lessons.goalDistanceMoveLesson > 60.0f) return "an odd move goal";
    if (lessons.goalShoots <= 0 || lessons.goalShoots > 5) return "an odd fire goal";
    return "";
}

std::string KeyboardPart(engine::Component& c) {
    const auto& part = static_cast<tutorials::BattleTutorialTanks_PC&>(c);
    if (!part.battleTutorial || !part.imageStretcher || !part.spr || !part.sprAlt) return "a reference is missing";
    return "";
}

std::string SkipButton(engine::Component& c) {
    const auto& skip = static_cast<tutorials::SkipLessonButton&>(c);
    return skip.btnSkipLesson && skip.sprButtonUp && skip.lblSkipLesson ? "" : "a reference is missing";
}

std::string SwipeHint(engine::Component& c) {
    const auto& hint = static_cast<tutorials::SwipeLessonAnimation&>(c);
    return hint.sprArrowLeft && hint.sprArrowRight && hint.sprHand && hint.sprCircle && hint.handWrapper && hint.wrapper
               ? ""
               : "a reference is missing";
}

class BattleTutorialTemplateTest : public kr_test::EngineTest {};

TEST_F(BattleTutorialTemplateTest, TheTankLessonsComeWithTheirParts) {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    std::ifstream in(kTemplate);
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Json> file = JsonText::Parse(text.str());
    ASSERT_TRUE(file && file->contains("objects")) << kTemplate;
    const engine::ObjectTemplate lessons((*file)["objects"][0], kTemplate);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    engine::GameObject* root = engine::Instantiate(lessons, holder->transform());
    ASSERT_NE(root, nullptr);
    const auto placed = kr_test::PlacedComponents({root});
    const std::vector<Placement> table{
        {"BattleTutorialTanks", Lessons},
        {"BattleTutorialTanks_PC", KeyboardPart},
        {"SkipLessonButton", SkipButton},
        {"SwipeLessonAnimation", SwipeHint},
    };
    EXPECT_EQ(kr_test::MissingPlacements(placed, table), std::vector<std::string>{});
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
