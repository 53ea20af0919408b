// `EntityData`: the common part of the shop records read from one object of the server options:
// id, sort position, hidden, VIP and coming-soon flags, the level it opens at, a price and the
// discount the catalogue loader attaches later. The catalogues own the records. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/core/json_prefs.h"
#include "src/data/records/discount_info.h"
#include "src/data/records/i_shop_item_data.h"

class EntityData : public IShopItemData {
public:
    std::int32_t Id() const override { return id; }
    ShopItemType Type() const override = 0;
    // Below the level the item opens at.
    bool LockCondition() const override;
    bool IsForVip() const override { return isVip; }
    bool VipCondition() const override;
    bool IsHidden() const override { return isHidden; }
    bool IsComingSoon() const override { return isComingSoon; }
    std::int32_t AvailabilityLevel() const override { return availabilityLevel; }
    // Strictly above the level: at exactly that level the item is neither locked nor available.
    bool IsAvailableByLevel() const override;
    std::string Description() const override { return {}; }
    std::int32_t Position() const override { return position; }
    std::optional<ProfileInfo::Price> Price() const override { return price; }
    void SetDiscount(std::shared_ptr<DiscountInfo> value) override { discount = std::move(value); }
    bool HasActiveDiscount() const override;
    // The discounted `Price()` while a discount is active, else `Price()` itself.
    std::optional<ProfileInfo::Price> DiscountedPrice() const override;

    const std::shared_ptr<DiscountInfo>& Discount() const { return discount; }
    // The attached discount's percent, active or not; 0 without one.
    std::int32_t DiscountVal() const;

protected:
    // Reads the common keys; subclasses read theirs afterwards.
    explicit EntityData(const JsonPrefs& prefs);
    // `full` less the active discount; unchanged without one.
    std::optional<ProfileInfo::Price> Discounted(std::optional<ProfileInfo::Price> full) const;

    std::int32_t id = 0;
    std::int32_t availabilityLevel = 0;
    bool isHidden = false;
    bool isVip = false;
    bool isComingSoon = false;
    std::optional<ProfileInfo::Price> price;
    std::int32_t position = 0;
    std::shared_ptr<DiscountInfo> discount;
};
