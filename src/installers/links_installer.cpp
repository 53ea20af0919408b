#include "src/installers/links_installer.h"

#include "src/battle/battle_player_properties_link.h"
#include "src/battle/match_maker.h"
#include "src/bots/vehicle_bots_link.h"
#include "src/core/upward_link.h"
#include "src/data/game_data_core_link.h"
#include "src/friends/platoon_settings.h"
#include "src/fx/audio/audio_volumes_link.h"
#include "src/hangar/hangar_link.h"
#include "src/hangar/inventory_panels_link.h"
#include "src/hangar/pages/offer_pages_records.h"
#include "src/installers/main_vehicle_lookup_link.h"
#include "src/progression/leagues.h"
#include "src/server/profile_server_link.h"
#include "src/services/analytics_wrapper.h"
#include "src/services/third_party_ads_manager.h"
#include "src/social/own_avatar_social_link.h"
#include "src/startup/loading_overlay.h"
#include "src/startup/localizer_profile_link.h"
#include "src/startup/startup_services_link.h"
#include "src/vehicles/base/vehicle_net_types.h"
#include "src/weapons/vehicle_weapons_link.h"

namespace {

GameDataCoreLink g_gameData;
Http::ProfileServerLink g_profileServer;
StartupServicesLink g_startupServices;
LocalizerProfileLink g_profileLanguage;
HangarLink g_hangar;
LoadingOverlay g_loadingOverlay;
AnalyticsScreenLink g_screenAnalytics;
OfferPagesRecords g_offerPagesRecords;
AudioVolumesLink g_audioVolumes;
VehicleNetTypes g_vehicleNetTypes;
BattlePlayerPropertiesLink g_battlePlayerProperties;
VehicleBotsLink g_vehicleBots;
VehicleWeaponsLink g_vehicleWeapons;
InventoryPanelsLink g_inventoryPanels;
MainVehicleLookupLink g_mainVehicleLookup;
OwnAvatarSocialLink g_ownAvatar;

}  // namespace

void LinksInstaller::Install() {
    UpwardLink<GameDataLink>::Install(&g_gameData);
    UpwardLink<TitleLookup>::Install(&g_gameData);
    UpwardLink<ProfileServer>::Install(&g_profileServer);
    UpwardLink<StartupServices>::Install(&g_startupServices);
    UpwardLink<ProfileLanguage>::Install(&g_profileLanguage);
    UpwardLink<HangarEntry>::Install(&g_hangar);
    UpwardLink<ProfileHangar>::Install(&g_hangar);
    UpwardLink<PagerHangarLink>::Install(&g_hangar);
    UpwardLink<LoadingOverlayLink>::Install(&g_loadingOverlay);
    UpwardLink<ScreenAnalytics>::Install(&g_screenAnalytics);
    UpwardLink<OfferRecordMakers>::Install(&g_offerPagesRecords);
    UpwardLink<AudioVolumes>::Install(&g_audioVolumes);
    UpwardLink<CustomNetTypes>::Install(&g_vehicleNetTypes);
    UpwardLink<BattlePlayerProperties>::Install(&g_battlePlayerProperties);
    UpwardLink<VehicleBotServices>::Install(&g_vehicleBots);
    UpwardLink<VehicleWeaponServices>::Install(&g_vehicleWeapons);
    UpwardLink<InventoryPanels>::Install(&g_inventoryPanels);
    UpwardLink<MainVehicleLookup>::Install(&g_mainVehicleLookup);
    UpwardLink<OwnAvatarLink>::Install(&g_ownAvatar);
    MatchMaker::RegisterOptionsReaders();
    ThirdPartyAdsManager::RegisterOptionsReaders();
    Leagues::RegisterOptionsReader();
    PlatoonSettings::RegisterOptionsReader();
}
