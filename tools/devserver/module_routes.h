// The devserver's module upgrades: "/shop/buyModule" ("tankId", "module") pays the silver price of
// the next level and sets the module awaited until the current level's invention time has run;
// it is refused (1000) while a module is awaited, at the top level, for a vehicle not owned or a
// module not named, and for short money (3000). "/shop/deliverModule" ("tankId") pays the gold of
// the remaining minutes by the speed-up brackets and raises the level now. A delivery whose time
// has passed is completed whenever a profile is read; a watched delivery video completes the
// installed vehicle's pending one. Garage entries carry all five levels. Stateless; called from
// the devserver's handler threads inside the request's store transaction.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class ModuleRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    // Answers `path` when it is a module path (false otherwise); `options` is the served options
    // document and `now` the server's Unix time.
    static bool Answer(const std::string& path, const Fields& fields, const std::string& device, const Json& options,
                       double now, StoreTransaction& transaction, Json& answer);
    // Completes the pending delivery of the player's installed vehicle, whatever its time.
    static void FinishWatchedDelivery(const std::string& device, StoreTransaction& transaction);
    // Raises each level whose delivery is due at `now` in a profile's garage.
    static void CompleteDueDeliveries(Json& data, double now);
    // Every module at level 0.
    static Json NewModuleLevels();
};

}  // namespace devserver
