// The members of a profile save the client owns: its settings, tutorial progress, inventory panels,
// achievements and battle statistics. Every other member (vehicles, camouflages, consumables,
// tasks, bonuses, league, awards, the nickname) is the server's to decide, and a save naming one
// changes nothing. Stateless; any thread.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

struct ClientProfileKeys {
    using Json = nlohmann::ordered_json;

    static bool Owns(const std::string& key);
    // The client's members of `data`; each server member it names is logged and left out.
    static Json ClientPart(const Json& data);
};

}  // namespace devserver
