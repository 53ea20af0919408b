/*
 * Drives a sliding gate both by direct calls and through the trigger it sets up. The fixture
 * builds a gate with one or two door children, and the tests advance frames and compare the doors'
 * world positions with their closed and open places. A movement in progress must finish before
 * another request is taken, so the tests leave time for each one to end.
 */
#include "src/fx/scenery/gate_control.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "tests/testing/engine_fixture.h"

namespace {

class GateControlTest : public kr_test::EngineTest {
protected:
    GateControl* Gate(int doors) {
        engine::GameObject* gate = engine::GameObject::Create("Gate");
        // Held inactive until the doors are parented and the direction is set, so the gate starts
        // up with its final set of children.
        gate->SetActive(false);
        gate->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 5.0f});
        for (int i = 0; i < doors; ++i) {
            engine::GameObject* door = engine::GameObject::Create(i == 0 ? "Left" : "Right");
            door->transform()->SetParent(gate->transform(), false);
            // The doors stand 1 to either side of the gate, which itself is at z = 5; that is why
            // the expected world positions all have z = 5.
            door->transform()->SetLocalPosition(engine::Vector3{i == 0 ? -1.0f : 1.0f, 0.0f, 0.0f});
        }
        auto* control = gate->AddComponent<GateControl>();
        control->Reset();
        control->direction = engine::Vector3{1.0f, 0.0f, 0.0f};
        gate->SetActive(true);
        Frames(1);
        return control;
    }
};

TEST_F(GateControlTest, AOneChildGateMovesOnlyItsLeftDoorAndARequestMidMovementIsDropped) {
    GateControl* gate = Gate(1);
    EXPECT_FALSE(gate->rightDoor);
    ASSERT_TRUE(gate->leftDoor);
    gate->Open();
    // Four frames are short of the full travel, so the close that follows arrives during the
    // opening.
    Frames(4);
    EXPECT_TRUE(gate->inTransition);
    gate->Close();
    Frames(8);
    EXPECT_TRUE(gate->open) << "the close asked mid-way was dropped";
    EXPECT_FALSE(gate->inTransition);
    // The left door slides 2.7 against the direction, from -1 to -3.7; in the two-door test the
    // right one mirrors it, from 1 to 3.7.
    EXPECT_EQ(gate->leftDoor->position(), (engine::Vector3{-3.7f, 0.0f, 5.0f}));

    gate->Close();
    Frames(12);
    EXPECT_FALSE(gate->open);
    EXPECT_EQ(gate->leftDoor->position(), (engine::Vector3{-1.0f, 0.0f, 5.0f}));
}

TEST_F(GateControlTest, TheTriggerOpensTheGateOnEntryAndClosesItOnExit) {
    GateControl* gate = Gate(2);
    // The doors are children 0 and 1, so the trigger added by the gate at start-up comes third.
    engine::GameObject* trigger = gate->transform()->GetChild(2)->gameObject();
    EXPECT_EQ(trigger->name(), "Trigger");
    EXPECT_EQ(trigger->transform()->position(), (engine::Vector3{0.0f, 1.0f, 5.0f}));
    EXPECT_TRUE(trigger->GetComponent<physics::SphereCollider>()->isTrigger());

    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform()->SetPosition(engine::Vector3{0.0f, 1.0f, 5.5f});
    // The car needs a rigidbody for physics to report the trigger contact; being kinematic, it
    // stays where the test puts it.
    car->AddComponent<physics::Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<physics::BoxCollider>();
    // Short frames let the physics steps notice the overlap, and 1.5 s leaves room for the whole
    // movement after it.
    For(1.5f, 0.02f);
    EXPECT_TRUE(gate->open);
    EXPECT_EQ(gate->rightDoor->position(), (engine::Vector3{3.7f, 0.0f, 5.0f}));
    car->transform()->SetPosition(engine::Vector3{0.0f, 1.0f, 50.0f});
    For(1.5f, 0.02f);
    EXPECT_FALSE(gate->open);
}

}  // namespace
