#include "src/hud/flight_services_link.h"

#include "src/hud/controls/throttle_level.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/table/notifier.h"
#include "src/hud/table/stat_table.h"

float FlightServicesLink::ThrottleValue() { return ThrottleLevel::Value(); }

float FlightServicesLink::GyroQualifier(bool horizontal) {
    const JoystickManager* manager = JoystickManager::Instance();
    if (manager == nullptr) return 1.0f;
    return horizontal ? manager->HorizontalGyroQualifier() : manager->VerticalGyroQualifier();
}

bool FlightServicesLink::StatTableOnScreen() { return StatTable::OnScreen(); }

void FlightServicesLink::SetOutOfMapNotify(bool shown) {
    Notifier* notifier = Notifier::Instance();
    if (notifier == nullptr) return;
    if (shown) {
        notifier->ShowOutOfMapNotify();
    } else {
        notifier->StopOutOfMapNotify();
    }
}
