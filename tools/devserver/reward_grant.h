// Credits a reward into a player's stored profile: consumables on top of the held ones (a timed
// one lives its lifetime from now), a camouflage or decal owned by the player's current vehicle
// for a time, and the rewards the server options describe as entities ("type" money, consumable,
// cam or decal, with their "money", "consumable", "camouflage" or "decal" objects). Item ends
// are on the profile's game clock. Stateless; called inside the request's store transaction.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace devserver {

class PlayerTable;

// The profile's game clock at Unix time `now`: it counts from 1971.
double GameClock(double now);
// The consumable catalogue record `id` of the options, or null.
const nlohmann::ordered_json* ConsumableRecord(const nlohmann::ordered_json& options, int id);
// `count` more pieces of the consumable `record` in `data`'s "Consumables"; `lifetime` seconds
// from `now` when above 0, else for good.
void AddConsumable(nlohmann::ordered_json& data, const nlohmann::ordered_json& record, int count, double lifetime, double now);

// Grants the entity `reward` to `player`, whose stored data `data` is changed in place (the caller
// stores it): money is credited at once. The touched "profileChanges" members go into `changes`.
// False, granting nothing, for a reward it cannot deliver (an unknown kind or item, or no vehicle
// for a camouflage or decal).
bool GrantEntity(PlayerTable& players, std::int64_t player, nlohmann::ordered_json& data, const nlohmann::ordered_json& reward,
                 const nlohmann::ordered_json& options, double now, nlohmann::ordered_json& changes);

}  // namespace devserver
