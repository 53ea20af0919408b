// Body sway: calm below the signed thresholds, swayed by the angle on each axis above them.
#include "src/vehicles/parts/suspension_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SuspensionControllerTest : public kr_test::EngineTest {
protected:
    SuspensionControllerTest() { sway = engine::GameObject::Create("Tank")->AddComponent<SuspensionController>(); }
    SuspensionController* sway = nullptr;
};

TEST_F(SuspensionControllerTest, TheBodySwaysOnlyAboveTheSignedThresholds) {
    const engine::Quaternion level = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    struct Row {
        engine::Vector3 rate;
        engine::Vector3 wanted;
    };
    for (const Row& row : {Row{{-3.0f, 0.0f, 0.1f}, {10.0f, 20.0f, 30.0f}}, Row{{0.4f, 0.0f, 0.4f}, {10.0f, 20.0f, 30.0f}},
                           Row{{0.6f, 0.0f, 0.0f}, {6.0f, 16.0f, 26.0f}}, Row{{0.0f, 0.0f, 0.6f}, {6.0f, 16.0f, 26.0f}}}) {
        const engine::Quaternion wanted = sway->RequiredBodyRotation(row.rate, level);
        EXPECT_LT(engine::Quaternion::Angle(wanted, engine::Quaternion::Euler(row.wanted)), 1e-2f) << row.rate.x;
    }
    // A level suspension reads 0 on each axis, whose sign counts as plus.
    const engine::Quaternion swayed = sway->RequiredBodyRotation({1.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    EXPECT_LT(engine::Quaternion::Angle(swayed, engine::Quaternion::Euler(-4.0f, -4.0f, -4.0f)), 1e-2f);
}

}  // namespace
