#include "platform/engine/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluateHandValues) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Hermite with tangents: over a unit span, h10(0.5) = 0.125 times the leaving slope 2.
    const AnimationCurve sloped{{0, 0, 0, 2}, {1, 0, 0, 0}};
    const AnimationCurve hill{{4, 0}, {0, 0}, {2, 4}};  // out of order on purpose
    const AnimationCurve step{{0, 1, 0, INFINITY}, {1, 5}};
    const struct {
        const AnimationCurve* curve;
        float time, value;
    } cases[] = {
        {&linear, 0.5f, 2.5f}, {&linear, 2, 10},       {&linear, -1, 0}, {&linear, 9, 10}, {&ease, 0.25f, 0.15625f},
        {&ease, 0.5f, 0.5f},   {&sloped, 0.5f, 0.25f}, {&hill, 1, 2},    {&hill, 3, 2},    {&hill, 2, 4},
        {&step, 0.99f, 1},     {&step, 1, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.3f), 3.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 2, 1, 7).Evaluate(5), 2.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurveTest, EditingKeepsKeysSorted) {
    AnimationCurve curve{{0, 0}, {2, 4}};
    EXPECT_EQ(curve.AddKey(1, 1), 1);
    EXPECT_EQ(curve.AddKey(1, 9), -1);  // a key already sits there
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.MoveKey(0, {3, 8}), 2);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    EXPECT_FLOAT_EQ(curve[2].value, 8.0f);
    // A move onto another key fails and leaves the curve as it was.
    EXPECT_EQ(curve.MoveKey(0, {2, 0}), -1);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(7, {5, 0}), -1);
    curve.RemoveKey(1);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.length(), 2);
    curve.SetKeys(curve.keys());
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve[1].time, 3.0f);
}

}  // namespace
}  // namespace engine
