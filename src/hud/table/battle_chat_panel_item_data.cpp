/*
 * Answers what a chat slot shows from the vehicles registered in `BattleState`. Names are kept
 * after the first lookup, while country and text are computed anew on each call.
 */
#include "src/hud/table/battle_chat_panel_item_data.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "src/battle_state/battle_state.h"
#include "src/data/game_data.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Null for an unknown id, a null vehicle or a vehicle without data.
const TankData* RecordOf(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() && found->second != nullptr ? found->second->data.get() : nullptr;
}

}  // namespace

bool BattleChatPanelItemData::IsLive() const {
    // A message from 20 s with a life time of 5 s is live up to, but not at, 25 s.
    return engine::Time::realtimeSinceStartup() < showingTime + static_cast<float>(GameData::battleChatPanelItemLiveTime);
}

const std::string& BattleChatPanelItemData::CachedName(std::int32_t playerId, std::optional<std::string>& cache) {
    if (!cache) {
        const TankData* record = RecordOf(playerId);
        // A failed lookup is kept as well: the name then stays empty even if the player registers
        // later.
        cache = record != nullptr ? record->playerName : std::string();
    }
    return *cache;
}

const std::string& BattleChatPanelItemData::PlayerNickname() { return CachedName(netPlayerId, cachedPlayerNickname); }

std::string BattleChatPanelItemData::Country() const {
    const TankData* record = RecordOf(netPlayerId);
    if (record == nullptr) {
        engine::Debug::LogWarning(fmt::format("There isn't player {0} in BattleController.allVehicles!", netPlayerId));
        return "xx";
    }
    if (record->hideMyFlag) return "xx";
    std::string country = record->country;
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return country;
}

std::string BattleChatPanelItemData::ChatMessage() const {
    // The key ends in the enum's number: `HelpMe` gives "battleChatCommand_2".
    return Localizer::GetText(fmt::format("battleChatCommand_{0}", static_cast<std::int32_t>(messageId)));
}
