/*
 * Checks that the hand brake reads as released when there is no button, no item or no press, and
 * that the static instance lasts only as long as its object.
 */
#include "src/hud/hand_brake_button.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/ui_item.h"
#include "src/hud/vehicle_hud_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheHandBrakeIsReleasedWithoutAButtonOrAnItemAndTheInstanceEndsWithIt) {
    VehicleHudLink link;
    EXPECT_FALSE(link.HandBrakePressed());
    auto* object = engine::GameObject::Create("HandBrake");
    auto* button = object->AddComponent<HandBrakeButton>();
    EXPECT_EQ(HandBrakeButton::Instance(), button);
    EXPECT_FALSE(link.HandBrakePressed());
    button->btnHandBrake = object->AddComponent<ui::UIItem>();
    EXPECT_FALSE(link.HandBrakePressed()) << "not held";
    // Destroyed immediately, so the instance can be checked on the next line without running a
    // frame.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(HandBrakeButton::Instance(), nullptr);
    EXPECT_FALSE(HandBrakeButton::IsPressed());
}

}  // namespace
