// The devserver's wheel of fortune and daily bonus, paying through "profileChanges":
// "/gamble/wheel/roll" (one of the player's attempts: a sector of the options' "WheelOfFortune"
// waits, the next roll is due an hour later on the game clock), "/gamble/wheel/reward" (the
// waiting sector's reward, money, consumables, a camouflage or a decal, is granted and the sector
// cleared; one it cannot deliver is refused and stays waiting) and "/player/getDailyBattleBonus" (the
// form's "playerId" must be the caller's; today's day of "DailyBattleBonus/days" is granted and the
// calendar moves to the next day, the answer naming the next UTC midnight as "NextDayServerTime",
// so the hangar does not open the page again before it). A new player has the options' attempts and day 1 available;
// the start and every save tell the client the calendar (DailyBonusCalendar).
// Stateless; each call runs in the caller's store transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class PlayerTable;
class StoreTransaction;

bool IsGamblePath(const std::string& path);
// The next UTC midnight after `now` (Unix seconds): when the daily bonus calendar turns.
std::int64_t NextDayServerTime(std::int64_t now);
// The player's daily bonus calendar today ("day", "missed", "isAvailable"): day 1 available for a
// new player; after a day the bonus was taken on, the next day's is available, and after a day
// without a take the calendar starts over at day 1. Null when the options have no daily bonus.
nlohmann::ordered_json DailyBonusCalendar(PlayerTable& players, std::int64_t player, const nlohmann::ordered_json& options,
                                          std::int64_t now);
// `now` is Unix seconds. A refused call makes the answer's "status" 0 with an "error".
void AnswerGamble(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                  const nlohmann::ordered_json& options, std::int64_t now, StoreTransaction& transaction,
                  nlohmann::ordered_json& answer);

}  // namespace devserver
