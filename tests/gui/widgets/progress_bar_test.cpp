/*
 * Checks how the bar maps a fraction from 0 to 1 onto its filler: a length for sliced and tiled
 * sprites, a clip rectangle for clipped ones. Make puts a filler into one of the bar's typed slots
 * and sets the measures before activation; SetPercentage then redraws within the call, so results
 * are read straight away. Redrawing depends on the value stored by the previous call, which makes
 * the order of calls matter in the tests.
 */
#include "src/gui/widgets/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A bar of 100 units with end caps of 5, on an inactive object so its settings come first.
class ProgressBarTest : public kr_test::EngineTest {
protected:
    // The slot is a pointer to member, so the argument alone picks both the sprite type to create
    // and the field of the bar that receives it.
    template <class Filler>
    Filler* Make(engine::Ref<Filler> ProgressBar::*slot, float scaleX = 1.0f) {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        object->SetActive(false);
        bar = object->AddComponent<ProgressBar>();
        Filler* filler = engine::GameObject::Create("Filler")->template AddComponent<Filler>();
        filler->SetScale({scaleX, 1.0f, 1.0f});
        bar->*slot = filler;
        bar->fullSize = 100.0f;
        bar->leftGradientBorder = 5.0f;
        bar->rightGradientBorder = 5.0f;
        bar->minFillerLength = 20.0f;
        object->SetActive(true);
        return filler;
    }
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, SlicedFillerLengthFollowsTheFraction) {
    ui::SlicedSprite* filler = Make(&ProgressBar::fillerSliced);
    filler->dimensions = {7.0f, 12.0f};
    struct Case {
        float value;
        float length;
    };
    // The end caps are always part of the length: (100 - 10) * 0.5 + 10 = 55. For 0.01 the sum is
    // 10.9, which the minimum raises to 20, and 1.7 is clamped to 1 and fills the whole 100.
    for (const Case c : {Case{1.7f, 100.0f}, Case{0.5f, 55.0f}, Case{0.01f, 20.0f}}) {
        bar->SetPercentage(c.value);
        EXPECT_FLOAT_EQ(filler->dimensions.x, c.length) << c.value;
        EXPECT_FLOAT_EQ(filler->dimensions.y, 12.0f) << c.value;
    }
    // The minimum applies to the drawn length; the stored fraction stays as set.
    EXPECT_FLOAT_EQ(bar->Percentage(), 0.01f);
}

TEST_F(ProgressBarTest, TheFullSizeIsScaledOnceByTheFillersScale) {
    ui::TiledSprite* filler = Make(&ProgressBar::fillerTiled, 2.0f);
    bar->isVertical = true;
    bar->SetPercentage(0.5f);
    // The size grows to 100 * 2 = 200 and the caps count as 10 * 2 = 20; dividing by the scale
    // turns the result back into sprite units, 90 / 2 + 10 = 55. The x scale is used although the
    // bar is vertical. Scaling the size a second time, to 400, would give 105.
    EXPECT_FLOAT_EQ(filler->dimensions.y, (200.0f - 20.0f) * 0.5f / 2.0f + 10.0f);
}

TEST_F(ProgressBarTest, NearZeroHidesTheFillerAndOnlyChangesRedraw) {
    ui::SlicedSprite* filler = Make(&ProgressBar::fillerSliced);
    engine::GameObject* fillerObject = filler->gameObject();
    bar->SetPercentage(0.0f);  // the first assignment redraws although 0 was stored
    EXPECT_FALSE(fillerObject->activeSelf());
    // Switching the object on by hand makes a redraw visible: repeating the stored value must
    // leave it on.
    fillerObject->SetActive(true);
    bar->SetPercentage(0.0f);
    EXPECT_TRUE(fillerObject->activeSelf());
    for (float hidden : {-0.2f, 0.0000005f, std::numeric_limits<float>::quiet_NaN()}) {
        // Returning to 0.5 shows the filler again, so each hidden value has to switch it off anew.
        // NaN needs care because every ordered comparison with it is false; it comes last so that
        // the check after the loop reads what it left behind.
        bar->SetPercentage(0.5f);
        bar->SetPercentage(hidden);
        EXPECT_FALSE(fillerObject->activeSelf()) << hidden;
    }
    EXPECT_EQ(bar->Percentage(), 0.0f);  // NaN reads 0
    bar->SetPercentage(0.5f);
    EXPECT_TRUE(fillerObject->activeSelf());
    // A length that no redraw would produce; it survives because 0.5 is already stored.
    filler->dimensions.x = 1.0f;
    bar->SetPercentage(0.5f);
    EXPECT_FLOAT_EQ(filler->dimensions.x, 1.0f);
}

TEST_F(ProgressBarTest, ClippedVerticalFillerClipsItsHeight) {
    ui::ClippedSprite* filler = Make(&ProgressBar::fillerClipped);
    bar->isVertical = true;
    bar->SetPercentage(0.25f);
    // The clip is the plain fraction of the sprite: caps, full size and minimum length do not
    // enter, and the direction across the bar stays whole.
    EXPECT_FLOAT_EQ(filler->ClipRect().height, 0.25f);
    EXPECT_FLOAT_EQ(filler->ClipRect().width, 1.0f);
}

TEST_F(ProgressBarTest, TheTiledFillerWinsAndColoursReachTheUsedOne) {
    // Built by hand because Make fills one slot, and this case needs two fillers competing.
    engine::GameObject* object = engine::GameObject::Create("Bar");
    object->SetActive(false);
    bar = object->AddComponent<ProgressBar>();
    bar->fillerSliced = engine::GameObject::Create("Sliced")->AddComponent<ui::SlicedSprite>();
    bar->fillerTiled = engine::GameObject::Create("Tiled")->AddComponent<ui::TiledSprite>();
    object->SetActive(true);
    Frames(1);
    EXPECT_NE(bar->GetTypedFiller<ui::TiledSprite>(), nullptr);
    EXPECT_EQ(bar->GetTypedFiller<ui::ClippedSprite>(), nullptr);
    bar->SetBarColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->fillerTiled->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->fillerSliced->color(), engine::Color::white());
}

TEST_F(ProgressBarTest, WithoutAFillerNothingBreaks) {
    bar = engine::GameObject::Create("Bar")->AddComponent<ProgressBar>();
    // The fraction is stored even with nothing to draw it, and the width reads 0.
    bar->SetPercentage(0.5f);
    bar->SetBarSprite("any");
    EXPECT_FLOAT_EQ(bar->Percentage(), 0.5f);
    EXPECT_EQ(bar->FillerWidth(), 0.0f);
}

}  // namespace
