/*
 * Feeds the hangar's parameter bars with a current and a prospective value, each against a scale
 * taken from a vehicle group. Every trigger ends in UpdateBars, which picks the work by the name
 * of the active page. RecalcMaxStats has to run before the comparison, because Fill reads the
 * maxima it leaves in maxParams. The comparison methods return early when something they need is
 * absent, and the bars then keep what they last showed.
 */
#include "src/hangar/delta_bars_module.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/bodykit_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/user_vehicle.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"

KR_COMPONENT(DeltaBarsModule, KR_FIELD(armorBar), KR_FIELD(attackBar), KR_FIELD(rocketAttackBar), KR_FIELD(speedBar),
             KR_FIELD(rofBar), KR_FIELD(ircmRofBar));

namespace {

using VehicleParameter = DeltaBarsModule::VehicleParameter;
using Parameters = VehicleInfo::Parameters;

DeltaBarsModule* g_deltaBarsModule = nullptr;

// Awake and OnDestroy both walk this one list, so an event added here is subscribed and
// unsubscribed together.
constexpr EventId kRecomputedOn[] = {EventId::VehicleSelected, EventId::PatternSelected, EventId::DecalSelected,
                                     EventId::ModuleSelected, EventId::VehiclesUpgradesReceived};

bool Has(ShopItemType kinds, ShopItemType kind) { return (kinds & kind) != ShopItemType::None; }

float ValueOf(const Parameters& parameters, VehicleParameter parameter) {
    const auto found = parameters.find(parameter);
    // A parameter the vehicle does not list counts as 0, so its bar is drawn empty instead of
    // keeping an old value.
    return found != parameters.end() ? found->second : 0.0f;
}

// The result is a share of the base value, not an absolute amount: RecalcMaxStats multiplies it by
// the group's best base, so 0.1 on a base of 200 adds 20.
float GainOf(const BodykitData& bodykit, VehicleParameter parameter) {
    switch (parameter) {
        case VehicleParameter::Armor: return bodykit.Armor();
        case VehicleParameter::Damage: return bodykit.Damage();
        case VehicleParameter::RocketDamage: return bodykit.RocketDamage();
        case VehicleParameter::Speed: return bodykit.Speed();
        case VehicleParameter::RoF: return bodykit.ROF();
        case VehicleParameter::IRCMRoF: return bodykit.IRCMROF();
        default: return 0.0f;
    }
}

// The best gain for `parameter` among the shop's listed items; 0 without the shop or items.
template <class Shop>
float BestGain(VehicleParameter parameter) {
    const Shop* shop = Shop::Instance();
    // Starting from 0 means an item that lowers the parameter cannot pull the scale maximum down.
    float best = 0.0f;
    if (shop == nullptr || !shop->GetSelectors()) return best;
    for (const auto& [id, cell] : *shop->GetSelectors()) {
        const auto* bodykit = cell ? cell->template GetData<BodykitData>() : nullptr;
        if (bodykit != nullptr) best = std::max(best, GainOf(*bodykit, parameter));
    }
    return best;
}

std::int32_t GroupOf(std::int32_t vehicleId) {
    const auto info = GameCatalogues::Find(GameCatalogues::vehicleInfos, vehicleId);
    // A vehicle missing from the catalogue is put in group 0; the comparisons check the installed
    // vehicle first, so they do not reach this case.
    return info ? info->vehicleGroup : 0;
}

}  // namespace

DeltaBarsModule* DeltaBarsModule::Instance() { return g_deltaBarsModule; }

void DeltaBarsModule::Awake() {
    g_deltaBarsModule = this;
    const std::pair<VehicleParameter, engine::Ref<DeltaProgressBar>*> placed[] = {
        {VehicleParameter::Armor, &armorBar},       {VehicleParameter::Damage, &attackBar},
        {VehicleParameter::RocketDamage, &rocketAttackBar}, {VehicleParameter::Speed, &speedBar},
        {VehicleParameter::RoF, &rofBar},           {VehicleParameter::IRCMRoF, &ircmRofBar}};
    for (const auto& [parameter, bar] : placed) {
        // Bars absent from the scene are left out of the map, so scales are computed and values
        // filled just for those that exist.
        if (*bar) bars[parameter] = *bar;
    }
    for (const EventId id : kRecomputedOn) Dispatcher::Subscribe(id, {this, &DeltaBarsModule::OnChanged}, Dispatcher::NORMAL_PRIORITY);
}

void DeltaBarsModule::OnEnable() { UpdateBars(); }

void DeltaBarsModule::OnDestroy() {
    if (g_deltaBarsModule == this) g_deltaBarsModule = nullptr;
    for (const EventId id : kRecomputedOn) Dispatcher::Unsubscribe(id, {this, &DeltaBarsModule::OnChanged});
}

void DeltaBarsModule::OnChanged(EventId, EventInfo*) { UpdateBars(); }

void DeltaBarsModule::UpdateBars() {
    const HangarController* hangar = HangarController::Instance();
    const std::string* page = GUIPager::ActivePageName();
    // VehicleSelected and the other events can arrive before the hangar is ready or while no page
    // is active; the bars are then left alone.
    if (hangar == nullptr || !hangar->IsInitialized() || page == nullptr) return;
    constexpr ShopItemType kVehicleAndModule = ShopItemType::Vehicle | ShopItemType::Module;
    if (*page == "VehicleShopWindow") {
        RecalcMaxStats(kVehicleAndModule);
        CompareVehicles();
    } else if (*page == "PatternShop") {
        RecalcMaxStats(kVehicleAndModule | ShopItemType::Pattern);
        const EntityData* selected = PatternShop::Instance() != nullptr ? PatternShop::Instance()->SelectedItemData() : nullptr;
        // With nothing selected the id is 0 and CompareBodykit returns at once: the maxima are
        // fresh, but the bars are not repainted.
        CompareBodykit(ShopItemType::Pattern, selected != nullptr ? selected->Id() : 0);
    } else if (*page == "DecalShop") {
        RecalcMaxStats(kVehicleAndModule | ShopItemType::Decal);
        const EntityData* selected = DecalShop::Instance() != nullptr ? DecalShop::Instance()->SelectedItemData() : nullptr;
        CompareBodykit(ShopItemType::Decal, selected != nullptr ? selected->Id() : 0);
    } else if (*page == "Armory") {
        RecalcMaxStats(kVehicleAndModule);
        CompareModule();
    }
}

void DeltaBarsModule::RecalcMaxStats(ShopItemType kinds) {
    maxParams.clear();
    // Indexing creates an empty entry for each placed bar; the loop below walks these entries, so
    // without this line no maximum would be computed. If there are no groups they stay empty and
    // MaxOf gives 0.
    for (const auto& [parameter, bar] : bars) maxParams[parameter];
    const auto& groups = VehicleShop::GetVehiclesByGroups();
    if (!groups) return;
    for (const auto& [group, vehicles] : *groups) {
        for (auto& [parameter, maxima] : maxParams) {
            // The maximum is the best fully upgraded value plus the best bodykit gain on the best
            // base value. With base 200, top 260 and a best pattern gain of 0.1 it is 260 + 0.1 *
            // 200 = 280; without the pattern flag it is 260. The parts may come from different
            // vehicles of the group, so the sum is an upper bound.
            float best = 0.0f;
            float base = 0.0f;
            if (Has(kinds, ShopItemType::Vehicle)) {
                // The base is not added to the maximum itself; it is needed for the bodykit terms,
                // which would be multiplied by 0 if the Vehicle flag were left out.
                for (const auto& info : vehicles) base = std::max(base, ValueOf(info->baseParams, parameter));
            }
            if (Has(kinds, ShopItemType::Module)) {
                float top = 0.0f;
                for (const auto& info : vehicles) {
                    // A full vehicle is built for each parameter and each vehicle: six bars and
                    // ten vehicles mean sixty builds per refresh, worth remembering before adding
                    // more triggers.
                    const UserVehicle full(info->Id(), VehicleUpgrades::GetFullModuleUpgrades(info->Id()));
                    top = std::max(top, ValueOf(full.parameters, parameter));
                }
                best += top;
            }
            if (Has(kinds, ShopItemType::Pattern)) best += BestGain<PatternShop>(parameter) * base;
            if (Has(kinds, ShopItemType::Decal)) best += BestGain<DecalShop>(parameter) * base;
            maxima[group] = best;
        }
    }
}

float DeltaBarsModule::MaxOf(VehicleParameter parameter, std::int32_t group) const {
    const auto maxima = maxParams.find(parameter);
    // Lookup by find keeps this method const and adds no entries; an unknown parameter or group
    // simply has a maximum of 0.
    if (maxima == maxParams.end()) return 0.0f;
    const auto found = maxima->second.find(group);
    return found != maxima->second.end() ? found->second : 0.0f;
}

void DeltaBarsModule::CompareVehicles() {
    const std::int32_t installed = ProfileInfo::InstalledVehicle();
    const auto current = GameCatalogues::Find(GameCatalogues::vehicleInfos, installed);
    const VehicleInfo* selected = VehicleShop::VehicleInViewInfo();
    if (!current || selected == nullptr) return;
    // Each side is scaled by its own group, so a vehicle from a stronger group is measured against
    // that group's best, and equal values can give bars of different length.
    Fill(current->baseParams, selected->baseParams, current->vehicleGroup, selected->vehicleGroup);
}

void DeltaBarsModule::CompareModule() {
    const std::int32_t installed = ProfileInfo::InstalledVehicle();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const ModuleShop* shop = ModuleShop::Instance();
    if (!upgrades || shop == nullptr || !GameCatalogues::Find(GameCatalogues::vehicleInfos, installed)) return;
    const UserVehicle vehicle(installed, upgrades);
    const Parameters primary = vehicle.GetRealParameters(true, true, false);
    const ModuleType type = shop->ModuleInViewType();
    // With no module in view, or one at its top level, both sides get the same parameters and the
    // bars show no change. The check also keeps the next line from asking for a level past the
    // last; a module at level 3 of 5 is compared with level 4.
    const bool maxed = type == ModuleType::None || upgrades->IsModuleUpgradedMaximally(type);
    const Parameters secondary = maxed ? primary : vehicle.GetParameters(type, upgrades->GetModuleLevel(type) + 1);
    const std::int32_t group = GroupOf(installed);
    Fill(primary, secondary, group, group);
}

void DeltaBarsModule::CompareBodykit(ShopItemType kind, std::int32_t selectedId) {
    const std::int32_t installed = ProfileInfo::InstalledVehicle();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    if (!upgrades || selectedId <= 0 || !GameCatalogues::Find(GameCatalogues::vehicleInfos, installed)) return;
    const UserVehicle vehicle(installed, upgrades);
    // Any kind other than Pattern is read as a decal, so a new kind needs its own branch here.
    const std::int32_t installedId = kind == ShopItemType::Pattern ? upgrades->CamouflageId() : upgrades->DecalId();
    const std::int32_t group = GroupOf(installed);
    // Both sides are computed by the same method from the same vehicle and differ only in the
    // bodykit id, so the difference shown is the effect of the exchange.
    Fill(vehicle.GetParametersWithBodykit(installedId, kind), vehicle.GetParametersWithBodykit(selectedId, kind), group, group);
}

void DeltaBarsModule::Fill(const Parameters& primary, const Parameters& secondary, std::int32_t primaryGroup,
                           std::int32_t secondaryGroup) {
    for (const auto& [parameter, placed] : bars) {
        DeltaProgressBar* bar = placed.Get();
        // The map was filled in Awake, and a bar may have been destroyed since then.
        if (bar == nullptr) continue;
        bar->SetPrimaryMax(MaxOf(parameter, primaryGroup));
        bar->SetSecondaryMax(MaxOf(parameter, secondaryGroup));
        bar->SetPrimaryValue(ValueOf(primary, parameter));
        bar->SetSecondaryValue(ValueOf(secondary, parameter));
        // Repainting comes last, once both scales and both values are set, so the bar is not drawn
        // from a mix of old and new numbers.
        bar->Repaint();
    }
}
