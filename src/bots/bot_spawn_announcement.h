// `BotSpawnAnnouncement`: the master's side of event 2, which announces a new bot to the whole
// room; the layout and its reader are the battle's (`BotSpawnEvent`, src/battle/spawn_messages.h).
// Raised reliably to everyone, the master included, in the room's global cache, so later joiners
// get every bot present; the master takes it out of the cache when it removes the bot. Main thread
// only.
#pragma once

#include <cstdint>

#include "platform/net/value.h"
#include "src/battle/spawn_messages.h"

namespace BotSpawnAnnouncement {

inline constexpr std::uint8_t kCode = 2;

net::Hashtable Content(const BotSpawnEvent& bot);
// Raises the content on the master (or offline); false, with nothing sent, elsewhere.
bool Raise(const BotSpawnEvent& bot);
// Takes the announcement of the bot on that view out of the room's cache.
void Withdraw(std::int32_t botNetId);

}  // namespace BotSpawnAnnouncement
