/*
 * Passes the request to the live HangarController, moving the bindings; without one it does
 * nothing.
 */
#include "src/hangar/battle_entry_link.h"

#include <utility>

#include "src/hangar/hangar_controller.h"

void BattleEntryLink::EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) {
    if (HangarController* hangar = HangarController::Instance()) hangar->EnterBattle(mapId, std::move(extraBindings));
}
