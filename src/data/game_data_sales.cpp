// The sale state of `GameData`: which shop sections have a running discount on something the
// player does not own yet, the largest such discount, and the gold price of a quick module
// delivery. Walks of the catalogues when the hangar refreshes its stickers; nothing is cached.
#include <algorithm>
#include <cmath>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"

namespace {

// The records of `catalogue` that `counts` lets in, folded to (any, largest discount).
template <class Catalogue, class Counts>
std::pair<bool, std::int32_t> Scan(const Catalogue& catalogue, Counts counts, bool stopAtFirst) {
    std::pair<bool, std::int32_t> result{false, 0};
    if (!catalogue) return result;
    for (const auto& [id, record] : *catalogue) {
        if (!record->HasActiveDiscount() || !counts(*record)) continue;
        result.second = result.first ? std::max(result.second, record->DiscountVal()) : record->DiscountVal();
        result.first = true;
        if (stopAtFirst) break;
    }
    return result;
}

bool NotOwnedVehicle(const VehicleInfo& info) { return !info.IsPurchased(); }

// Ownership is the installed vehicle's; without one nothing is owned.
bool NotOwnedPattern(const PatternData& pattern) {
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    return !upgrades || !upgrades->OwnedCamouflages().contains(pattern.Id());
}

bool NotOwnedDecal(const DecalData& decal) {
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    return !upgrades || !upgrades->OwnedDecals().contains(decal.Id());
}

bool AnyKit(const ConsumableKitInfo&) { return true; }

// Whole gold from a price already rounded; a price past the 32-bit range (corrupt times) stops at
// its end instead of overflowing.
std::int32_t ToGold(float rounded) {
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    if (!(rounded > -kMax)) return rounded != rounded ? 0 : -static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(std::min(rounded, kMax));
}

}  // namespace

bool GameData::IsVehicleSaleGoing() { return Scan(vehicleInfos, NotOwnedVehicle, true).first; }

std::int32_t GameData::MaxVehicleDiscount() { return Scan(vehicleInfos, NotOwnedVehicle, false).second; }

bool GameData::IsPatternSaleGoing() { return Scan(patternInfos, NotOwnedPattern, true).first; }

std::int32_t GameData::MaxPatternDiscount() { return Scan(patternInfos, NotOwnedPattern, false).second; }

bool GameData::IsDecalSaleGoing() { return Scan(decalInfos, NotOwnedDecal, true).first; }

std::int32_t GameData::MaxDecalDiscount() { return Scan(decalInfos, NotOwnedDecal, false).second; }

bool GameData::IsConsumableKitsSaleGoing() {
    return isConsumableEnabled && Scan(consumableKitInfos, AnyKit, true).first;
}

std::int32_t GameData::MaxConsumableKitsDiscount() {
    return isConsumableEnabled ? Scan(consumableKitInfos, AnyKit, false).second : 0;
}

bool GameData::IsSaleGoing() {
    return IsVehicleSaleGoing() || IsPatternSaleGoing() || IsDecalSaleGoing() || IsConsumableKitsSaleGoing();
}

std::int32_t GameData::GetQuickDeliveryPrice(float minutes) {
    // A price list shorter than the time list pairs only the brackets both have.
    const std::size_t count = std::min(moduleInventionTimes.size(), moduleSpeedupPrices.size());
    if (count == 0) return 0;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        if (minutes <= moduleInventionTimes[k]) {
            const float rate = moduleSpeedupPrices[k] / moduleInventionTimes[k];
            const float price = rate * minutes;
            return std::max(1, ToGold(std::ceil(price)));
        }
    }
    const float rate = moduleSpeedupPrices[count - 1] / moduleInventionTimes[count - 1];
    const float price = rate * minutes;
    return ToGold(std::nearbyint(price));
}
