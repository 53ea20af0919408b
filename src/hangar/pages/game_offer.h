// `GameOffer`: one cross-promotion offer of another of the maker's titles, read from an entry of
// the options' "KrovalOffer/games" (the options receiver this library installs makes them).
// Shared by `GameData::gamesOffers`; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"

class GameOffer {
public:
    // `offer` null (the entry held no object) gives the id with every default.
    static std::shared_ptr<GameOffer> fromDictionary(const std::string& id, const Json* offer);

    // The entry's key: the title's id and the name of its icon.
    std::string id;
    bool enabled = false;
    std::string name;
    std::string bundleId;
    std::string url;
    // 0 silver when "price" is missing.
    ProfileInfo::Price award = ProfileInfo::Price::Silver(0);
};
