/*
 * Keeps reload and heat as two separate fractions. `RegisterShot` empties the first and adds to
 * the second; `UpdateReloadingProgress` then fills the first and drains the second.
 */
#include "src/weapons/weapon.h"

#include <stdexcept>

#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/vehicles/base/vehicle_controller.h"

bool Weapon::IsOverheat() {
    if (!m_vehicle.IsMain()) return false;
    // With 0.25 heat per shot, a shot is still allowed at heat 0.75 and refused above it.
    if (m_heatingProgress <= 1.0f - m_vehicle.GetHeating(m_shellType)) return false;
    EventInfo_I info(static_cast<std::int32_t>(m_shellType));
    Dispatcher::SendLocalEvent(EventId::WeaponOverheated, &info);
    return true;
}

float Weapon::ReloadingTimeSeconds() const {
    constexpr std::int32_t kGuidedMissileRecord = 2;
    if (m_shellType == ShellType::Missile_SACLOS && GameData::IsGame(Game::Vyndral)) {
        // While no record is found the search repeats on each call, and the rate of fire below
        // serves meanwhile.
        if (cashedReload != NO_CASHED_RELOAD) return cashedReload;
        if (const auto record = GameData::Find(GameData::nonConsumableInfos, kGuidedMissileRecord)) {
            cashedReload = record->reloadTime;
            return cashedReload;
        }
    }
    return FIRE_RATE_SECONDS / GetROF();
}

void Weapon::UpdateReloadingProgress() {
    const float dt = engine::Time::deltaTime();
    // Cooling comes before the early return, so a reloaded weapon cools too.
    m_heatingProgress = engine::Mathf::Clamp01(m_heatingProgress - m_vehicle.GetCooling(m_shellType) * dt);
    if (m_isReloaded) return;
    // At 30 shots per minute a reload takes 2 s, so a frame of 0.1 s adds 0.05.
    m_reloadingProgress += dt / ReloadingTimeSeconds();
    if (m_reloadingProgress < 1.0f) return;
    m_isReloaded = true;
    if (!m_vehicle.IsMain()) return;
    EventInfo_I info(static_cast<std::int32_t>(m_shellType));
    Dispatcher::SendLocalEvent(EventId::WeaponReloaded, &info);
}

void Weapon::RegisterShot() {
    m_isReloaded = false;
    m_reloadingProgress = 0.0f;
    m_heatingProgress += m_vehicle.GetHeating(m_shellType);
}

void Weapon::InstantReload() {
    // `m_isReloaded` is left alone, so that the next update completes the reload and sends its
    // event.
    m_reloadingProgress = 1.0f;
    m_heatingProgress = 0.0f;
}

float Weapon::GetROF() const {
    switch (m_shellType) {
        case ShellType::Usual: return m_vehicle.ROF();
        case ShellType::Missile_SACLOS: return VehicleController::DEFAULT_ROCKET_FIRE_RATE;
        case ShellType::IRCM: return m_vehicle.IRCMROF();
        default: throw std::out_of_range("shellType");
    }
}
