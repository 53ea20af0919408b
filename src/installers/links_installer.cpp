
/*
 * Keeps one object per link implementation and hands its address to the slot of each interface it
 * answers for. Lower layers then call upward through `UpwardLink` without including the higher
 * layers' headers. The objects sit at namespace scope, so the addresses stay valid until the
 * program ends. `Install` fills the slots first and registers the options readers last; a few
 * subsystems take part through their own install calls instead of a slot.
 */
#include "src/battle/battle_connection_state_link.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle/battle_maps_link.h"
#include "src/battle/battle_net_types.h"
#include "src/battle/battle_player_properties_link.h"
#include "src/battle/battle_report_link.h"
#include "src/battle/battle_statistics_links.h"
#include "src/battle/countdown_battle_link.h"
#include "src/battle/main_vehicle_lookup_link.h"
#include "src/battle/profile_balance_log.h"
#include "src/battle/match_maker.h"
#include "src/battle/vehicle_battle_link.h"
#include "src/battle/vehicle_flags_link.h"
#include "src/bots/bonus_board_link.h"
#include "src/bots/matchmaker_bots_link.h"
#include "src/bots/shell_services_link.h"
#include "src/bots/vehicle_bots_link.h"
#include "src/core/upward_link.h"
#include "src/data/game_data_core_link.h"
#include "src/friends/friends_manager.h"
#include "src/friends/platoon_membership_link.h"
#include "src/friends/platoon_settings.h"
#include "src/fx/audio/audio_volumes_link.h"
#include "src/fx/effects/material_switchers_link.h"
#include "src/gui/pages/dynamic_pages_link.h"
#include "src/hangar/advice_source_link.h"
#include "src/hangar/battle_entry_link.h"
#include "src/hangar/camouflage_refresh_link.h"
#include "src/hangar/hangar_bottom_bar.h"
#include "src/hangar/hangar_link.h"
#include "src/hangar/inventory_panels_link.h"
#include "src/hangar/pages/offer_pages_records.h"
#include "src/hangar/purchase_analytics.h"
#include "src/hangar/vehicle_storage.h"
#include "src/hud/battle_gui_link.h"
#include "src/hud/gold_rush_marks_link.h"
#include "src/hud/table/stat_table_battle_link.h"
#include "src/hud/flight_services_link.h"
#include "src/hud/vehicle_hud_link.h"
#include "src/installers/announcer_voice_link.h"
#include "src/installers/audio_game_link.h"
#include "src/installers/camera_battle_link.h"
#include "src/installers/hangar_camera_link.h"
#include "src/installers/hangar_pages_link.h"
#include "src/installers/hangar_services_link.h"
#include "src/installers/interface_sound_source.h"
#include "src/installers/pages_services_link.h"
#include "src/installers/links_installer.h"
#include "src/installers/profile_prompts_link.h"
#include "src/installers/module_window_button_link.h"
#include "src/installers/page_opener_link.h"
#include "src/installers/push_hangar_state_link.h"
#include "src/progression/achievements.h"
#include "src/progression/league_awards_link.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_controller.h"
#include "src/server/profile_server_link.h"
#include "src/services/metrics_wrapper.h"
#include "src/services/play_service_wrapper.h"
#include "src/services/third_party_ads_manager.h"
#include "src/social/own_avatar_social_link.h"
#include "src/social/own_social_account_link.h"
#include "src/social/social_login_link.h"
#include "src/social/social_post_link.h"
#include "src/startup/audio_content_link.h"
#include "src/startup/loading_gui_cameras.h"
#include "src/startup/loading_overlay.h"
#include "src/startup/localization_overrides_link.h"
#include "src/startup/localizer_profile_link.h"
#include "src/startup/material_variants_link.h"
#include "src/startup/startup_services_link.h"
#include "src/startup/texture_bundles_link.h"
#include "src/startup/title_label_source.h"
#include "src/tutorials/battle_tutorial_link.h"
#include "src/vehicles/parts/falling_object_guard.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/vehicle_shells_link.h"
#include "src/weapons/vehicle_weapons_link.h"

namespace {

// These objects are private to this translation unit and reachable elsewhere only through the
// slots filled in `Install`. Declaring one here has no effect by itself: a new link needs both an
// object and an install line. They must not become locals of `Install`, since the slots would then
// point to dead objects.
GameDataCoreLink g_gameData;
Http::ProfileServerLink g_profileServer;
StartupServicesLink g_startupServices;
LocalizerProfileLink g_profileLanguage;
// The derived type matters: callers holding only a base interface still reach the `ReloadHangar`
// override, which marks the VIP flag. A plain `HangarLink` here would compile just as well but
// skip that step.
HangarPagesLink g_hangar;
HangarServicesLink g_hangarServices;
PagesServicesLink g_pagesServices;
HangarBottomBarSource g_hangarBottomBar;
ScoresSource g_scores;
LeagueAwardsLink g_leagueAwards;
FriendsScoresLink g_scoresFriends;
TitleLabelSource g_titleLabels;
InterfaceSoundSource g_interfaceSound;
BattleEntryLink g_battleEntry;
LoadingOverlay g_loadingOverlay;
LoadingGuiCamerasLink g_loadingGuiCameras;
FallingObjectGuard g_fallingObjectGuard;
OfferPagesRecords g_offerPagesRecords;
AudioVolumesLink g_audioVolumes;
MaterialSwitchersLink g_materialSwitchers;
BattleNetTypes g_netTypes;
BattlePlayerPropertiesLink g_battlePlayerProperties;
BattleEventGuard g_battleEventGuard;
VehicleBotsLink g_vehicleBots;
MatchmakerBotsLink g_matchmakerBots;
VehicleWeaponsLink g_vehicleWeapons;
InventoryPanelsLink g_inventoryPanels;
MainVehicleLookupLink g_mainVehicleLookup;
OwnAvatarSocialLink g_ownAvatar;
VehicleStorageLink g_vehicleStorage;
CamouflageRefreshLink g_camouflageRefresh;
TextureBundlesLink g_textureBundles;
VehicleFlagsLink g_vehicleFlags;
CountdownBattleLink g_countdownBattle;
BattleGuiLink g_battleHud;
BattleConnectionStateLink g_battleConnectionState;
BattleTutorialLink g_battleTutorial;
VehicleBattleLink g_vehicleBattle;
AudioContentLink g_audioContent;
AudioGameLink g_audioGame;
AnnouncerVoiceLink g_announcerVoice;
VehicleShellsLink g_vehicleShells;
VehicleHudLink g_vehicleHud;
FlightServicesLink g_flightServices;
ProfileBattleStatsLink g_profileBattleStats;
BattleNetworkOptionsLink g_battleNetworkOptions;
ShellServicesLink g_shellServices;
GoldRushMarksLink g_goldRushMarks;
// Unlike its neighbours, this object is not passed to a slot below; its own `Install` does the
// work.
BattleReportLink g_battleReport;
BonusBoardLink g_bonusBoard;
BattleGuiCamerasLink g_battleGuiCameras;
// One object serves both the cameras and the vehicles, so it is installed under two interfaces.
CameraBattleLink g_cameraBattle;
StatTableBattleLink g_statTable;
FriendsTableLink g_tableFriends;
PlatoonMembershipLink g_platoonMembership;
SocialPostLink g_socialPost;
SocialLoginLink g_socialLogin;
OwnSocialAccountLink g_ownSocialAccount;
ProfilePromptsLink g_profilePrompts;
HangarCameraLink g_hangarCamera;
MetricsAnalyticsLink g_metrics;
MetricsRecordLink g_metricsRecord;
PlayServiceBalanceLog g_balanceLog;
PushHangarStateLink g_pushHangarState;
ModuleWindowButtonLink g_moduleWindow;
PlayGamesUser g_playGamesUser;
PageOpenerLink g_pageOpener;
BattleMapsLink g_battleMaps;
DynamicPagesLink g_dynamicPages;
MaterialVariantsLink g_materialVariants;
AdviceSourceLink g_adviceSource;
LocalizationOverridesLink g_localizationOverrides;
// Here the slot's type and the object's type are the same class, with no separate link class
// between them.
PurchaseAnalytics g_purchaseAnalytics;

}  // namespace

// The type in angle brackets picks the slot, and the object's address converts to that interface.
// The name to check when changing a line is therefore the bracketed one: an object that implements
// several interfaces would be accepted by each of their slots, so a forgotten line does not show
// up as a compile error.
void LinksInstaller::Install() {
    UpwardLink<GameDataLink>::Install(&g_gameData);
    // The same object fills a second slot, so both interfaces are answered from one instance.
    UpwardLink<TitleLookup>::Install(&g_gameData);
    UpwardLink<ProfileServer>::Install(&g_profileServer);
    UpwardLink<StartupServices>::Install(&g_startupServices);
    UpwardLink<ProfileLanguage>::Install(&g_profileLanguage);
    // Five consecutive slots share the one hangar object. Replacing the hangar implementation
    // means changing what all five point to; otherwise callers of different interfaces would reach
    // different objects.
    UpwardLink<HangarEntry>::Install(&g_hangar);
    UpwardLink<ProfileHangar>::Install(&g_hangar);
    UpwardLink<PagerHangarLink>::Install(&g_hangar);
    UpwardLink<HangarGuiCameras>::Install(&g_hangar);
    UpwardLink<HangarShadowPlanes>::Install(&g_hangar);
    UpwardLink<HangarServices>::Install(&g_hangarServices);
    // The pages' services and the clans' web pages are likewise two views of a single object.
    UpwardLink<PagesServices>::Install(&g_pagesServices);
    UpwardLink<ClanWebPages>::Install(&g_pagesServices);
    UpwardLink<HangarBottomBarLink>::Install(&g_hangarBottomBar);
    UpwardLink<ScoresLink>::Install(&g_scores);
    // The `Http::` interfaces belong to that namespace, while the object assigned here comes from
    // the global one; the qualification is needed to name the slot.
    UpwardLink<Http::PlayGamesSignIn>::Install(&g_playGamesUser);
    UpwardLink<Http::PageOpener>::Install(&g_pageOpener);
    UpwardLink<LeagueAwards>::Install(&g_leagueAwards);
    UpwardLink<ScoresFriends>::Install(&g_scoresFriends);
    UpwardLink<TitleLabelLink>::Install(&g_titleLabels);
    UpwardLink<InterfaceSoundLink>::Install(&g_interfaceSound);
    UpwardLink<BattleEntry>::Install(&g_battleEntry);
    UpwardLink<LoadingOverlayLink>::Install(&g_loadingOverlay);
    UpwardLink<LoadingGuiCameras>::Install(&g_loadingGuiCameras);
    UpwardLink<FallingObjectValidation>::Install(&g_fallingObjectGuard);
    UpwardLink<OfferRecordMakers>::Install(&g_offerPagesRecords);
    UpwardLink<AudioVolumes>::Install(&g_audioVolumes);
    UpwardLink<MaterialSwitchers>::Install(&g_materialSwitchers);
    // The slot takes a single object. Where several layers have types to register, a
    // `CustomNetTypesList` can stand in this place and call each part's `Register` in list order.
    UpwardLink<CustomNetTypes>::Install(&g_netTypes);
    UpwardLink<BattlePlayerProperties>::Install(&g_battlePlayerProperties);
    UpwardLink<TravellingEventSenders>::Install(&g_battleEventGuard);
    UpwardLink<VehicleBotServices>::Install(&g_vehicleBots);
    UpwardLink<MatchmakerBots>::Install(&g_matchmakerBots);
    UpwardLink<VehicleWeaponServices>::Install(&g_vehicleWeapons);
    // A static call rather than a slot, so no object above belongs to it. It runs again each time
    // `Install` is called.
    VehicleEffect::InstallCodec();
    UpwardLink<InventoryPanels>::Install(&g_inventoryPanels);
    UpwardLink<MainVehicleLookup>::Install(&g_mainVehicleLookup);
    UpwardLink<OwnAvatarLink>::Install(&g_ownAvatar);
    UpwardLink<HangarVehicles>::Install(&g_vehicleStorage);
    UpwardLink<CamouflageRefresh>::Install(&g_camouflageRefresh);
    // Textures, materials and patterns have three slots but one provider, so anything that
    // provider keeps is common to all three.
    UpwardLink<TextureBundles>::Install(&g_textureBundles);
    UpwardLink<MaterialBundles>::Install(&g_textureBundles);
    UpwardLink<PatternTextures>::Install(&g_textureBundles);
    UpwardLink<VehicleFlags>::Install(&g_vehicleFlags);
    UpwardLink<CountdownBattle>::Install(&g_countdownBattle);
    UpwardLink<BattleHud>::Install(&g_battleHud);
    UpwardLink<BattleConnectionState>::Install(&g_battleConnectionState);
    UpwardLink<BattleTutorial>::Install(&g_battleTutorial);
    UpwardLink<VehicleBattleServices>::Install(&g_vehicleBattle);
    UpwardLink<AudioContent>::Install(&g_audioContent);
    UpwardLink<AudioGame>::Install(&g_audioGame);
    UpwardLink<AnnouncerVoice>::Install(&g_announcerVoice);
    UpwardLink<VehicleShellServices>::Install(&g_vehicleShells);
    UpwardLink<VehicleHudServices>::Install(&g_vehicleHud);
    UpwardLink<FlightServices>::Install(&g_flightServices);
    UpwardLink<ProfileBattleStats>::Install(&g_profileBattleStats);
    UpwardLink<NetworkOptions>::Install(&g_battleNetworkOptions);
    UpwardLink<ShellServices>::Install(&g_shellServices);
    UpwardLink<GoldRushMarks>::Install(&g_goldRushMarks);
    // The report link is asked to install itself, so which slots it fills is decided in its own
    // class and not on this line.
    g_battleReport.Install();
    UpwardLink<BotBonusBoard>::Install(&g_bonusBoard);
    UpwardLink<BattleGuiCameras>::Install(&g_battleGuiCameras);
    // `CameraBattleLink` has two separate base classes, and the address of each base part inside
    // the object can differ. The compiler adjusts the pointer in each of these two lines, which is
    // why the object is passed by its real type and never through an untyped pointer.
    UpwardLink<CameraBattle>::Install(&g_cameraBattle);
    UpwardLink<BattleCameraState>::Install(&g_cameraBattle);
    UpwardLink<StatTableLink>::Install(&g_statTable);
    UpwardLink<TableFriends>::Install(&g_tableFriends);
    UpwardLink<PlatoonMembership>::Install(&g_platoonMembership);
    UpwardLink<TableSocialPost>::Install(&g_socialPost);
    UpwardLink<Http::SocialLogin>::Install(&g_socialLogin);
    UpwardLink<OwnSocialAccount>::Install(&g_ownSocialAccount);
    UpwardLink<ProfilePrompts>::Install(&g_profilePrompts);
    UpwardLink<CameraHangar>::Install(&g_hangarCamera);
    // The metrics side is split over two objects, one for each slot, unlike the shared objects
    // above. State kept in one is not visible in the other.
    UpwardLink<AnalyticsMetrics>::Install(&g_metrics);
    UpwardLink<Http::AnalyticsRecord>::Install(&g_metricsRecord);
    UpwardLink<ProfileBalanceLog>::Install(&g_balanceLog);
    UpwardLink<PushHangarState>::Install(&g_pushHangarState);
    UpwardLink<ModuleWindowLink>::Install(&g_moduleWindow);
    UpwardLink<BattleMaps>::Install(&g_battleMaps);
    UpwardLink<DynamicPages>::Install(&g_dynamicPages);
    UpwardLink<MaterialVariants>::Install(&g_materialVariants);
    UpwardLink<AdviceSource>::Install(&g_adviceSource);
    UpwardLink<LocalizationOverrides>::Install(&g_localizationOverrides);
    UpwardLink<PurchaseAnalytics>::Install(&g_purchaseAnalytics);
    // From here on readers are registered, not links. These are static calls on the subsystems
    // themselves, so no object above backs them. A subsystem with its own options section needs a
    // line here as well as any link it installs.
    MatchMaker::RegisterOptionsReaders();
    ThirdPartyAdsManager::RegisterOptionsReaders();
    Leagues::RegisterOptionsReader();
    PlatoonSettings::RegisterOptionsReader();
}
