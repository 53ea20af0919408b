// The Polvane hangar's walking machine, opened as the client opens the hangar: its controller holds
// the model's animation and upper body, and it runs every frame of the scene (the keypad tuning
// answers).
#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "src/vehicles/tanks/mech_controller.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

class WalkingMachinePlacementTest : public kr_test::HangarPlacementTest {
protected:
    ~WalkingMachinePlacementTest() override {
        engine::Input::Reset();
        GameData::SetCurrentGame(Game::Ugrastan);
    }
};

TEST_F(WalkingMachinePlacementTest, ThePolvaneHangarsWalkingMachineRunsWithItsModel) {
    GameData::SetCurrentGame(Game::Polvane);
    Open("scnh_pv_standart");
    ASSERT_NE(scene, nullptr);
    auto* mech = engine::FindObjectOfType<MechController>();
    ASSERT_NE(mech, nullptr);
    ASSERT_NE(mech->animator.Get(), nullptr);
    EXPECT_NE(mech->animator->runtimeAnimatorController(), nullptr) << "no walk and turn parameters to write";
    ASSERT_NE(mech->body.Get(), nullptr);
    EXPECT_NE(mech->body.Get(), mech->transform()) << "the upper body turns, not the whole machine";
    EXPECT_EQ(mech->body->name(), "UpperBody");
    engine::Input::InjectKeyTap(engine::KeyCode::KeypadPlus);
    Frames(2);
    EXPECT_FLOAT_EQ(mech->walkSpeed, 1.05f);
}

}  // namespace
