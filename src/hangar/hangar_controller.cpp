/*
 * Runs the hangar scene from opening to teardown. Awake publishes the instance and subscribes to
 * events, Start launches the RealStart routine, and that routine credits fuel for the time away,
 * fills the shops, starts the timer tick and announces AfterHangarInit before it lifts the splash.
 * OpeningStep then picks the first window, directly or after an advertisement. Each tick adds fuel
 * and checks discounts and the daily bonus. OnDestroy records the visit time from which the next
 * hangar computes its fuel.
 */
#include "src/hangar/hangar_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/cache_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/discount_info.h"
#include "src/data/records/entity_types.h"
#include "src/data/tutorials.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

KR_COMPONENT(HangarController, KR_FIELD(lblUserLevel), KR_FIELD(lblUserName), KR_FIELD(lblVehicleName),
             KR_FIELD(lblUserLevelEuropianFontScale), KR_FIELD(lblUserLevelChineseFontScale), KR_FIELD(userLevelBar),
             KR_FIELD(experienceLabel), KR_FIELD(armoryUpgradeStatusSprite), KR_FIELD(armoryUpgradeStatusChanger),
             KR_FIELD(hasDoubleExpTanksIndicator), KR_FIELD(doubleExpWrapper), KR_FIELD(backSound),
             KR_FIELD(tankSelectSound), KR_FIELD(patternSelectSound), KR_FIELD(decalSelectSound), KR_FIELD(buyingSound),
             KR_FIELD(moduleInstallSound), KR_FIELD(toBattleSound), KR_FIELD(tankInstallSound),
             KR_FIELD(quitGameQuestionTextColor), KR_FIELD(quitGameQuestionGameColor),
             KR_FIELD(btnVehicleShopSaleSticker), KR_FIELD(btnPatternShopSaleSticker),
             KR_FIELD(btnDecalShopSaleSticker), KR_FIELD(forceShadowPlaneShow), KR_FIELD(spriteGuiCamera));

namespace {

constexpr const char* kMainMenuPage = "MainMenu";
constexpr const char* kInterfaceObject = "Hangar2D";
constexpr float kSplashDelaySeconds = 0.5f;
constexpr float kImportantUpdateSeconds = 1.0f;

// Kept outside the object, so these outlive a single hangar scene; OnDestroy clears the pointer
// and ends the first-enter state.
HangarController* g_hangarController = nullptr;
bool g_firstEnter = true;
// One log line per scene for a refuelling time the server set to 0 or less.
bool g_refuellingTimeLogged = false;

// Falls back to engine time while no GameData exists.
float CorrectedTime() {
    const GameData* data = GameData::instance();
    return data != nullptr ? data->GetCorrectedTime() : engine::Time::time();
}

HangarServices& Services() { return UpwardLink<HangarServices>::Get(); }

}  // namespace

HangarController* HangarController::Instance() { return g_hangarController; }

bool HangarController::FirstEnter() { return g_firstEnter; }

void HangarController::SetFirstEnter(bool value) { g_firstEnter = value; }

render::Camera* HangarController::GuiCamera() const { return m_guiCamera.Get(); }

ui::UICamera* HangarController::SpriteGuiCamera() const { return spriteGuiCamera.Get(); }

// Adds one unit of fuel per refuellingTime seconds, fractions included: 90 seconds at a refuelling
// time of 300 add 0.3. It serves both the time away and the timer ticks.
void HangarController::RefuelByTime(double seconds) {
    // The options reader gives 0 when the server sends no refuelling time: a division by it would
    // make the fuel infinite or NaN, and the profile would save it.
    if (GameData::refuellingTime <= 0) {
        if (!g_refuellingTimeLogged) {
            g_refuellingTimeLogged = true;
            engine::Debug::LogError(fmt::format("[HangarController] refuelling time {0} adds no fuel", GameData::refuellingTime));
        }
        return;
    }
    // NaN compares false with everything, so the sign test alone would let it through. A negative
    // time, as after a clock moved back, must not take fuel away.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        engine::Debug::LogWarning(fmt::format("[HangarController] no fuel for an elapsed time of {0} s", seconds));
        return;
    }
    ProfileInfo::SetFuel(ProfileInfo::Fuel() + seconds / GameData::refuellingTime);
}

void HangarController::Awake() {
    // A camera set in the scene wins; the child object is searched when there is none.
    if (!spriteGuiCamera) {
        if (engine::Transform* child = transform()->Find(kInterfaceObject)) {
            spriteGuiCamera = child->gameObject()->GetComponent<ui::UICamera>();
        }
    }
    if (ui::UICamera* camera = spriteGuiCamera.Get()) m_guiCamera = camera->GetComponent<render::Camera>();
    // Leaving before m_live is set makes Start and OnDestroy skip their work, as nothing has been
    // subscribed or published yet.
    if (!GameData::ServerDataReceived()) {
        Loading::GotoLoadingScene();
        return;
    }
    m_live = true;
    m_initialized = false;
    g_hangarController = this;
    g_refuellingTimeLogged = false;
    // Starting point for the first tick, which adds fuel for the time elapsed since this reading.
    m_lastTick = CorrectedTime();
    if (engine::GameObject* wrapper = doubleExpWrapper.Get()) wrapper->SetActive(false);
    Subscribe(true);
    // Any connection still open or in progress is dropped when the hangar opens.
    if (net::Network::State() != net::ClientState::Disconnected) net::Network::Disconnect();
}

void HangarController::Start() {
    if (!m_live) return;
    TakeMainMenuParts();
    ReportOpened();
    StartRoutine(RealStart());
}

// A shop with no live instance is passed over.
void HangarController::FillShops() {
    if (VehicleShop* shop = VehicleShop::Instance()) shop->FillPanel();
    if (PatternShop* shop = PatternShop::Instance()) shop->FillPanel();
    if (DecalShop* shop = DecalShop::Instance()) shop->FillPanel();
    if (ModuleShop* shop = ModuleShop::Instance()) shop->FillPanel();
}

engine::Routine HangarController::RealStart() {
    engine::Debug::Log("HangarController.RealStart()");
    ShowUserInfo();
    EventInfo_SimpleEvent localized;
    Dispatcher::SendLocalEvent(EventId::AfterLocalizationLoad, &localized);
    // The routine ends with its controller, so nothing below runs once it is destroyed.
    co_yield engine::NextFrame{};
    co_yield engine::NextFrame{};
    if (FirstEnter()) {
        GUIPager::SetActivePage(kMainMenuPage, true, -1);
        // Defaults are loaded when the profile has neither an installed vehicle nor silver; either
        // one is enough to keep it as it is.
        if (ProfileInfo::InstalledVehicle() == 0 && ProfileInfo::Silver() == 0) ProfileInfo::LoadDefaults();
        Services().LogTiming("Loading", static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1000.0f));
        // A required update ends the routine here: the shops stay unfilled, the tick is not
        // subscribed and AfterHangarInit is not sent. The splash stays up for one more second
        // after the event.
        if (ProfileInfo::ImportantUpdate()) {
            Dispatcher::SendLocalEvent(EventId::GameUpdateRequired);
            co_yield engine::WaitRealtime{kImportantUpdateSeconds};
            KrovalSplashScreen::SetActive(false, false);
            KrovalSplashScreen::SetActiveWaitingIndicator(false);
            co_return;
        }
    }
    // Credits the time since the last visit: away for 600 seconds at a refuelling time of 300
    // gives 2 units.
    RefuelByTime(GameData::CurrentTimeStamp() - ProfileInfo::lastVisit);
    FillShops();
    Dispatcher::Subscribe(EventId::TimerTick, {this, &HangarController::HangarTimerTick}, Dispatcher::NORMAL_PRIORITY);
    // Tells OnDestroy that there is a tick to unsubscribe, since the routine may end before
    // reaching this point.
    m_tickSubscribed = true;
    BindMainMenuButtons(true);
    ShowUserInfo();
    if (engine::GameObject* indicator = hasDoubleExpTanksIndicator.Get()) {
        indicator->SetActive(!ProfileInfo::doubleExpVehicles.empty());
    }
    UpdateBtnArmoryDeliverArrow();
    // Set before the event goes out, so that its listeners already find the hangar initialized.
    m_initialized = true;
    engine::Debug::Log("<color=green>AfterHangarInit</color>");
    EventInfo_SimpleEvent initialized;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit, &initialized);
    if (!FirstEnter()) ProfileInfo::SaveToServer(nullptr);
    // The flag spans just the wait below; if the controller is destroyed in between, OnDestroy
    // logs an error.
    m_waitingBeforeSplash = true;
    co_yield engine::WaitRealtime{kSplashDelaySeconds};
    m_waitingBeforeSplash = false;
    KrovalSplashScreen::SetActive(false, false);
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    UpdateMainMenuSaleStickers();
    CacheManager::ClearOutdatedCache();
    if (Services().IsHangarReloadRequired()) {
        // Cleared before leaving, so that one request is handled once. This path skips the
        // tutorial check, the advertisement and OpeningStep, and so has to start the windows queue
        // itself.
        Services().ClearHangarReloadRequired();
        GUIPager::SetActivePage(kMainMenuPage, true, -1);
        Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
        co_return;
    }
    std::int32_t tutorialIndex = ProfileInfo::TutorialIndex();
    // Shifts a local copy for this title, leaving the profile as it is: 4 stays 4, while 5 becomes
    // 6 for the comparison below.
    if (GameData::IsGame(Game::Ugrastan) && tutorialIndex > 4) ++tutorialIndex;
    // A first visit or a tutorial before buySuperWeapons goes straight to the opening step,
    // without an advertisement.
    if (FirstEnter() || tutorialIndex < static_cast<std::int32_t>(Tutorials::buySuperWeapons)) {
        OpeningStep();
        co_return;
    }
    // Stays on while the advertisement runs; OpeningStep turns it off.
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    // The advertisement may close after this hangar has gone (a reload): the step then does nothing.
    Services().ShowAdvertisement(HangarServices::AdsShowingMode::AfterBattle, [self = engine::Ref<HangarController>(this)] {
        if (HangarController* hangar = self.Get()) hangar->OpeningStep();
    });
}

// Shows one of three things: the nickname window on a first visit, the main menu after a failed
// connection, or else the battle statistics. A missing "ConnectionFailed" entry counts as no
// failure. The windows queue starts afterwards in each case.
void HangarController::OpeningStep() {
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    const BattleStatisticsManager::Stats& stats = BattleStatisticsManager::BattleStats();
    const auto failed = stats.find("ConnectionFailed");
    if (FirstEnter()) {
        Services().PopUpNicknameWindow();
    } else if (failed != stats.end() && failed->second == 1) {
        GUIPager::SetActivePage(kMainMenuPage, true, -1);
    } else {
        Services().ShowAfterBattleStatistic();
    }
    Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
}

void HangarController::ReportOpened() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Debug::Log("[HangarController] hangar open: " + scene);
    opened.Invoke(scene);
}

void HangarController::HangarTimerTick(EventId, EventInfo*) {
    const float now = CorrectedTime();
    // Adds fuel for the time since the last reading: from 100 to 101 is one second. If the clock
    // went back, RefuelByTime adds nothing, and the next tick counts from the new reading.
    RefuelByTime(static_cast<double>(now - m_lastTick));
    m_lastTick = now;
    CheckForDiscountsStates();
    CheckForNewDay();
    Services().UpdateFriends();
}

void HangarController::CheckForDiscountsStates() {
    if (!GameData::consumableKitInfos) return;
    for (const auto& [id, kit] : *GameData::consumableKitInfos) {
        // With nullptr as the other arm the expression yields a temporary shared_ptr; binding it
        // to a const reference keeps it alive to the end of the loop body.
        const std::shared_ptr<DiscountInfo>& discount = kit ? kit->Discount() : nullptr;
        if (!discount || !discount->IsStateChanged()) continue;
        // Read once, so that the event and the recorded state carry the same value even if the
        // discount changes in between.
        const bool active = discount->IsActive();
        EventInfo_U changed(net::ObjectArray{net::Value(static_cast<std::int32_t>(EntityTypes::consumableKit)),
                                             net::Value(kit->Id()), net::Value(active)});
        Dispatcher::SendLocalEvent(EventId::DiscountStateChanged, &changed);
        discount->SetLastCheckDiscountState(active);
    }
}

void HangarController::CheckForNewDay() {
    // Passing the day limit or an available bonus is enough to go on: at 500 with the limit at 600
    // this returns unless the bonus flag is set.
    if (GameData::CorrectedCurrentTimeStamp() < ProfileInfo::nextDayServerTime && !ProfileInfo::dailyBonusIsAvailable) return;
    const std::string* page = GUIPager::ActivePageName();
    // Runs on each tick, so the window is left alone while its page is active; having no active
    // page counts as another page.
    if (page == nullptr || *page != "DailyBonus") Services().OpenOrUpdateDailyBonus();
    // The vehicle shop's cells and their double-experience marks come with the vehicle shop.
}

// One table serves both directions, so a handler added here is also removed on destruction.
// TimerTick is kept apart because RealStart subscribes to it later.
void HangarController::Subscribe(bool subscribe) {
    struct Handler {
        EventId id;
        Dispatcher::EventSubscribeHandler handler;
    };
    const Handler handlers[] = {
        {EventId::ProfileInfoLoadedFromServer, {this, &HangarController::ProfileLoadedFromServer}},
        {EventId::OnLanguageChange, {this, &HangarController::OnLanguageChange}},
        {EventId::VehicleSelected, {this, &HangarController::OnVehicleSelected}},
        {EventId::VehicleInstalled, {this, &HangarController::OnMarkerEvent}},
        {EventId::ModuleBought, {this, &HangarController::OnMarkerEvent}},
        {EventId::ModuleReceived, {this, &HangarController::OnMarkerEvent}},
        {EventId::VehiclesUpgradesReceived, {this, &HangarController::OnMarkerEvent}},
        {EventId::PageChanged, {this, &HangarController::OnPageChanged}},
    };
    for (const Handler& entry : handlers) {
        if (subscribe) {
            Dispatcher::Subscribe(entry.id, entry.handler, Dispatcher::NORMAL_PRIORITY);
        } else {
            Dispatcher::Unsubscribe(entry.id, entry.handler);
        }
    }
}

void HangarController::OnDestroy() {
    if (!m_live) return;
    if (m_tickSubscribed) Dispatcher::Unsubscribe(EventId::TimerTick, {this, &HangarController::HangarTimerTick});
    if (m_waitingBeforeSplash) engine::Debug::LogError("1.HangarController.Instance is null!!! exit RealStart()");
    // With a time error the old lastVisit is kept, as the next hangar computes fuel from it, and
    // the first-enter state stays unchanged too.
    if (!GameData::TimeGettingError()) {
        ProfileInfo::lastVisit = GameData::CurrentTimeStamp();
        g_firstEnter = false;
    }
    BindMainMenuButtons(false);
    Subscribe(false);
    BattleConnectManager::ClearNetMessageTargets();
    // Another controller may have taken the pointer in its own Awake; it is cleared just when it
    // still refers to this one.
    if (g_hangarController == this) g_hangarController = nullptr;
}
