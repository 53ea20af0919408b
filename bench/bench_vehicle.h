// The plainest battle vehicle for benchmarks: the title's ratios at 1, no gun of its own, no
// driving unless a benchmark gives it one. Main thread only.
#pragma once

#include "src/vehicles/base/vehicle_controller.h"

class BenchVehicle : public VehicleController {
public:
    float OdometerRatioLegacy() const override { return 1.0f; }
    float SpeedRatioLegacy() const override { return 1.0f; }
    float MaxShootAngle() const override { return 30.0f; }
    float CorrectionTime() const override { return 0.0f; }
    bool NeedCorrectAimY() const override { return false; }
    void MovePlayer() override {}
    bool PrimaryFire() override { return false; }
    void UpdateBotPrefabs() override {}
};
