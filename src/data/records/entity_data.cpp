/*
 * Reads the keys shared by the shop records and answers level, VIP and discount questions from
 * them. The level and VIP answers follow the profile's current state, and the discount answers
 * follow the attached `DiscountInfo`, so they can change while the record does not.
 */
#include "src/data/records/entity_data.h"

namespace {

// "hidden" and "vip" win over their boolean forms whenever present.
bool ReadFlag(const JsonPrefs& prefs, std::string_view numberKey, std::string_view boolKey) {
    // A "hidden" of 0 beside an "isHidden" of true therefore gives false.
    if (prefs.Contains(numberKey)) return prefs.ValueInt(numberKey, 0) > 0;
    return prefs.ValueBool(boolKey, false);
}

}  // namespace

EntityData::EntityData(const JsonPrefs& prefs)
    : id(prefs.ValueInt("id", 0)),
      availabilityLevel(prefs.ValueInt("availabilityLevel", 0)),
      isHidden(ReadFlag(prefs, "hidden", "isHidden")),
      isVip(ReadFlag(prefs, "vip", "isVip")),
      isComingSoon(prefs.ValueInt("comingSoon", 0) > 0),
      position(prefs.ValueInt("position", 0)) {
    // Without the key the price stays empty, which differs from a price of 0.
    if (prefs.Contains("price")) price = ProfileInfo::Price::FromDictionary(prefs.Value("price"));
}

bool EntityData::LockCondition() const { return ProfileInfo::Level() < availabilityLevel; }

bool EntityData::IsAvailableByLevel() const { return ProfileInfo::Level() > availabilityLevel; }

bool EntityData::VipCondition() const { return ProfileInfo::IsPlayerVIP() || !isVip; }

bool EntityData::HasActiveDiscount() const { return discount && discount->IsActive(); }

// Goes through the virtual `Price()`, so a subclass that overrides it gets its own price
// discounted.
std::optional<ProfileInfo::Price> EntityData::DiscountedPrice() const { return Discounted(Price()); }

std::optional<ProfileInfo::Price> EntityData::Discounted(std::optional<ProfileInfo::Price> full) const {
    if (!full || !HasActiveDiscount()) return full;
    return discount->GetDiscountPrice(*full);
}

std::int32_t EntityData::DiscountVal() const { return discount ? discount->Discount() : 0; }
