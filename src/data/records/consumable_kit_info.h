// `ConsumableKitInfo`: a priced bundle of rewards from the options' "kits" list, with its icon,
// the localization key of its title and its rewards in order. The kit catalogue owns the records;
// read after the consumable catalogue, which the rewards look up. Main thread.
#pragma once

#include <string>
#include <vector>

#include "src/data/records/entity.h"
#include "src/data/records/entity_data.h"

class ConsumableKitInfo : public EntityData {
public:
    // A record lacking "id", "position", "price", "icon" or "localizationKey" is logged and kept.
    explicit ConsumableKitInfo(const JsonPrefs& prefs);

    ShopItemType Type() const override { return ShopItemType::ConsumableKit; }

    // Sprite name.
    std::string icon;
    std::string localizationKey;
    // None without "items".
    std::vector<Kroval::Entity> items;
};
