/*
 * Checks that `UniAligner` lays its listed elements end to end along one axis, measured from an
 * edge or the centre of `alignOn`. The elements may be sprites, labels or layouts, and results are
 * mostly read back through `DrawnBounds`, as drawn edges rather than positions. Setup fills the
 * aligner while its object is inactive, then activates it and runs one frame. After that,
 * switching an element or changing a label's text realigns the run within the same call, while
 * tests that add items ask for `Align` themselves.
 */
#include "src/gui/containers/uni_aligner.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/widgets/state_event_sender.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

class UniAlignerTest : public kr_test::EngineTest {
protected:
    // `alignOn` from x = -100 to 100 (y = -50 to 50); two boxes 30 and 50 long with gaps 5 and 5.
    void Make(UniAligner::Positions position, bool vertical) {
        // Each call builds a new aligner and redirects the three pointers, so a test may call this
        // in a loop; the earlier objects stay in the scene.
        engine::GameObject* object = engine::GameObject::Create("Aligner");
        // The object stays inactive until the fields are filled, so that enabling already finds
        // the reference and the elements.
        object->SetActive(false);
        aligner = object->AddComponent<UniAligner>();
        aligner->alignOn = kr_test::Box("reference", nullptr, 0.0f, 0.0f, 200.0f, 100.0f);
        aligner->position = position;
        aligner->isVertical = vertical;
        // Both boxes start at 300, beyond the reference, so an element that was not placed cannot
        // match an expected edge. The 30 and 50 lie along the aligned axis, whichever it is.
        first = kr_test::Box("first", object->transform(), 300.0f, 300.0f, vertical ? 10.0f : 30.0f, vertical ? 30.0f : 10.0f);
        second = kr_test::Box("second", object->transform(), 300.0f, 300.0f, vertical ? 10.0f : 50.0f, vertical ? 50.0f : 10.0f);
        // The two numbers are the gaps before and after the element, so the whole run is 5 + 30 +
        // 5 + 5 + 50 + 5 = 100.
        aligner->objectsToAlign = {{first, 5.0f, 5.0f}, {second, 5.0f, 5.0f}};
        object->SetActive(true);
        Frames(1);
    }
    float MinX(const ui::SlicedSprite* box) const { return DrawnBounds(box)->min().x; }
    float MaxY(const ui::SlicedSprite* box) const { return DrawnBounds(box)->max().y; }

    UniAligner* aligner = nullptr;
    ui::SlicedSprite* first = nullptr;
    ui::SlicedSprite* second = nullptr;
};

TEST_F(UniAlignerTest, HorizontalPlacements) {
    // The run of 100 starts at -100, -50 or 0. For `Left` the first box begins at -100 + 5 = -95
    // and the second at -95 + 30 + 5 + 5 = -55.
    const struct {
        UniAligner::Positions position;
        float first;
        float second;
    } cases[] = {{UniAligner::Positions::Left, -95.0f, -55.0f},
                 {UniAligner::Positions::Center, -45.0f, -5.0f},
                 {UniAligner::Positions::Right, 5.0f, 45.0f}};
    for (const auto& c : cases) {
        Make(c.position, false);
        EXPECT_FLOAT_EQ(MinX(first), c.first) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(MinX(second), c.second) << static_cast<int>(c.position);
        // The axis across the run is left alone, so y keeps its starting 300.
        EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 300.0f);
    }
}

TEST_F(UniAlignerTest, VerticalBottomEndsAtTheReferencesBottomEdge) {
    // In a vertical run `Right` means the bottom. The run covers y = 50 down to -50: the first box
    // has its top at 50 - 5 = 45, the second at 45 - 30 - 5 - 5 = 5.
    Make(UniAligner::Positions::Right, true);
    // Run of 100 ending at y = -50: the first element on top.
    EXPECT_FLOAT_EQ(MaxY(first), 45.0f);
    EXPECT_FLOAT_EQ(MaxY(second), 5.0f);
    EXPECT_FLOAT_EQ(DrawnBounds(second)->min().y, -45.0f);
}

TEST_F(UniAlignerTest, ASwitchedOffElementClosesTheGapAtOnce) {
    Make(UniAligner::Positions::Left, false);
    first->gameObject()->SetActive(false);
    // No frame runs in between, so the realignment happens inside `SetActive`. The hidden box
    // gives up its 30 and both its gaps: -55 - 40 = -95.
    EXPECT_FLOAT_EQ(MinX(second), -95.0f);
    first->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(MinX(second), -55.0f);
}

TEST_F(UniAlignerTest, ALongerLabelPushesTheNext) {
    engine::GameObject* object = engine::GameObject::Create("Aligner");
    object->SetActive(false);
    aligner = object->AddComponent<UniAligner>();
    aligner->alignOn = kr_test::Box("reference", nullptr, 0.0f, 0.0f, 200.0f, 100.0f);
    engine::GameObject* labelObject = engine::GameObject::Create("label");
    labelObject->transform()->SetParent(object->transform(), false);
    auto* label = labelObject->AddComponent<ui::TextMesh>();
    label->SetText("ab");
    second = kr_test::Box("second", object->transform(), 0.0f, 0.0f, 50.0f, 10.0f);
    aligner->objectsToAlign = {{label, 0.0f, 0.0f}, {second, 0.0f, 0.0f}};
    object->SetActive(true);
    Frames(1);
    // The label's width depends on its text, so the second box is compared with the label's drawn
    // right edge instead of a fixed number.
    const float before = MinX(second);
    EXPECT_FLOAT_EQ(before, DrawnBounds(label)->max().x);
    label->SetText("abcdef");
    EXPECT_GT(MinX(second), before);
    EXPECT_FLOAT_EQ(MinX(second), DrawnBounds(label)->max().x);
}

TEST_F(UniAlignerTest, AddingChecksItsInputs) {
    Make(UniAligner::Positions::Left, false);
    // The casts choose between the overload for components and the one for layouts; each refuses
    // null with its own message.
    aligner->AddItem(static_cast<engine::Component*>(nullptr), 0.0f, 0.0f, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant add item to UniAligner! Renderer is NULL."));
    aligner->AddItem(static_cast<ui::UILayout*>(nullptr), 0.0f, 0.0f, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant add item to UniAligner! _layout is NULL."));
    ui::SlicedSprite* third = kr_test::Box("third", aligner->transform(), 0.0f, 0.0f, 20.0f, 10.0f);
    // With two items in the list, index 3 is refused and logged, which makes the third error after
    // the two nulls.
    aligner->AddItem(third, 0.0f, 0.0f, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // Index 0 inserts in front and moves the existing items back by one, whereas -1 elsewhere in
    // these tests appends.
    aligner->AddItem(third, 0.0f, 0.0f, 0);
    ASSERT_EQ(aligner->GetItemsList().size(), 3u);
    EXPECT_EQ(aligner->GetItemsList()[0], third->gameObject());
    aligner->Align();
    EXPECT_FLOAT_EQ(MinX(third), -100.0f);
    // Added elements are watched for activation.
    third->gameObject()->SetActive(false);
    // While shown, the third box takes 20 and the first begins at -75; hiding it brings the first
    // back to -95.
    EXPECT_FLOAT_EQ(MinX(first), -95.0f);
}

TEST_F(UniAlignerTest, LayoutsTakeTheirBoxAsBounds) {
    Make(UniAligner::Positions::Left, false);
    aligner->Clear();
    auto* layout = engine::GameObject::Create("layout")->AddComponent<ui::UILayout>();
    layout->transform()->SetParent(aligner->transform(), false);
    layout->transform()->SetLocalPosition({300.0f, 0.0f, 0.0f});
    // The layout's box reaches 20 to each side of its position. The first box ends at -70, so
    // after the gap of 5 the layout's left edge belongs at -65, which puts its position at -45.
    layout->bMin = {-20.0f, -10.0f, 0.0f};
    layout->bMax = {20.0f, 10.0f, 0.0f};
    aligner->AddItem(first, 0.0f, 0.0f, -1);
    aligner->AddItem(layout, 5.0f, 0.0f, -1);
    aligner->Align();
    EXPECT_FLOAT_EQ(MinX(first), -100.0f);
    EXPECT_FLOAT_EQ(layout->transform()->localPosition().x - 20.0f, -65.0f);
}

TEST_F(UniAlignerTest, WithoutAReferenceNothingMoves) {
    Make(UniAligner::Positions::Left, false);
    aligner->alignOn = nullptr;
    // The position is set by hand after the first alignment, so that any later move by `Align`
    // would show.
    first->transform()->SetLocalPosition({7.0f, 7.0f, 0.0f});
    aligner->Align();
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3(7.0f, 7.0f, 0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing Reference 'alignOn' on object Aligner"));
}

TEST_F(UniAlignerTest, ClearedElementsNoLongerReachTheAligner) {
    engine::GameObject* object = engine::GameObject::Create("Aligner");
    object->SetActive(false);
    aligner = object->AddComponent<UniAligner>();
    aligner->alignOn = kr_test::Box("reference", nullptr, 0.0f, 0.0f, 200.0f, 100.0f);
    // The label is not made a child of the aligner's object, so it survives when that object is
    // destroyed.
    engine::GameObject* labelObject = engine::GameObject::Create("label");
    auto* label = labelObject->AddComponent<ui::TextMesh>();
    label->SetText("ab");
    aligner->objectsToAlign = {{label, 0.0f, 0.0f}};
    object->SetActive(true);
    Frames(1);
    aligner->Clear();
    engine::Object::DestroyImmediate(object);
    // Outliving the aligner, the element's notifier and label hold nothing of it.
    EXPECT_TRUE(labelObject->GetComponent<StateEventSender>()->StateChanged.empty());
    EXPECT_TRUE(label->OnTextChanged.empty());
    // Both calls raise the events the aligner had subscribed to; a handler left behind would run
    // on the destroyed aligner.
    labelObject->SetActive(false);
    label->SetText("abc");
}

}  // namespace
