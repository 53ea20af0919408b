// The devserver's paths of server notices and cross-promotion: "/player/notification/callback"
// takes "id" (decimal) and "button" (OK, Close, Acquire or Action); "/kroval/offers/click/<id>" and
// "/kroval/offers/install/<id>" take an enabled offer of the options' "KrovalOffer/games" and answer
// the player's offer states as "profileChanges" ("Clicked", then "Installed"); the first install
// of a clicked offer pays the offer's "price", later reports pay nothing;
// "/appsflyer/conversion" takes a non-empty "conversionData". Bad input is refused
// with error 1000. It also serves the test pictures under "/test/pictures/". Offer states are the
// profile's "KrovalOffers" in the store; stateless, called inside the request's store transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class PromotionRoutes {
public:
    static constexpr const char* kPicturesRoot = "/test/pictures/";

    static bool Handles(const std::string& path);
    static void Answer(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                       const nlohmann::ordered_json& options, StoreTransaction& transaction, nlohmann::ordered_json& answer);
    // The body and content type of a test picture: "wide.png" (640 x 200), "photo.jpg" (320 x 240),
    // "huge.png" (a PNG past 4 MiB), "text.png" (no picture at all); false for other names.
    static bool Picture(const std::string& name, std::string& body, std::string& contentType);
};

}  // namespace devserver
