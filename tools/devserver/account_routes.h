// The devserver's account paths over the store. "/player/changeNickName" ("nick"): a name of 1 to
// 14 characters without markup or control characters (else error 1001); the first name a player
// enters is free, a later change costs the options' "GameData/changeNickPrice" (error 3000 without
// it); a refusal changes nothing. "/player/rateGame" marks the game rated and, once, pays the
// options' "GameData/rateGame/price" while "rateGame/enabled"; "/player/rateGameCancel" changes
// nothing. "/player/info" ("playerId") answers the card of any stored player (error 1000 for an
// unknown one): his record, "experience", "country", his vehicles' ids as "tanks" and his saved
// battle statistics as "battleStats". Stateless; called inside the request's store transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class AccountRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    static bool Handles(const std::string& path);
    static void Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                       StoreTransaction& transaction, Json& answer);
};

}  // namespace devserver
