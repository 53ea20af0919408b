#include "src/installers/hangar_services_link.h"

#include "src/hangar/pages/after_battle_statistic.h"
#include "src/hangar/pages/refill_gas_tank.h"
#include "src/hangar/pages/vip_manager.h"
#include "src/social/social_settings.h"

bool HangarServicesLink::IsWebPlatform() const { return SocialSettings::IsWebPlatform(); }

void HangarServicesLink::ShowAfterBattleStatistic() {
    if (AfterBattleStatistic* page = AfterBattleStatistic::Instance()) {
        page->Show();
    } else {
        HangarServices::ShowAfterBattleStatistic();
    }
}

void HangarServicesLink::ShowRefillGasTankWindow() {
    if (RefillGasTank* window = RefillGasTank::Instance()) window->ShowRefillGasTankWindow();
}

bool HangarServicesLink::IsHangarReloadRequired() const {
    return VIPManager::IsHangarReloadRequired() || SocialSettings::IsHangarReloadRequired();
}

void HangarServicesLink::ClearHangarReloadRequired() {
    VIPManager::SetIsHangarReloadRequired(false);
    SocialSettings::SetIsHangarReloadRequired(false);
}
