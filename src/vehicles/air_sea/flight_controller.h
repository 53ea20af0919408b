// `FlightController`: the base of the flying vehicles, as far as the battle interface reads it:
// the speeds of the throttle's filler, the throttle axis of the keyboard and the turn-back
// manoeuvre, which the subclasses drive from their frame (`UpdateTurnBack`). Never placed on a
// template by itself. Owned by its vehicle object; main thread only.
#pragma once

#include "src/vehicles/air_sea/turn_back_data.h"
#include "src/vehicles/base/vehicle_controller.h"

class FlightController : public VehicleController {
public:
    // World units per second; the throttle's zero maps to `minSpeed`.
    float minSpeed = 0.0f;
    float currentSpeed = 10.0f;
    TurnBackData turnBackData;

    float CurrentSpeed() override { return currentSpeed; }
    // The input axis "Accelerator"; the helicopter has none.
    virtual float ThrottleLevelInputAxis() const;

protected:
    // The own main vehicle's turn back: "Turn Around" starts it while it waits, then one step a
    // frame until it ends level, facing the other way.
    void UpdateTurnBack();
    // The manoeuvre reloads from the moment the own vehicle enters the battle.
    void OnMainTankAppeared(EventId id, EventInfo* info) override;
    // Killed in a turn, it reloads from the moment of death.
    void OnTankKilledForMain(EventId id, EventInfo* info) override;

private:
    // False when every target has been reached.
    bool TurnBackRotationStep();
};
