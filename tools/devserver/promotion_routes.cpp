/*
 * Validates notification and conversion reports without storing anything, and moves each offer of
 * a player from no state to "Clicked" to "Installed" in his stored data. An install pays the
 * offer's price once, and the answer carries the new states as profile changes. Refusals return
 * before StoreData, so they leave the player as he was. Picture stands apart from this and builds
 * image bodies by name, some of them deliberately odd.
 */
#include "tools/devserver/promotion_routes.h"

#include <cstdint>
#include <string_view>

#include "tools/devserver/player_table.h"
#include "tools/devserver/reward_grant.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kInvalidParameters = 1000;
constexpr std::string_view kCallback = "/player/notification/callback";
constexpr std::string_view kClick = "/kroval/offers/click/";
constexpr std::string_view kInstall = "/kroval/offers/install/";
constexpr std::string_view kConversion = "/appsflyer/conversion";

// A missing field reads as an empty string, so the checks below treat the two alike.
std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

// Checks the form, not the value: at most 10 characters including a leading minus. "-5" passes;
// "-", "+5" and an empty text do not.
bool IsDecimal(const std::string& text) {
    if (text.empty() || text.size() > 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-' && text.size() > 1)) return false;
    }
    return true;
}

// The enabled offer `id` of the options, or null.
const Json* EnabledOffer(const Json& options, const std::string& id) {
    if (!options.is_object() || !options.contains("KrovalOffer")) return nullptr;
    const Json& section = options["KrovalOffer"];
    if (!section.is_object() || !section.contains("games") || !section["games"].is_object()) return nullptr;
    const Json& games = section["games"];
    // The offer must be an object whose "enabled" is true; one without that member counts as
    // disabled. The pointer leads into `options` and lives no longer than it.
    return games.contains(id) && games[id].is_object() && games[id].value("enabled", false) ? &games[id] : nullptr;
}

// Most significant byte first, as PNG stores its numbers: 640 becomes 00 00 02 80.
void Append32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// A PNG signature and IHDR chunk of the size; the pixels do not matter to a headless client.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length of the IHDR data: 4 bytes of width, 4 of height and the 5 bytes appended after
    // them.
    Append32(png, 13);
    png += "IHDR";
    Append32(png, width);
    Append32(png, height);
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    Append32(png, 0);  // CRC, unchecked
    return png;
}

// SOI, an APP0 segment, then a baseline frame header of the size.
std::string JpegHeader(std::uint16_t width, std::uint16_t height) {
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header holds the height before the width, each high byte first: 240 is 00 F0,
    // then 320 is 01 40.
    jpeg.push_back(static_cast<char>(height >> 8));
    jpeg.push_back(static_cast<char>(height & 0xFF));
    jpeg.push_back(static_cast<char>(width >> 8));
    jpeg.push_back(static_cast<char>(width & 0xFF));
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
    return jpeg;
}

}  // namespace

// The callback and conversion paths must match exactly; the offer paths match by prefix, as the
// offer id follows.
bool PromotionRoutes::Handles(const std::string& path) {
    const std::string_view view(path);
    return view == kCallback || view == kConversion || view.starts_with(kClick) || view.starts_with(kInstall);
}

// Expects a path that Handles accepted: whatever is not one of the first three kinds is cut as an
// install path.
void PromotionRoutes::Answer(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                             const Json& options, StoreTransaction& transaction, Json& answer) {
    const std::string_view view(path);
    const auto refuse = [&answer] { answer = {{"status", 0}, {"error", kInvalidParameters}}; };
    if (view == kCallback) {
        const std::string button = Field(fields, "button");
        const bool known = button == "OK" || button == "Close" || button == "Acquire" || button == "Action";
        // A good callback leaves the answer untouched; only a malformed id or an unknown button
        // changes it.
        if (!IsDecimal(Field(fields, "id")) || !known) refuse();
        return;
    }
    if (view == kConversion) {
        if (Field(fields, "conversionData").empty()) refuse();
        return;
    }
    const bool click = view.starts_with(kClick);
    const std::string id(view.substr(click ? kClick.size() : kInstall.size()));
    const Json* offer = EnabledOffer(options, id);
    if (offer == nullptr) return refuse();
    PlayerTable& players = transaction.players();
    Json data = players.Data(player);
    // Indexing creates the member when it is missing, and the next line turns that null, or any
    // other non-object, into an empty object.
    Json& states = data["KrovalOffers"];
    if (!states.is_object()) states = Json::object();
    // Empty when the offer has no state yet, which lets a click through but refuses an install.
    const std::string before = states.contains(id) && states[id].is_object() ? states[id].value("status", "") : "";
    // An install counts once, after the click that led to it; a click after the install changes nothing.
    if (before == "Installed") {
        // A repeated install, or a late click, gets the current states back without a second
        // reward or a store write.
        answer["profileChanges"]["KrovalOffers"] = states;
        return;
    }
    // A click needs no earlier state, and a second click just writes "Clicked" again.
    if (!click && before != "Clicked") return refuse();
    states[id] = {{"status", click ? "Clicked" : "Installed"}};
    // Only an install pays. An offer without a price object still becomes "Installed", with no
    // reward.
    if (!click && offer->contains("price") && (*offer)["price"].is_object()) {
        const Json reward = {{"type", "money"}, {"money", (*offer)["price"]}};
        GrantEntity(players, player, data, reward, options, 0.0, answer["profileChanges"]);
    }
    players.StoreData(player, data);
    answer["profileChanges"]["KrovalOffers"] = states;
}

bool PromotionRoutes::Picture(const std::string& name, std::string& body, std::string& contentType) {
    // Set before the name is looked at, so it is changed even when the result is false; the body
    // is then left alone.
    contentType = "image/png";
    if (name == "wide.png") {
        body = PngHeader(640, 200);
    } else if (name == "photo.jpg") {
        body = JpegHeader(320, 240);
        contentType = "image/jpeg";
    } else if (name == "huge.png") {
        // A header for 64 by 64 followed by 4,194,305 zero bytes, so the padding alone is one byte
        // over 4 MiB.
        body = PngHeader(64, 64) + std::string((4u << 20) + 1, '\0');
    } else if (name == "text.png") {
        // Plain text still sent as "image/png", so the type and the content disagree.
        body = "this is no picture";
    } else {
        return false;
    }
    return true;
}

}  // namespace devserver
