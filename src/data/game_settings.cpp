/*
 * Picks the ping limit by the client's room role and keeps the chosen battle mode within what the
 * server's list allows.
 */
#include "src/data/game_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"

std::int32_t GameSettings::MaxPing() { return net::Network::IsMasterClient() ? maxMasterPing : maxPing; }

void GameSettings::SetMode(GameMode mode) {
    GameMode wanted = ProfileInfo::IsBattleTutorialCompleted() ? mode : GameMode::Deathmatch;
    // Before the options arrive no mode is allowed yet, as with an empty list.
    const std::vector<GameMode> none;
    const std::vector<GameMode>& allowed = gameModes ? *gameModes : none;
    // With only Team allowed, a request for Deathmatch becomes Team.
    if (wanted == GameMode::Unknown || std::find(allowed.begin(), allowed.end(), wanted) == allowed.end()) {
        wanted = allowed.empty() ? GameMode::Deathmatch : allowed.front();
    }
    // An unchanged mode sends no event. Storing the new mode before sending means a listener that
    // reads Mode() gets the new value.
    if (wanted == gameMode) return;
    gameMode = wanted;
    EventInfo_SimpleEvent info;
    Dispatcher::SendLocalEvent(EventId::GameModeChanged, &info);
}

std::string GameSettings::GameModeLocalizationKey() {
    return fmt::format("lbl{0}Mode", EnumNames::Name(gameMode));
}
