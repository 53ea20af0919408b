// Component-wise closeness of engine maths values, for tests: EXPECT_TRUE(Near(a, b)) prints
// both values when they differ by more than the tolerance. Header only; test threads.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace kr_test {

template <typename V, int N>
::testing::AssertionResult NearComponents(const V& actual, const V& expected, float tolerance) {
    for (int i = 0; i < N; ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            auto failure = ::testing::AssertionFailure() << "got (";
            for (int j = 0; j < N; ++j) failure << (j ? ", " : "") << actual[j];
            failure << ") expected (";
            for (int j = 0; j < N; ++j) failure << (j ? ", " : "") << expected[j];
            return failure << ") within " << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(engine::Vector2 a, engine::Vector2 b, float tolerance = 1e-4f) {
    return NearComponents<engine::Vector2, 2>(a, b, tolerance);
}
inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
    return NearComponents<engine::Vector3, 3>(a, b, tolerance);
}
inline ::testing::AssertionResult Near(engine::Vector4 a, engine::Vector4 b, float tolerance = 1e-4f) {
    return NearComponents<engine::Vector4, 4>(a, b, tolerance);
}
// Quaternions q and -q are the same rotation; either sign matches.
inline ::testing::AssertionResult Near(engine::Quaternion a, engine::Quaternion b, float tolerance = 1e-4f) {
    const engine::Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    if (NearComponents<engine::Quaternion, 4>(a, negated, tolerance)) return ::testing::AssertionSuccess();
    return NearComponents<engine::Quaternion, 4>(a, b, tolerance);
}

}  // namespace kr_test
