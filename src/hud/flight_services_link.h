// `FlightServicesLink`: the battle interface's answers to a flying vehicle (the throttle, the
// gyroscope multipliers, the stat table and the out-of-map notice), installed by `LinksInstaller`.
// The tutorial has no fire lesson in this program, so `IsFireLesson` keeps its default. Stateless;
// main thread.
#pragma once

#include "src/vehicles/air_sea/flight_services.h"

class FlightServicesLink : public FlightServices {
public:
    float ThrottleValue() override;
    float GyroQualifier(bool horizontal) override;
    bool StatTableOnScreen() override;
    // Nothing without a notifier.
    void SetOutOfMapNotify(bool shown) override;
};
