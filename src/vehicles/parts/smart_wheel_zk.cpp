/*
 * Scales the wheel's ray length by a level read from a curve over the time without ground.
 * `ReloadMutationLevel` passes that time to a group of wheels, skipping empty references, and the
 * stored level applies whenever the ray length is next calculated.
 */
#include "src/vehicles/parts/smart_wheel_zk.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

void SmartWheelZK::CalculateMutationLevel(float secondsWithoutGround) {
    mutationLevel = mutationOverTimeWithoutGroun.Evaluate(secondsWithoutGround);
}

float SmartWheelZK::CalulateRayCastLenght() const {
    const float length = Wheel::CalulateRayCastLenght();
    // A level of 0.5 halves the base length; one outside 0 to 1 is logged on every call and the
    // base length is used unscaled.
    if (mutationLevel < 0.0f || mutationLevel > 1.0f) {
        engine::Debug::LogError("Uncorrect mutation curve in " + gameObject()->name());
        return length;
    }
    return length * mutationLevel;
}

void SmartWheelZKExtensions::ReloadMutationLevel(std::span<const engine::Ref<SmartWheelZK>> wheels,
                                                 float secondsWithoutGround) {
    for (const auto& wheel : wheels) {
        if (wheel) wheel->CalculateMutationLevel(secondsWithoutGround);
    }
}

KR_DERIVED_COMPONENT(SmartWheelZK, Wheel, KR_FIELD(mutationOverTimeWithoutGroun));
