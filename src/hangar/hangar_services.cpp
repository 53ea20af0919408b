/*
 * Keeps callers going without the services: `closed`, if set, runs before `ShowAdvertisement`
 * returns, and the statistics request leads to the main menu.
 */
#include "src/hangar/hangar_services.h"

#include "src/gui/pages/gui_pager.h"

void HangarServices::ShowAdvertisement(AdsShowingMode, std::function<void()> closed) {
    if (closed) closed();
}

void HangarServices::ShowAfterBattleStatistic() { GUIPager::SetActivePage("MainMenu", true, -1); }
