/*
 * Checks how a row of boxes is laid out along x against a reference box. The fixture builds one
 * row of two elements parked at x = -500, so an untouched -500 shows that the layout left a box
 * alone. Tests change the layout's public fields, call Align() or let a frame run, and read the
 * drawn left edges back.
 */
#include "src/gui/containers/horizontal_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/gui/containers/drawn_bounds.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

class HorizontalLayoutTest : public kr_test::EngineTest {
protected:
    // `alignOn` from x = 0 to 200; elements 40 and 60 wide with `paddingLeft` 10.
    HorizontalLayoutTest() {
        engine::GameObject* object = engine::GameObject::Create("Row");
        // Keeps the layout asleep while its reference and element list are filled in;
        // SetActive(true) at the end starts it with everything in place.
        object->SetActive(false);
        layout = object->AddComponent<HorizontalLayout>();
        layout->alignOn = kr_test::Box("reference", nullptr, 100.0f, 0.0f, 200.0f, 20.0f);
        a = kr_test::Box("a", object->transform(), -500.0f, 3.0f, 40.0f, 10.0f);
        b = kr_test::Box("b", object->transform(), -500.0f, 3.0f, 60.0f, 10.0f);
        layout->objectsToAlign.resize(2);
        layout->objectsToAlign[0].objectToAlign = a;
        layout->objectsToAlign[0].paddingLeft = 10.0f;
        layout->objectsToAlign[1].objectToAlign = b;
        layout->objectsToAlign[1].paddingLeft = 10.0f;
        object->SetActive(true);
    }
    float Left(const ui::SlicedSprite* box) const { return DrawnBounds(box)->min().x; }

    HorizontalLayout* layout = nullptr;
    ui::SlicedSprite* a = nullptr;
    ui::SlicedSprite* b = nullptr;
};

TEST_F(HorizontalLayoutTest, PlacesTheRowAgainstTheReference) {
    // The row takes 10 + 40 + 10 + 60 = 120 of the reference's 200. Left starts it at 0, Center at
    // (200 - 120) / 2 = 40 and Right at 200 - 120 = 80; `a` then stands 10 after the start and `b`
    // 60 after it.
    const struct {
        HorizontalLayout::HorizontalPositions position;
        float a;
        float b;
    } cases[] = {{HorizontalLayout::HorizontalPositions::Left, 10.0f, 60.0f},
                 {HorizontalLayout::HorizontalPositions::Center, 50.0f, 100.0f},
                 {HorizontalLayout::HorizontalPositions::Right, 90.0f, 140.0f}};
    for (const auto& c : cases) {
        layout->position = c.position;
        layout->Align();
        EXPECT_FLOAT_EQ(Left(a), c.a) << static_cast<int>(c.position);
        EXPECT_FLOAT_EQ(Left(b), c.b) << static_cast<int>(c.position);
        // Alignment works along x alone, so y keeps the 3 given by the fixture.
        EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 3.0f);
    }
}

TEST_F(HorizontalLayoutTest, AnInactiveElementTakesNoRoomAndStays) {
    a->gameObject()->SetActive(false);
    layout->Align();
    // The inactive box gives up its width and its padding, so `b` starts at its own padding of 10
    // instead of at 60.
    EXPECT_FLOAT_EQ(Left(b), 10.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, -500.0f);
}

TEST_F(HorizontalLayoutTest, TheFirstFrameLaysItOut) {
    Frames(1);
    EXPECT_FLOAT_EQ(Left(b), 60.0f);
}

TEST_F(HorizontalLayoutTest, WithoutAReferenceNothingMoves) {
    layout->alignOn = nullptr;
    layout->Align();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, -500.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing Reference 'alignOn' on object Row"));
}

}  // namespace
