/*
 * Runs the component on a sphere and follows its five vectors, whose xyz is a direction and whose
 * w is a phase growing from 0 to 1. The first test looks at the starting values, the second
 * records over 3 s when each phase falls back and a new direction is drawn. Both also compare the
 * component's array with the one in the renderer's material.
 */
#include "src/fx/effects/array_mat_test.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

class ArrayMatTestTest : public EngineTest {
protected:
    ArrayMatTestTest() {
        // A fixed seed gives the same directions on each run, which the search for a negative x
        // below relies on.
        engine::Random::InitState(7);
        engine::GameObject* sphere = engine::GameObject::Create("Sphere");
        renderer = sphere->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<render::Material>("Directions", "FX/Directions"));
        directions = sphere->AddComponent<Array_Mat_Test>();
    }

    render::MeshRenderer* renderer = nullptr;
    Array_Mat_Test* directions = nullptr;
};

TEST_F(ArrayMatTestTest, ElementsStartStaggeredAFifthApartWithDirectionsOfTheFirstQuadrant) {
    // A frame of length 0 sets the component up without advancing the phases, so the starting
    // steps of 0, 0.2, 0.4, 0.6 and 0.8 can be checked unchanged.
    Frames(1, 0.0f);
    const std::span<const engine::Vector4> painted = renderer->material()->GetVectorArray("_Array");
    ASSERT_EQ(painted.size(), 5u);
    for (size_t i = 0; i < painted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painted[i], directions->array[i]);
        EXPECT_FLOAT_EQ(painted[i].w, static_cast<float>(i) / 5.0f);
        const engine::Vector3 direction{painted[i].x, painted[i].y, painted[i].z};
        EXPECT_NEAR(direction.magnitude(), 1.0f, 1e-5f);
        EXPECT_GE(direction.x, 0.0f);
        EXPECT_GE(direction.y, 0.0f);
    }
}

TEST_F(ArrayMatTestTest, EachElementRenewsEveryHalfSecondInTurn) {
    constexpr float kFrame = 0.01f;
    constexpr float kSlack = kFrame + 1e-3f;  // a renewal waits for the frame that takes w past 1
    std::array<std::vector<float>, 5> renewals;
    std::array<float, 5> last{};
    bool sawNegativeX = false;
    Frames(1, 0.0f);
    for (size_t i = 0; i < last.size(); ++i) last[i] = directions->array[i].w;
    for (int frame = 1; frame <= 300; ++frame) {
        Frames(1, kFrame);
        for (size_t i = 0; i < last.size(); ++i) {
            const engine::Vector4 element = directions->array[i];
            // The phase only grows between renewals, so a smaller value than in the last frame
            // marks one.
            if (element.w < last[i]) {
                renewals[i].push_back(static_cast<float>(frame) * kFrame);
                EXPECT_EQ(element.w, 0.0f);
                EXPECT_NEAR(engine::Vector3(element.x, element.y, element.z).magnitude(), 1.0f, 1e-5f);
                EXPECT_GE(element.y, 0.0f);
                sawNegativeX |= element.x < 0.0f;
            }
            last[i] = element.w;
        }
        ASSERT_EQ(renderer->material()->GetVectorArray("_Array")[0], directions->array[0]);
    }
    EXPECT_TRUE(sawNegativeX) << "renewed directions draw x from -0.5";
    for (size_t i = 0; i < renewals.size(); ++i) {
        SCOPED_TRACE(i);
        // With gaps of 0.5 to about 0.51 s and a first renewal after 0.5 s at the latest, 3 s hold
        // at least five.
        ASSERT_GE(renewals[i].size(), 5u);
        // The phase grows by 2 a second, so element 1 starts at 0.2 and needs (1 - 0.2) / 2 = 0.4
        // s, while element 4 needs only 0.1 s.
        const float first = (1.0f - static_cast<float>(i) / 5.0f) / 2.0f;
        EXPECT_GE(renewals[i][0], first - 1e-3f);
        EXPECT_LE(renewals[i][0], first + kSlack);
        for (size_t n = 1; n < renewals[i].size(); ++n) {
            // A renewal sets w to exactly 0 and drops what went past 1. A gap can therefore be up
            // to a frame longer than half a second, but not shorter.
            EXPECT_GE(renewals[i][n] - renewals[i][n - 1], 0.5f - 1e-3f);
            EXPECT_LE(renewals[i][n] - renewals[i][n - 1], 0.5f + kSlack);
        }
    }
}

}  // namespace
