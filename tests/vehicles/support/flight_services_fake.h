// A stand-in for the battle interface's answers to a flying vehicle: the throttle and the fire
// lesson the test sets and the out-of-map notice it records. Installed while it lives; test-only; main thread.
#pragma once

#include <optional>

#include "src/core/upward_link.h"
#include "src/vehicles/air_sea/flight_services.h"

namespace kr_test {

struct FakeFlightServices : FlightServices {
    FakeFlightServices() { UpwardLink<FlightServices>::Install(this); }
    ~FakeFlightServices() override { UpwardLink<FlightServices>::Install(nullptr); }
    float ThrottleValue() override { return throttle; }
    void SetOutOfMapNotify(bool shown) override { outOfMapNotify = shown; }
    bool IsFireLesson() override { return fireLesson; }

    float throttle = 0.0f;
    std::optional<bool> outOfMapNotify;
    bool fireLesson = false;
};

}  // namespace kr_test
