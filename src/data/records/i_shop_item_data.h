// What every shop, action box and offer page asks of an item it lists, prices or sells,
// whatever the kind. Records implement it; the catalogues own them. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/data/price.h"
#include "src/data/records/shop_item_type.h"

class DiscountInfo;

class IShopItemData {
public:
    virtual ~IShopItemData() = default;

    virtual std::int32_t Id() const = 0;
    virtual ShopItemType Type() const = 0;
    // Cannot be bought yet.
    virtual bool LockCondition() const = 0;
    virtual bool IsForVip() const = 0;
    virtual bool VipCondition() const = 0;
    virtual bool IsHidden() const = 0;
    virtual bool IsComingSoon() const = 0;
    virtual std::int32_t AvailabilityLevel() const = 0;
    virtual bool IsAvailableByLevel() const = 0;
    virtual std::string Description() const = 0;
    // Sort key of the shop lists.
    virtual std::int32_t Position() const = 0;
    virtual std::optional<ProfileInfo::Price> Price() const = 0;
    // Replaces any earlier discount; null removes it.
    virtual void SetDiscount(std::shared_ptr<DiscountInfo> discount) = 0;
    virtual bool HasActiveDiscount() const = 0;
    virtual std::optional<ProfileInfo::Price> DiscountedPrice() const = 0;
};
