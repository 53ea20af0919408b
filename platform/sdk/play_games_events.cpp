#include "platform/sdk/play_games_events.h"

namespace sdk {
namespace {

PlayGamesEvents g_unavailable;
PlayGamesEvents* g_current = &g_unavailable;

}  // namespace

PlayGamesEvents& PlayGamesEvents::Current() { return *g_current; }

void PlayGamesEvents::SetCurrent(PlayGamesEvents* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
