// The engine's own seedable random source (xorshift128): spawn jitter, effects, bot choices.
// One shared state, seeded from the clock at start; InitState makes every later draw repeat for
// a given seed. Main thread only (the state is unguarded, like the engine's).
#pragma once

#include <cstdint>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
    };

    static void InitState(int seed);
    // The whole generator, so a caller can draw a seeded sequence and put the shared one back.
    static State state() { return state_; }
    static void SetState(State state) { state_ = state; }

    // 0..1, both ends included.
    static float value();
    // min..max, both ends included.
    static float Range(float min, float max);
    // min..max-1; for max < min, max+1..min; min when they are equal.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    // A rotation drawn evenly over all orientations.
    static Quaternion rotation();

private:
    static uint32_t Next();
    static State Seeded(uint32_t seed);

    static State state_;
};

}  // namespace engine
