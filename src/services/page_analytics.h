// `PageAnalytics`: the reports of the hangar pages of fuel and of the after-battle results: a full
// tank bought, the fuel window closed, and a battle's earnings. The hangar pages reach them
// through `PagesServices`. Stateless; main thread only.
#pragma once

#include <cstdint>

namespace PageAnalytics {

// The fuel event `Bought` at the player's level, valued the gold balance, then the purchase of
// one full tank for `price` gold.
void LogFuelBought(std::int32_t level, std::int32_t gold, std::int32_t price);
// The fuel event `ClosedWindow` at the player's level, valued the gold balance.
void LogFuelWindowClosed(std::int32_t level, std::int32_t gold);
// For silver, gold and experience above 0, in that order, an event labelled with the amount and
// valued the player's level, logged with the map left last and again with the installed vehicle;
// then the currency report of those amounts, sent even when empty.
void LogEarnedInBattle(std::int32_t silver, std::int32_t gold, std::int32_t experience);

}  // namespace PageAnalytics
