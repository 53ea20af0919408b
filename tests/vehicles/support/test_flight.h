// A flying vehicle for tests: no flight of its own, it drives the turn-back manoeuvre from its
// frame as the flying titles do, and its speeds are set by the test. Test-only; main thread.
#pragma once

#include "src/vehicles/air_sea/flight_controller.h"

namespace kr_test {

class TestFlight : public FlightController {
public:
    float OdometerRatioLegacy() const override { return 1.0f; }
    float SpeedRatioLegacy() const override { return 1.0f; }
    float MaxShootAngle() const override { return 20.0f; }
    float CorrectionTime() const override { return 0.5f; }
    bool NeedCorrectAimY() const override { return false; }
    void MovePlayer() override {}
    bool PrimaryFire() override { return false; }
    void UpdateBotPrefabs() override {}
    float ThrottleLevelInputAxis() const override { return throttleAxis; }
    using FlightController::OnTankKilledForMain;

    float throttleAxis = 0.0f;

protected:
    void Update() override {
        FlightController::Update();
        UpdateTurnBack();
    }
};

}  // namespace kr_test
