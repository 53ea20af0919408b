/*
 * Checks how a text label measures, formats and rebuilds its text. A setter that really changes
 * something marks the label dirty, and Commit or the end of a frame then builds the mesh and the
 * formatted text. Estimates need no build: they sum the character advances of the given string and
 * apply the label's current scale and anchor.
 */
#include "platform/ui/text_mesh.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/font.h"
#include "tests/testing/log_capture.h"

namespace ui {
namespace {

class TextMeshTest : public ::testing::Test {
protected:
    // Must stay above the label: members are initialised in order, and the label's initialiser
    // already creates a game object.
    engine::Runtime runtime;
    TextMesh* label = engine::GameObject::Create("label")->AddComponent<TextMesh>();
};

// Widths from docs/font_metrics.md: "Abim" is 18 + 14 + 6 + 24 = 62 units, lines are 32 high.
TEST_F(TextMeshTest, EstimateIgnoresColourCodes) {
    EXPECT_FLOAT_EQ(label->GetEstimatedMeshBoundsForString("Abim").size().x, 62);
    EXPECT_FLOAT_EQ(label->GetEstimatedMeshBoundsForString("^CFF0000FFAb^C00FF00FFim").size().x, 62);
    // With styling off the ten characters of the code count as text and add 158 units to the 62.
    label->SetInlineStyling(false);
    EXPECT_FLOAT_EQ(label->GetEstimatedMeshBoundsForString("^CFF0000FFAbim").size().x, 12 + 18 + 4 * 18 + 4 * 14 + 62);
}

TEST_F(TextMeshTest, EstimateScalesAndFollowsTheAnchor) {
    // 62 x 2 = 124 wide and 32 x 0.5 = 16 high.
    label->SetScale({2, 0.5f, 1});
    label->SetAnchor(Anchor::MiddleCenter);
    const engine::Bounds centred = label->GetEstimatedMeshBoundsForString("Abim");
    EXPECT_EQ(centred.size(), engine::Vector3(124, 16, 0));
    EXPECT_EQ(centred.center, engine::Vector3(0, 0, 0));
    // The box now extends right and down from the origin, so its centre is half its size away, at
    // (62, -8). The lower right anchor turns both signs round.
    label->SetAnchor(Anchor::UpperLeft);
    EXPECT_EQ(label->GetEstimatedMeshBoundsForString("Abim").center, engine::Vector3(62, -8, 0));
    label->SetAnchor(Anchor::LowerRight);
    EXPECT_EQ(label->GetEstimatedMeshBoundsForString("Abim").center, engine::Vector3(-62, 8, 0));
}

TEST_F(TextMeshTest, CommitBuildsAndMaxCharsCuts) {
    // The limit counts drawn characters, so the colour code uses up none of it: "Abi" remains, 18
    // + 14 + 6 = 38 wide.
    label->SetMaxChars(3);
    label->SetText("^CFF0000FFAbim");
    EXPECT_TRUE(label->IsDirty());
    label->Commit();
    EXPECT_FALSE(label->IsDirty());
    EXPECT_EQ(label->FormattedText(), "Abi");
    EXPECT_FLOAT_EQ(label->GetMeshBounds().size().x, 38);
}

TEST_F(TextMeshTest, UnbuiltMeshIsBuiltAtTheEndOfTheFrame) {
    label->SetText("mm");
    // No Commit here: the frame itself has to build the mesh.
    runtime.RunFrame(0.02f);
    EXPECT_FALSE(label->IsDirty());
    EXPECT_FLOAT_EQ(label->GetMeshBounds().size().x, 48);
}

TEST_F(TextMeshTest, ChangeNoticesOnlyForRealChanges) {
    int text = 0, font = 0, scale = 0;
    label->OnTextChanged.Add([&] { ++text; });
    label->OnFontChanged.Add([&] { ++font; });
    label->OnScaleChanged.Add([&] { ++scale; });
    label->SetText("a");
    label->SetText("a");
    label->SetFont("Mono");
    label->SetFont("Mono");
    label->SetScale({2, 2, 2});
    label->SetScale({2, 2, 2});
    EXPECT_EQ(text, 1);
    EXPECT_EQ(font, 1);
    EXPECT_EQ(scale, 1);
    // Mono gives each of these characters 16 units, so 2 x 16 x 2 = 64.
    EXPECT_FLOAT_EQ(label->GetEstimatedMeshBoundsForString("iM").size().x, 64) << "Mono at scale 2";
}

// Labels whose owners set the same look every frame must not rebuild every frame.
TEST_F(TextMeshTest, OnlyARealChangeRebuilds) {
    label->SetText("a label longer than a short string");
    label->Commit();
    // Each setter gets the value the label already has, which must leave it clean.
    label->SetColor(label->color());
    label->SetAnchor(label->anchor());
    label->SetMaxChars(label->maxChars());
    label->SetInlineStyling(label->inlineStyling());
    EXPECT_FALSE(label->IsDirty());
    label->SetColor(engine::Color::red());
    EXPECT_TRUE(label->IsDirty());
    label->Commit();
    // Sixteen characters: the test keeps the label's initial limit, and that cuts the text.
    EXPECT_EQ(label->FormattedText(), "a label longer t");
}

TEST_F(TextMeshTest, UnknownFontIsRefused) {
    kr_test::LogCapture log;
    label->SetFont("Comic");
    EXPECT_EQ(label->font().name(), "Default");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace ui
