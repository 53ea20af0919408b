// `AircraftAnimationController`: the moving parts of an aircraft, told once per physics step by the
// aircraft on its object: the propellers spin with its speed, on the own plane the ailerons follow
// the stick smoothed and the body shakes a little with speed; a dead plane's body rests. Finds its
// aircraft and parts when it starts. A component of the vehicle template; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/vehicles/air_sea/aileron.h"

class AircraftController;
class Propeller;

class AircraftAnimationController : public engine::Behaviour {
public:
    static constexpr float SHAKING_RATIO = 0.000125f;
    static constexpr float STEERING_SMOOTHNESS_RATIO = 0.125f;

    // The body the shake moves: the aircraft's `shipTransform`, else this object.
    void Receive();
    void SpinPropeller(float value);
    void TurnAilerons(Steering steering, float value);
    void RestoreValues();

    float requiredVerticalTurnValue = 0.0f;
    float requiredHorizontalTurnValue = 0.0f;
    float currentVerticalTurnValue = 0.0f;
    float currentHorizontalTurnValue = 0.0f;
    engine::Vector3 initialBodyLocalPosition;

protected:
    void Start() override;

private:
    engine::Transform* Body() const;

    engine::Ref<AircraftController> aircraftController;
    std::vector<engine::Ref<Aileron>> ailerons;
    std::vector<engine::Ref<Propeller>> propellers;
};
