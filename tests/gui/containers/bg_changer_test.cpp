/*
 * Tests a component that shows one background variant of an item by switching game objects on and
 * off. Variants may share an object, which has to stay visible when the chosen variant lists it.
 * Asking for a variant that cannot be shown hides the current one and logs an error, whereas none
 * changes nothing.
 */
#include "src/gui/containers/bg_changer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::BgType;

class BgChangerTest : public kr_test::EngineTest {
protected:
    // Silver: plate and a shared frame; gold: glow and the shared frame; a green variant without objects.
    BgChangerTest() {
        engine::GameObject* item = engine::GameObject::Create("Item");
        changer = item->AddComponent<Kroval::BgChanger>();
        plate = Part("plate", item);
        glow = Part("glow", item);
        frame = Part("frame", item);
        // Red is left out on purpose and green has an empty list, which gives two different ways
        // for a variant to be missing.
        changer->bgTypeList = {{BgType::silver, {plate, frame}}, {BgType::gold, {glow, frame}}, {BgType::green, {}}};
    }
    static engine::GameObject* Part(const char* name, engine::GameObject* item) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(item->transform(), false);
        return object;
    }

    Kroval::BgChanger* changer = nullptr;
    engine::GameObject* plate = nullptr;
    engine::GameObject* glow = nullptr;
    engine::GameObject* frame = nullptr;
};

TEST_F(BgChangerTest, ChoosingAVariantTurnsTheOthersOff) {
    changer->SetBg(BgType::gold);
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    // Gold and silver both list the frame. If gold's objects were switched off after silver's were
    // switched on, the frame would end up hidden.
    changer->SetBg(BgType::silver);
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(frame->activeSelf());  // shared, and listed by the chosen variant
}

TEST_F(BgChangerTest, NoneKeepsTheCurrentVariant) {
    changer->SetBg(BgType::gold);
    changer->SetBg(BgType::none);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(plate->activeSelf());
}

TEST_F(BgChangerTest, AMissingVariantLeavesNoBackgroundAndLogs) {
    for (const BgType type : {BgType::red, BgType::green}) {
        // Going back to gold in each pass gives the next call something to hide; without it the
        // green pass would start with everything already off.
        changer->SetBg(BgType::gold);
        changer->SetBg(type);
        EXPECT_FALSE(plate->activeSelf());
        EXPECT_FALSE(glow->activeSelf());
        EXPECT_FALSE(frame->activeSelf());
    }
    // The message carries the name of the variant and that of the object holding the component.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant turn on bg of type red on item Item"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant turn on bg of type green on item Item"));
}

}  // namespace
