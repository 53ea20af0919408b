/*
 * Raises the VIP reload flag first, then runs the inherited reload.
 */
#include "src/installers/hangar_pages_link.h"

#include "src/hangar/pages/vip_manager.h"

void HangarPagesLink::ReloadHangar(const std::string& scene) {
    VIPManager::SetIsHangarReloadRequired(true);
    HangarLink::ReloadHangar(scene);
}
