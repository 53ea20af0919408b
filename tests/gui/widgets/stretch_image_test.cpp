/*
 * Checks two components that size a sliced sprite to fit a text. Make assembles a label, its frame
 * child and an optional collider while the object is inactive, then activates it so the first fit
 * sees the full setup. The tests read the resulting dimensions straight after activation, a text
 * change or an explicit update, with no frame run in between.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/gui/widgets/stretch_image_by_text.h"
#include "src/gui/widgets/stretch_image_by_texts_bounds.h"
#include "tests/testing/engine_fixture.h"

namespace {

class StretchImageTest : public kr_test::EngineTest {
protected:
    // A label whose text is `width` units wide, with the frame child "sprFrame" at `frameScale`.
    StretchImageByText* Make(float width, float frameScale, bool withCollider,
                             ui::Anchor frameAnchor = ui::Anchor::MiddleCenter) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        // Activation has to come last: the component is given no pointer to the frame, so the
        // child must already hang under the label, and the collider must be assigned.
        object->SetActive(false);
        label = object->AddComponent<ui::TextMesh>();
        label->SetText("Hangar");
        // Measured before scaling, so that width / unscaled is the factor that brings the text to
        // the requested width.
        const float unscaled = label->GetEstimatedMeshBoundsForString("Hangar").size().x;
        label->SetScale(engine::Vector3(width / unscaled, 1.0f, 1.0f));
        engine::GameObject* frameObject = engine::GameObject::Create("sprFrame");
        frameObject->transform()->SetParent(object->transform(), false);
        frame = frameObject->AddComponent<ui::SlicedSprite>();
        frame->SetScale(engine::Vector3(frameScale, frameScale, 1.0f));
        frame->SetDimensions(engine::Vector2(100.0f, 50.0f));
        frame->anchor = frameAnchor;
        StretchImageByText* stretch = object->AddComponent<StretchImageByText>();
        if (withCollider) {
            stretch->boxCollider = object->AddComponent<ui::HitBox>();
            stretch->boxCollider->size = engine::Vector3(100.0f, 50.0f, 1.0f);
            stretch->boxCollider->center = engine::Vector3(-50.0f, 0.0f, 0.0f);
        }
        object->SetActive(true);
        return stretch;
    }

    ui::TextMesh* label = nullptr;
    ui::SlicedSprite* frame = nullptr;
};

TEST_F(StretchImageTest, FrameFitsTheTextOverItsScale) {
    Make(200.0f, -2.0f, false);
    // The sign of the frame's scale does not count: 200 / 2 + 15 = 115.
    EXPECT_FLOAT_EQ(frame->dimensions.x, 115.0f);
    // Clearing the text hides the frame at once.
    label->SetText("");
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(StretchImageTest, FlushLeftColliderKeepsTouchingTheLeftEdge) {
    StretchImageByText* stretch = Make(270.0f, 2.0f, true);  // 270 / 2 + 15 = 150
    ASSERT_FLOAT_EQ(frame->dimensions.x, 150.0f);
    // The collider began 100 wide around -50, spanning -100 to 0. At 150 wide its centre moves to
    // -75, so it spans -150 to 0 and the edge at 0 stays put.
    EXPECT_FLOAT_EQ(stretch->boxCollider->size.x, 150.0f);
    EXPECT_FLOAT_EQ(stretch->boxCollider->center.x, -75.0f);
}

TEST_F(StretchImageTest, ZeroScaleHidesTheFrame) {
    // The width is divided by the frame's scale, so 0 has no usable quotient; the frame collapses
    // to zero size and an error is logged.
    Make(200.0f, 0.0f, false);
    EXPECT_EQ(frame->dimensions, engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "StretchImageByText. Some scale is 0 in object"));
}

TEST_F(StretchImageTest, DebugBuildsReportALabelAndFrameOnDifferentAnchors) {
    struct Case {
        bool debug;
        ui::Anchor frameAnchor;
        bool logged;
    };
    // The label's anchor is UpperLeft. The cases are a mismatch in a debug build, a match in a
    // debug build, and a mismatch outside one.
    const Case cases[] = {{true, ui::Anchor::MiddleCenter, true}, {true, ui::Anchor::UpperLeft, false},
                          {false, ui::Anchor::MiddleCenter, false}};
    for (const Case& c : cases) {
        engine::Debug::SetDebugBuild(c.debug);
        log.Clear();
        Make(200.0f, 1.0f, false, c.frameAnchor);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "You must setup the same anchor on the text and frame! Cur values: text.anchor = "
                               "UpperLeft, frame.anchor = MiddleCenter"),
                  c.logged);
    }
}

// Regression: every update used to add the height margin again.
TEST_F(StretchImageTest, TextsBoundsKeepTheBaseHeightPlusTheMargin) {
    engine::GameObject* object = engine::GameObject::Create("Frame");
    object->SetActive(false);
    auto* text = object->AddComponent<ui::TextMesh>();
    text->SetText("Hangar");
    auto* sprite = object->AddComponent<ui::SlicedSprite>();
    // The height of 30 is the base to which the margin of 4 is added once. Adding it at both
    // updates of the activation would already give 38.
    sprite->SetDimensions(engine::Vector2(10.0f, 30.0f));
    auto* stretch = object->AddComponent<StretchImageByTextsBounds>();
    stretch->textMesh = text;
    stretch->sprite = sprite;
    stretch->addToTextHeight = 4.0f;
    object->SetActive(true);  // creation and activation: two updates
    EXPECT_FLOAT_EQ(sprite->dimensions.y, 34.0f);
    stretch->UpdateElements();
    // A language change is another trigger for an update, and must leave the height at 34 as well.
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    EXPECT_FLOAT_EQ(sprite->dimensions.y, 34.0f);
    const float width = text->GetEstimatedMeshBoundsForString("Hangar").size().x;
    EXPECT_FLOAT_EQ(sprite->dimensions.x, std::ceil(width * 0.5f + 30.0f));
}

}  // namespace
