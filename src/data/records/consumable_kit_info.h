// `ConsumableKitInfo`: a priced bundle of rewards from the options' "kits" list, with its icon
// and the localization key of its title. The kit catalogue owns the records. Main thread.
//
// The rewards of "items" wait for the reward entities of the offer pages.
#pragma once

#include <string>

#include "src/data/records/entity_data.h"

class ConsumableKitInfo : public EntityData {
public:
    // A record lacking "id", "position", "price", "icon" or "localizationKey" is logged and kept.
    explicit ConsumableKitInfo(const JsonPrefs& prefs);

    ShopItemType Type() const override { return ShopItemType::ConsumableKit; }

    // Sprite name.
    std::string icon;
    std::string localizationKey;
};
