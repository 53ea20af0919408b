/*
 * Checks that `VerticalExpander` pulls the lower edge of a layout down to the bottom of the
 * screen, or to a limit above it, and rounds the heights of the listed sprites to whole units. The
 * work happens in frame updates, so each test changes its inputs, runs frames and reads `bMin`.
 * The screen's bottom edge comes from the scene's camera, at minus half its native height.
 */
#include "src/gui/containers/vertical_expander.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

class VerticalExpanderTest : public kr_test::EngineTest {
protected:
    VerticalExpanderTest() {
        expander = engine::GameObject::Create("Expander")->AddComponent<VerticalExpander>();
        layout = engine::GameObject::Create("layout")->AddComponent<ui::UILayout>();
        layout->bMin = {0.0f, -100.0f, 0.0f};
        layout->bMax = {100.0f, 0.0f, 0.0f};
        expander->mainLayout = layout;
        // The height has a fraction so that rounding shows: 123.6 becomes 124, while the width
        // stays 40.
        sprite = kr_test::Box("frame", nullptr, 0.0f, 0.0f, 40.0f, 123.6f);
        expander->spritesToExpand = {sprite};
    }
    kr_test::GuiCameraScene scene;
    VerticalExpander* expander = nullptr;
    ui::UILayout* layout = nullptr;
    ui::SlicedSprite* sprite = nullptr;
};

TEST_F(VerticalExpanderTest, StretchesToTheScreenBottomAndRoundsTheSprites) {
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -320.0f);
    EXPECT_FLOAT_EQ(layout->bMax.y, 0.0f);
    EXPECT_FLOAT_EQ(sprite->dimensions.y, 124.0f);
    EXPECT_FLOAT_EQ(sprite->dimensions.x, 40.0f);
}

TEST_F(VerticalExpanderTest, StopsAboveTheBarOrTheManualOffset) {
    // The bar is centred on -310 and 20 high, so its top edge, where the layout must end, is at
    // -300.
    expander->bottomSpriteRenderer = kr_test::Box("bar", nullptr, 0.0f, -310.0f, 100.0f, 20.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -300.0f);
    expander->manualBottomOffset = 50.0f;
    scene.camera->nativeResolutionHeight = 700;  // the bottom edge moves to -350
    Frames(1);
    // The manual offset counts from the screen's edge, -350 + 50 = -300, and is not added to the
    // bar's top, which would give -250.
    EXPECT_FLOAT_EQ(layout->bMin.y, -300.0f);
}

TEST_F(VerticalExpanderTest, OnlyAMovedBottomEdgeStretchesAgain) {
    Frames(1);
    // A value the expander would not choose marks the layout: it survives two frames because the
    // screen's edge has not moved.
    layout->bMin.y = -10.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(layout->bMin.y, -10.0f);
    sprite->SetDimensions({40.0f, 10.5f});
    scene.camera->nativeResolutionHeight = 800;
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -400.0f);
    EXPECT_FLOAT_EQ(sprite->dimensions.y, 10.0f);  // halves to the even unit
}

TEST_F(VerticalExpanderTest, WithoutACameraNothingHappens) {
    // Clearing the link leaves the expander without a way to its camera, so the layout keeps its
    // initial -100.
    UpwardLink<GameStateLookup>::Install(nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -100.0f);
}

}  // namespace
