// `ProfileInfo::Price`: an amount of in-game money, a whole number of silver or gold. Catalogue
// prices, rewards, battle purchases and income are all prices; the balances are plain integers of
// the profile that prices are tested against, credited to and debited from. A price never changes
// once made (a discount makes a new one); a missing price is an empty std::optional. Plain value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/json_fwd.h"
#include "src/data/profile_info.h"

class ProfileInfo::Price {
public:
    Price(std::int32_t value, PriceCurrency currency) : value(value), currency(currency) {}

    static Price Gold(std::int32_t amount) { return Price(amount, PriceCurrency::Gold); }
    static Price Silver(std::int32_t amount) { return Price(amount, PriceCurrency::Silver); }

    // True when the amount is not 0 (a missing price is false too).
    explicit operator bool() const { return value != 0; }

    // {"currency": "Gold", "value": "25"}: both as JSON strings, as the game server expects.
    Json ToDictionary() const;
    // Reads a currency name in any case, a number or a numeric text (else Silver) and an amount as
    // a number or numeric text (else 0); null or a non-object gives a silver price of 0.
    static Price FromDictionary(const Json* dict);

    // "(currency: Gold, value = 25)", for logs.
    std::string ToString() const;
    // The amount in the "N0" form of the game data's culture; plain digits without one.
    std::string LocalizedValue() const;
    // "silver" or "gold"; an undefined currency number gives its digits.
    std::string SpriteName() const;
    // The title's tint of this currency; white where the title or the currency has none.
    engine::Color MoneySpecificColor() const;
    bool PlayerHasThisMoney() const;
    // The coin-pile sprite that shows this amount as a reward.
    std::string GetBankSpriteByPriceRange() const;

    friend bool operator==(const Price&, const Price&) = default;

    std::int32_t value;
    PriceCurrency currency;
};
