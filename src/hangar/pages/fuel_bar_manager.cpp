/*
 * Draws the fuel gauge as three tiled sprites whose widths stand for can counts. The creation step
 * finds the sprites and subscribes to both fuel events; each event and each enabling then leads to
 * a redraw from the profile, so no fuel value is kept here. The flag set at the end of creation
 * gates both redrawing and unsubscribing.
 */
#include "src/hangar/pages/fuel_bar_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/dispatcher.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"

KR_COMPONENT(FuelBarManager, KR_FIELD(commonFuelCan), KR_FIELD(vipFuelCan), KR_FIELD(emptyFuelCan),
             KR_FIELD(fuelCanHeight), KR_FIELD(fuelCanWidth), KR_FIELD(vipFuelCanEnabledColor),
             KR_FIELD(vipFuelCanDisabledColor));

namespace {

constexpr std::int32_t kBonusTankVehicle = 6;
constexpr float kDisabledAlpha = 0.3f;

ui::TiledSprite* TiledOf(const engine::Ref<engine::GameObject>& can) {
    return can ? can->GetComponent<ui::TiledSprite>() : nullptr;
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

bool FuelBarManager::HasBonusTank() {
    // The upgrade table may be null, so it is tested before the lookup; without it only VIP
    // counts.
    return ProfileInfo::IsPlayerVIP() ||
           (ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(kBonusTankVehicle));
}

void FuelBarManager::Awake() { Create(); }

void FuelBarManager::Create() {
    commonFuelCanSprite = TiledOf(commonFuelCan);
    vipFuelCanSprite = TiledOf(vipFuelCan);
    emptyFuelCanSprite = TiledOf(emptyFuelCan);
    if (!commonFuelCanSprite || !vipFuelCanSprite || !emptyFuelCanSprite) {
        // A gauge without its cans stays inert instead of failing on every fuel change.
        engine::Debug::LogError("Some of fuel cans was not set");
        return;
    }
    Dispatcher::Subscribe(EventId::FuelUpdated, {this, &FuelBarManager::OnFuelEvent}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::MaxFuelUpdated, {this, &FuelBarManager::OnFuelEvent}, Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
}

// Fuel events that arrive while the gauge is hidden are dropped by `UpdateFuelCans`, so showing it
// has to redraw.
void FuelBarManager::OnEnable() { UpdateFuelCans(); }

void FuelBarManager::OnDestroy() {
    if (!m_subscribed) return;
    Dispatcher::Unsubscribe(EventId::FuelUpdated, {this, &FuelBarManager::OnFuelEvent});
    Dispatcher::Unsubscribe(EventId::MaxFuelUpdated, {this, &FuelBarManager::OnFuelEvent});
}

void FuelBarManager::UpdateFuelCans() {
    if (!m_subscribed || !gameObject()->activeInHierarchy()) return;
    // The error is logged here, so a failing redraw does not spread to whoever raised the fuel
    // event.
    try {
        Redraw();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Error while updating fuel cans! ") + error.what());
    }
}

void FuelBarManager::Redraw() {
    ui::TiledSprite* vip = vipFuelCanSprite.Get();
    ui::TiledSprite* common = commonFuelCanSprite.Get();
    ui::TiledSprite* empty = emptyFuelCanSprite.Get();
    if (vip == nullptr || common == nullptr || empty == nullptr) return;
    // Only whole units fill a can: fuel 7.9 draws 7.
    const int units = static_cast<int>(std::trunc(ProfileInfo::Fuel()));
    const bool gorvint = GameTitles::IsGame(Game::Gorvint);
    if (HasBonusTank()) {
        // The bonus row takes what exceeds the common cans: 11 units give 11 − 10 = 1 can, 30 wide
        // at the default width; 8 units give −2, clamped to 0.
        vip->SetDimensions({GetNewXSize(std::clamp(units - kCommonCans, 0, kBonusCans)), fuelCanHeight});
        vip->SetColor(gorvint ? vipFuelCanEnabledColor : WithAlpha(vip->color(), 1.0f));
    } else {
        // Without the bonus tank both cans are drawn at full width but dimmed, whatever the fuel.
        // Gorvint uses the whole scene colour, other titles change only the alpha.
        vip->SetDimensions({GetNewXSize(kBonusCans), fuelCanHeight});
        vip->SetColor(gorvint ? vipFuelCanDisabledColor : WithAlpha(vip->color(), kDisabledAlpha));
    }
    common->SetDimensions({GetNewXSize(std::clamp(units, 0, kCommonCans)), fuelCanHeight});
    empty->SetDimensions({GetNewXSize(ProfileInfo::MaxFuel()), fuelCanHeight});
}

std::vector<ui::BaseSprite*> FuelBarManager::GetFuelBonusBars() {
    if (ui::TiledSprite* vip = vipFuelCanSprite.Get()) return {vip};
    return {};
}
