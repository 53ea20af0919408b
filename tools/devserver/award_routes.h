// The devserver's award paths, each paying through "profileChanges": "/player/getLevelUpAward"
// (the level after "LastLevelUpAward", once the player's experience has reached it: silver and
// gold by the options' coefficients and a full tank), "/player/getLeagueUpAward" and "/clan/getLeagueUpAward" (the award of the player's or the
// clan's league from the options' "Leagues", raising "LastLeague" or the clan's "lastLeague"), and
// "/dailyTasks/receive/reward" (the reward of the done quest in form field "slot", the VIP one for
// a VIP player, or of the whole set without it once every quest is paid, marked paid in a new
// "DailyTasks"). Refusals are error 1000. Stateless; each call runs in the caller's store transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

bool IsAwardPath(const std::string& path);
// Answers an award path; a refused award makes the answer's "status" 0 with an "error".
// `now` is the server's Unix time.
void AnswerAward(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                 const nlohmann::ordered_json& options, double now, StoreTransaction& transaction,
                 nlohmann::ordered_json& answer);

}  // namespace devserver
