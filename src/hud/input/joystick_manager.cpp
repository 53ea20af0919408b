/*
 * Gives battle code one access point to the sticks and passes the registered dead zones to the
 * floating joystick. Registering or dropping a zone rebuilds the joystick's whole list, and
 * `Start` builds it once more for zones registered earlier.
 */
#include "src/hud/input/joystick_manager.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "src/data/profile_info.h"
#include "src/hud/input/float_speed_xy_joystick.h"
#include "src/hud/input/i_dead_zone.h"
#include "src/hud/input/joystick_controller.h"

KR_COMPONENT(JoystickManager, KR_FIELD(joysticks), KR_FIELD(ScreenJoystick), KR_FIELD(horizontalGyroQualifier),
             KR_FIELD(verticalGyroQualifier));

namespace {

engine::Ref<JoystickManager> g_joystickManager;

}  // namespace

JoystickManager* JoystickManager::Instance() { return g_joystickManager.Get(); }

void JoystickManager::UpdateDeadZones() {
    JoystickManager* manager = g_joystickManager.Get();
    FloatSpeedXYJoystick* screen = manager != nullptr ? manager->ScreenJoystick.Get() : nullptr;
    if (screen == nullptr) return;
    // Rebuilt from nothing, or old rectangles would pile up. Rectangles are read only now, so a
    // zone that moves needs another call.
    screen->ClearAreaExcepts();
    for (const IDeadZone* zone : manager->deadZoneObjects) screen->AddAreaExcepts(zone->GetDeadZone());
}

JoystickController* JoystickManager::Stick(std::size_t index) const {
    if (index >= joysticks.size() || !joysticks[index]) return nullptr;
    return joysticks[index]->GetComponent<JoystickController>();
}

// The list holds plain pointers that it doesn't own: a zone must report off before it is
// destroyed, because the next rebuild calls it.
void JoystickManager::OnDeadZoneObjectStateChanged(IDeadZone* zone, bool on) {
    const auto found = std::find(deadZoneObjects.begin(), deadZoneObjects.end(), zone);
    if (on) {
        if (found != deadZoneObjects.end()) return;
        deadZoneObjects.push_back(zone);
    } else {
        if (found == deadZoneObjects.end()) return;
        deadZoneObjects.erase(found);
    }
    UpdateDeadZones();
}

void JoystickManager::Awake() { g_joystickManager = this; }

void JoystickManager::Start() {
    const bool gyroscope = ProfileInfo::ControlOption() == kGyroscopeControlOption;
    for (std::size_t i = 0; i < joysticks.size(); ++i) {
        // Relies on the sticks' `Awake` having set `IsOn`.
        if (JoystickController* stick = Stick(i)) stick->SetVisible(stick->IsOn() && !gyroscope);
    }
    UpdateDeadZones();
}

void JoystickManager::OnDestroy() {
    // A replaced manager must not clear its successor.
    if (g_joystickManager.Get() == this) g_joystickManager = nullptr;
}
