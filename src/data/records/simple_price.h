// `SimplePrice`: the small copied form of a price that consumables and reward entities carry.
// Plain value; any thread.
#pragma once

#include <cstdint>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"

struct SimplePrice {
    SimplePrice() = default;
    SimplePrice(std::int32_t value, ProfileInfo::PriceCurrency currency) : currency(currency), value(value) {}

    // No object gives 0 Silver; "value" (default 0) and "currency" by name in any case or number.
    static SimplePrice FromDictionary(const Json* dict);
    ProfileInfo::Price ToPrice() const { return ProfileInfo::Price(value, currency); }

    ProfileInfo::PriceCurrency currency = ProfileInfo::PriceCurrency::Silver;
    std::int32_t value = 0;
};
