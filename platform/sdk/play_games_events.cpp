/*
 * Keeps the pointer behind Current non-null by falling back to a static default object; an
 * installed service is borrowed, not owned.
 */
#include "platform/sdk/play_games_events.h"

namespace sdk {
namespace {

PlayGamesEvents g_unavailablePlayGamesEvents;
PlayGamesEvents* g_currentPlayGamesEvents = &g_unavailablePlayGamesEvents;

}  // namespace

PlayGamesEvents& PlayGamesEvents::Current() { return *g_currentPlayGamesEvents; }

void PlayGamesEvents::SetCurrent(PlayGamesEvents* service) { g_currentPlayGamesEvents = service != nullptr ? service : &g_unavailablePlayGamesEvents; }

}  // namespace sdk
