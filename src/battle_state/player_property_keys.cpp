/*
 * Checks a networked value's kind against a fixed table and splits a bot's room key into its plain
 * key and id. The two steps are independent: parsing does not consult the table, so a parsed key
 * may well be one the table does not list.
 */
#include "src/battle_state/player_property_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace {

enum class Kind { Int, Float, Text, Bool };

// The size is written out, so a new row needs the 18 raised too, or the code does not compile.
constexpr std::array<std::pair<std::string_view, Kind>, 18> kKinds = {{
    {"hl", Kind::Int},   {"mar", Kind::Int},  {"at", Kind::Int},   {"ra", Kind::Int},
    {"sp", Kind::Float}, {"rf", Kind::Float}, {"ir", Kind::Float}, {"sc", Kind::Int},
    {"dt", Kind::Int},   {"kl", Kind::Int},   {"st", Kind::Text},  {"rg", Kind::Int},
    {"sh", Kind::Int},   {"tdr", Kind::Float}, {"pl", Kind::Text}, {"Ping", Kind::Int},
    {"AveragePing", Kind::Int}, {"ReadyToTakeMastery", Kind::Bool},
}};

constexpr std::string_view kBotPrefix = "bt";

}  // namespace

bool PlayerPropertyKeys::Fits(std::string_view key, const net::Value& value) {
    const auto found = std::find_if(kKinds.begin(), kKinds.end(), [key](const auto& entry) { return entry.first == key; });
    if (found == kKinds.end()) return true;
    switch (found->second) {
        case Kind::Int: return value.Get<std::int32_t>() != nullptr;
        case Kind::Float: return value.Get<float>() != nullptr;
        case Kind::Text: return value.Get<std::string>() != nullptr;
        case Kind::Bool: return value.Get<bool>() != nullptr;
    }
    return false;
}

std::optional<BotPropertyKey> BotPropertyKey::Parse(std::string_view roomKey) {
    if (!roomKey.starts_with(kBotPrefix)) return std::nullopt;
    const std::string_view rest = roomKey.substr(kBotPrefix.size());
    // The first digit ends the key: "bthl903" leaves "hl903", the digit is found at 2, and the
    // result is key "hl" with id 903.
    const std::size_t digit = rest.find_first_of("0123456789");
    BotPropertyKey parsed;
    const char* end = rest.data() + rest.size();
    if (digit != std::string_view::npos) {
        const auto [stop, error] = std::from_chars(rest.data() + digit, end, parsed.botId);
        // The number must reach the very end of the key and fit an int32: "bthl90x" stops at the x
        // and is refused, as is an id of 3000000000.
        if (error == std::errc() && stop == end) {
            parsed.key = std::string(rest.substr(0, digit));
            return parsed;
        }
    }
    engine::Debug::LogError(fmt::format("Bot property key \"{0}\" names no bot id", roomKey));
    return std::nullopt;
}
