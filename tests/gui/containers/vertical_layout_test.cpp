/*
 * Checks that `VerticalLayout` stacks its elements in a column against the bottom, middle or top
 * of `alignOn`, with the first list entry highest. The fixture fills the layout while its object
 * is inactive and runs no frame, so the tests call `Align` themselves and read the lower drawn
 * edges.
 */
#include "src/gui/containers/vertical_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/gui/containers/drawn_bounds.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

class VerticalLayoutTest : public kr_test::EngineTest {
protected:
    // `alignOn` from y = 0 to 100; A (first) and B, each 20 high with `paddingTop` 5.
    VerticalLayoutTest() {
        engine::GameObject* object = engine::GameObject::Create("Column");
        object->SetActive(false);
        layout = object->AddComponent<VerticalLayout>();
        layout->alignOn = kr_test::Box("reference", nullptr, 0.0f, 50.0f, 20.0f, 100.0f);
        // The start at y = -500 lies far outside the reference, and x = 4 is off its centre, so a
        // move on either axis would show.
        a = kr_test::Box("a", object->transform(), 4.0f, -500.0f, 10.0f, 20.0f);
        b = kr_test::Box("b", object->transform(), 4.0f, -500.0f, 10.0f, 20.0f);
        layout->objectsToAlign.resize(2);
        layout->objectsToAlign[0].objectToAlign = a;
        layout->objectsToAlign[0].paddingTop = 5.0f;
        layout->objectsToAlign[1].objectToAlign = b;
        layout->objectsToAlign[1].paddingTop = 5.0f;
        object->SetActive(true);
    }
    float Bottom(const ui::SlicedSprite* box) const { return DrawnBounds(box)->min().y; }

    VerticalLayout* layout = nullptr;
    ui::SlicedSprite* a = nullptr;
    ui::SlicedSprite* b = nullptr;
};

TEST_F(VerticalLayoutTest, StacksTheFirstElementHighest) {
    // Each box takes 20 + 5 = 25, so the run is 50 long and starts at 0, 25 or 50. `b` sits 5
    // above that start and `a` 25 higher: 5 and 30 for `Bottom`.
    const struct {
        VerticalLayout::VerticalPositions position;
        float a;
        float b;
    } cases[] = {{VerticalLayout::VerticalPositions::Bottom, 30.0f, 5.0f},
                 {VerticalLayout::VerticalPositions::Middle, 55.0f, 30.0f},
                 {VerticalLayout::VerticalPositions::Top, 80.0f, 55.0f}};
    for (const auto& c : cases) {
        layout->position = c.position;
        layout->Align();
        EXPECT_FLOAT_EQ(Bottom(a), c.a) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(Bottom(b), c.b) << static_cast<int>(c.position);
        // Only the vertical position is written; x keeps its initial value.
        EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 4.0f);
    }
}

TEST_F(VerticalLayoutTest, WithoutAReferenceNothingMoves) {
    layout->alignOn = nullptr;
    layout->Align();
    // No alignment has run before this call, so the box is still at the position the fixture gave
    // it.
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, -500.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing Reference 'alignOn' on object Column"));
}

}  // namespace
