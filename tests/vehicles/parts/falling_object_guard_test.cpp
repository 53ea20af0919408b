// The falling tree's position guard, as the vehicles install it for the scenery.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/upward_link.h"
#include "src/fx/scenery/falling_object_validation.h"
#include "src/vehicles/parts/falling_object_guard.h"
#include "src/vehicles/parts/transform_validate.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Installs the guard behind the scenery's link, has it watch a trunk, then breaks the trunk's
// position and expects the last valid one back.
class FallingObjectGuardTest : public kr_test::EngineTest {
protected:
    FallingObjectGuardTest() { UpwardLink<FallingObjectValidation>::Install(&guard); }
    // Empties the link while the guard member still exists, so no pointer to it is left behind.
    ~FallingObjectGuardTest() override { UpwardLink<FallingObjectValidation>::Install(nullptr); }

    FallingObjectGuard guard;
};

TEST_F(FallingObjectGuardTest, AFallingTrunkThatLosesItsPositionGoesBackToTheLastValidOne) {
    auto* trunk = engine::GameObject::Create("Trunk");
    trunk->transform()->SetPosition({4.0f, 1.0f, 2.0f});
    UpwardLink<FallingObjectValidation>::Get().AddFallingObjectGuard(*trunk);
    const auto* validate = trunk->GetComponent<TransformValidate>();
    ASSERT_NE(validate, nullptr);
    EXPECT_EQ(validate->typeObjectValidate, TypeObjectValidate::FallingObject);
    // This frame records the valid position; without it there would be nothing to go back to.
    Frames(1);
    // One invalid coordinate is enough, and the whole position is restored.
    trunk->transform()->SetPosition({4.0f, NAN, 2.0f});
    Frames(1);
    EXPECT_EQ(trunk->transform()->position(), (engine::Vector3{4.0f, 1.0f, 2.0f}));
}

}  // namespace
