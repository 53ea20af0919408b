// A player's changed properties applied to that player's vehicle and score row.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/player_property_keys.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

const std::int32_t* IntOf(const net::Value& value) { return value.Get<std::int32_t>(); }

const float* FloatOf(const net::Value& value) { return value.Get<float>(); }

// Returns a view into `text`, so it is valid only as long as the caller's characters are. Text of
// blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "<name>, True|False": the owner's name and whether the flag is hidden. The name may hold commas
// itself, so the flag is what follows the last ", "; without one all is the name.
void ApplyFlagSettings(std::int32_t playerId, const std::string& text, TankData& data, PlayerStat* row) {
    // An empty text changes nothing: name, flag and row keep their values and no event is sent.
    if (text.empty()) return;
    const std::string_view all(text);
    const auto separator = all.rfind(", ");
    // With "Red, Fox, True" the last separator gives the name "Red, Fox" and the flag "True". With
    // none found, `rfind` returns `npos` and `substr(0, npos)` is the whole text.
    const std::string_view name = all.substr(0, separator);
    const std::string_view hidden = separator != std::string_view::npos ? Trimmed(all.substr(separator + 2)) : "";
    data.hideMyFlag = hidden == "True";
    data.playerName = std::string(name);
    if (row != nullptr) row->playerName = std::string(name);
    // Sent after the data and the row are updated, so that listeners read the new values.
    EventInfo_I info(playerId);
    Dispatcher::Send(EventId::FlagSettingsChanged, &info, Dispatcher::EventTargetType::Local);
}

}  // namespace

// Serves players and bots alike, which is why bot properties are first brought to plain keys. The
// score row may be missing; then the score keys are skipped while the vehicle's own values still
// apply.
void BattleController::OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties) {
    const auto found = allVehicles.find(playerId);
    if (found == allVehicles.end() || found->second == nullptr) return;
    VehicleController& vehicle = *found->second;
    if (vehicle.data == nullptr) return;
    TankData& data = *vehicle.data;
    PlayerStat* row = vehicle.Statistics();
    for (const auto& [key, value] : properties) {
        if (value.IsNull()) continue;
        if (!PlayerPropertyKeys::Fits(key, value)) {
            engine::Debug::LogError(fmt::format("Property \"{0}\" of player {1} dropped: a value of another kind", key,
                                                playerId));
            continue;
        }
        // The value's kind picks the branch, then the key picks the target, so a key is looked for
        // only among those of its kind.
        if (const std::int32_t* number = IntOf(value)) {
            if (key == "sc" && row != nullptr) {
                // The team gets the difference, not the total: a row going from 120 to 150 adds
                // 30. It must be computed before the row is overwritten, and in 64 bits so that
                // the subtraction cannot overflow. A negative old score leaves the team score
                // alone.
                if (row->score >= 0) {
                    ScoreCounter::RecalcTeamScore(row->teamId,
                                                  static_cast<std::int32_t>(std::int64_t{*number} - row->score));
                }
                row->score = *number;
            } else if (key == "kl" && row != nullptr) row->kills = *number;
            else if (key == "dt" && row != nullptr) row->deaths = *number;
            else if (key == "hl") {
                // The armor is set before the event, so a handler that asks the vehicle sees the
                // new value.
                vehicle.SetArmor(*number);
                EventInfo_II info(playerId, *number);
                Dispatcher::Send(EventId::TankHealthChanged, &info, Dispatcher::EventTargetType::Local);
            } else if (key == "mar") vehicle.SetMaxArmor(*number);
            else if (key == "sh") vehicle.SetShield(*number);
            else if (key == "rg" && vehicle.IsMine()) vehicle.SetRegeneration(*number);
            else if (key == "at") data.attack = *number;
            else if (key == "ra") data.rocketAttack = *number;
        } else if (const float* real = FloatOf(value)) {
            if (key == "sp") vehicle.SetMaxSpeedPure(*real);
            else if (key == "rf") vehicle.SetROF(*real);
            else if (key == "ir") vehicle.SetIRCMROF(*real);
            else if (key == "tdr") vehicle.SetTakenDamageRatio(*real);
        } else if (key == "st") {
            ApplyFlagSettings(playerId, value.AsString(), data, row);
        }
        // Only these four keys change what a score row holds, so other changes spare the table a
        // refresh.
        if (key == "sc" || key == "kl" || key == "dt" || key == "st") UpwardLink<StatTableLink>::Get().Refresh(BattleState::GameStat);
    }
}

void BattleController::ConvertBotsPropertyToPlayers(const net::Hashtable& changed,
                                                    std::map<std::int32_t, net::Hashtable>& bots) {
    // Without this, a bot absent from this change would have its previous values applied again.
    // The emptied tables stay in the map, so callers must skip empty ones.
    for (auto& [botId, properties] : bots) properties.Clear();
    for (const auto& [roomKey, value] : changed) {
        std::optional<BotPropertyKey> bot = BotPropertyKey::Parse(roomKey);
        if (!bot) continue;
        if (!value.IsNull() && !PlayerPropertyKeys::Fits(bot->key, value)) {
            engine::Debug::LogError(fmt::format("Room property \"{0}\" dropped: a value of another kind", roomKey));
            continue;
        }
        // Creates the bot's table at first sight. A null value is passed on as it is;
        // `OnPlayerPropertiesChanged` skips it.
        bots[bot->botId].Set(std::move(bot->key), value);
    }
}
