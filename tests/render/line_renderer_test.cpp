/*
 * Checks a line's points, widths, colours and bounds, including the refusal of bad indices, widths
 * and counts, each of which leaves the earlier state in place.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, LinePointsWidthsColoursAndBounds) {
    auto* line = engine::GameObject::Create("Aim")->AddComponent<render::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {4, 2, 0});
    // With two points the valid indices are 0 and 1.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no position 2 of 2"));
    EXPECT_EQ(line->GetPosition(1), (engine::Vector3{4, 2, 0}));
    line->SetStartWidth(0.2f);
    line->SetEndWidth(-1.0f);
    EXPECT_EQ(line->startWidth(), 0.2f);
    // The negative width is refused, which leaves the default of 1.
    EXPECT_EQ(line->endWidth(), 1.0f);
    line->SetEndColor({1, 0, 0, 0});
    EXPECT_EQ(line->endColor().a, 0.0f);

    EXPECT_EQ(line->bounds().max(), (engine::Vector3{4, 2, 0}));
    line->SetUseWorldSpace(false);
    line->transform()->SetPosition({10, 0, 0});
    // The points now count from the object, so the untouched point 0 at the origin moves to x 10.
    EXPECT_EQ(line->bounds().min(), (engine::Vector3{10, 0, 0}));
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
