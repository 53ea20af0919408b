#include "src/data/records/simple_price.h"

// The money reader of the profile already follows the same rules.
SimplePrice SimplePrice::FromDictionary(const Json* dict) {
    const auto price = ProfileInfo::Price::FromDictionary(dict);
    return SimplePrice(price.value, price.currency);
}
