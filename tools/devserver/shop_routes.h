// The devserver's shop: "/shop/buyTank" and "/shop/installTank" ("tankId"), "/shop/buyCamouflage"
// and "/shop/installCamouflage" ("tankId", "camouflageId"), "/shop/buyDecal" and "/shop/installDecal"
// ("tankId", "decalId"), "/shop/buyConsumable" ("consumableId") and "/shop/buyKit" ("kitId")
// against the served options' catalogue and the player's stored garage and consumables.
// Prices are the client's: the vehicle's price or the bodykit's price for the vehicle's group, less
// an active discount offer, in single precision cut toward zero. A rental also installs the item.
// Unknown, unsold, VIP-only and owned items are refused with 1000, short money with 3000; an
// answer carries the money, the whole "Tanks", "CurrentTank" and the held "Consumables" in
// "profileChanges". Stateless;
// called from the devserver's handler threads inside the request's store transaction.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class ShopRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    // Answers `path` when it is a shop path (false otherwise); `options` is the served options
    // document and `now` the server's Unix time.
    static bool Answer(const std::string& path, const Fields& fields, const std::string& device, const Json& options,
                       double now, StoreTransaction& transaction, Json& answer);
};

}  // namespace devserver
