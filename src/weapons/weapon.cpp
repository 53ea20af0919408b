#include "src/weapons/weapon.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "src/vehicles/base/vehicle_controller.h"

void Weapon::RegisterShot() {
    m_reload = 0.0f;
    m_heat = std::min(1.0f, m_heat + m_vehicle.GetHeating(m_shellType));
}

void Weapon::UpdateReloadingProgress() {
    const float dt = engine::Time::deltaTime();
    m_heat = std::max(0.0f, m_heat - m_vehicle.GetCooling(m_shellType) * dt);
    const float rate = RateOfFire();
    if (rate > 0.0f) m_reload = std::min(1.0f, m_reload + dt * rate / FIRE_PERIOD);
}

void Weapon::InstantReload() {
    m_reload = 1.0f;
    m_heat = 0.0f;
}

float Weapon::RateOfFire() const {
    if (m_vehicle.data == nullptr) return 0.0f;
    return m_shellType == ShellType::IRCM ? m_vehicle.IRCMROF() : m_vehicle.ROF();
}
