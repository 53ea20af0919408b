// The keys of the players' networked properties and how a bot's counterparts are named in the room:
// a player writes "hl", "sc", ... on itself; the master writes a bot's as room properties "bt" + key +
// the bot's decimal id ("bthl903"). Each key has one value kind; a value of another kind is not
// taken. Stateless; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/value.h"

namespace PlayerPropertyKeys {

// Whether `value` is of the kind `key` carries; keys outside the list take any value.
bool Fits(std::string_view key, const net::Value& value);

}  // namespace PlayerPropertyKeys

struct BotPropertyKey {
    std::string key;
    std::int32_t botId = 0;

    // The plain key and bot id of a bot's room property; nothing for a key that is no bot's, and
    // nothing with one error line for a "bt" key without a decimal id after it.
    static std::optional<BotPropertyKey> Parse(std::string_view roomKey);
};
