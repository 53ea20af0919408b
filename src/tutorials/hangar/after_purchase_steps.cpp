/*
 * Points the player onward after a tutorial purchase. Three steps put an arrow on the main menu's
 * battle button once their purchase tutorial is the recently finished one, their page is shown and
 * the profile holds the bought thing. `GoBackTutorial` instead points at the back button while one
 * of the purchase steps still reports that its purchase has just happened. Events drive all of
 * this: they call the refresh handler, and the state is read anew from the profile and the
 * purchase steps.
 */
#include "src/tutorials/hangar/after_purchase_steps.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/main_menu_buttons.h"

KR_COMPONENT(GoToBattleAfterModuleUpgradeTutorial);
KR_COMPONENT(GoToBattleAfterBuyingCamoTutorial);
KR_COMPONENT(GoToBattleAfterBuyingVehicleTutorial);
KR_COMPONENT(GoBackTutorial);

namespace {

// Each pointer holds the instance that woke last, without owning it; it is null before the first
// `Awake` and after that instance is destroyed.
GoToBattleAfterModuleUpgradeTutorial* g_afterModule = nullptr;
GoToBattleAfterBuyingCamoTutorial* g_afterCamo = nullptr;
GoToBattleAfterBuyingVehicleTutorial* g_afterVehicle = nullptr;

// Compares with the one index the profile gives, so at most one of the three battle steps can pass
// this test at a time.
bool JustFinished(Tutorials tutorial) {
    return ProfileInfo::RecentlyFinishedTutorialIndex() == static_cast<std::int32_t>(tutorial);
}

// The back arrow refreshes on these at priority 4 and on `PageChanged` at 3.
constexpr EventId kBackRefreshEvents[] = {EventId::ModuleReceived, EventId::CamouflageBought, EventId::VehicleInstalled};

}  // namespace

GoToBattleAfterModuleUpgradeTutorial* GoToBattleAfterModuleUpgradeTutorial::Instance() { return g_afterModule; }

void GoToBattleAfterModuleUpgradeTutorial::Awake() {
    // Set before the base `Awake`, so code run from there already finds this instance.
    g_afterModule = this;
    GoToModuleShopTutorial::Awake();
}

void GoToBattleAfterModuleUpgradeTutorial::OnDestroy() {
    GoToModuleShopTutorial::OnDestroy();
    // Clears the pointer only if it is still this object's. If a new instance woke before the old
    // one was destroyed, the new one stays registered.
    if (g_afterModule == this) g_afterModule = nullptr;
}

// All three conditions must hold: the finished tutorial alone is not enough if the page is hidden
// or no module is upgraded.
bool GoToBattleAfterModuleUpgradeTutorial::IsActive() const {
    return JustFinished(Tutorials::vehicleUpgrade) && IsPageShown(page) && HasUpgradedModule();
}

// Right after the module arrives this is false even though `IsActive` may be true, so the step
// does not count as done earlier. Later, with the same profile and page, it gives true. A missing
// purchase step counts as no recent purchase.
bool GoToBattleAfterModuleUpgradeTutorial::DidThisBefore() const {
    const BuyModuleUpgradeTutorial* purchase = BuyModuleUpgradeTutorial::Instance();
    return purchase != nullptr && purchase->JustReceivedModule() ? false : IsActive();
}

void GoToBattleAfterModuleUpgradeTutorial::Init() {
    GoToModuleShopTutorial::Init();
    // Set after the base `Init`, so these values are the ones left in place.
    SetParams("MainMenu", static_cast<std::int32_t>(Tutorials::vehicleUpgrade));
}

engine::Routine GoToBattleAfterModuleUpgradeTutorial::InstantiateTutorialParts() {
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::GoToBattleBtn));
}

GoToBattleAfterBuyingCamoTutorial* GoToBattleAfterBuyingCamoTutorial::Instance() { return g_afterCamo; }

void GoToBattleAfterBuyingCamoTutorial::Awake() {
    g_afterCamo = this;
    GoToPatternShopTutorial::Awake();
}

void GoToBattleAfterBuyingCamoTutorial::OnDestroy() {
    GoToPatternShopTutorial::OnDestroy();
    if (g_afterCamo == this) g_afterCamo = nullptr;
}

bool GoToBattleAfterBuyingCamoTutorial::IsActive() const {
    return JustFinished(Tutorials::buyCamouflage) && IsPageShown(page) && HasCamouflage();
}

// Same rule as the module step, but the recent purchase is read from this object's own flag.
bool GoToBattleAfterBuyingCamoTutorial::DidThisBefore() const { return m_justBoughtCamouflage ? false : IsActive(); }

void GoToBattleAfterBuyingCamoTutorial::Init() {
    // A second call does nothing, so the parameters are not set again and no extra refresh runs.
    if (isInitialized) return;
    GoToPatternShopTutorial::Init();
    SetParams("MainMenu", static_cast<std::int32_t>(Tutorials::buyCamouflage));
    Refresh();
}

// Does not call the base version, so these three bindings are the whole set. `CamouflageBought`
// has two of them, one for the refresh and one for this class's own handler. A binding added above
// must also be removed below, with the same object and method.
void GoToBattleAfterBuyingCamoTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::CamouflageBought, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::CamouflageBought, {this, &GoToBattleAfterBuyingCamoTutorial::OnCamouflageBought},
                              Dispatcher::NORMAL_PRIORITY);
        return;
    }
    Dispatcher::Unsubscribe(EventId::CamouflageBought, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::CamouflageBought, {this, &GoToBattleAfterBuyingCamoTutorial::OnCamouflageBought});
}

engine::Routine GoToBattleAfterBuyingCamoTutorial::InstantiateTutorialParts() {
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::GoToBattleBtn));
}

GoToBattleAfterBuyingVehicleTutorial* GoToBattleAfterBuyingVehicleTutorial::Instance() { return g_afterVehicle; }

void GoToBattleAfterBuyingVehicleTutorial::Awake() {
    g_afterVehicle = this;
    GoToVehicleShopTutorial::Awake();
}

void GoToBattleAfterBuyingVehicleTutorial::OnDestroy() {
    GoToVehicleShopTutorial::OnDestroy();
    if (g_afterVehicle == this) g_afterVehicle = nullptr;
}

// Needs `HasOtherVehicles` as well as the finished tutorial, so the index alone does not bring up
// the arrow.
bool GoToBattleAfterBuyingVehicleTutorial::IsActive() const {
    return JustFinished(Tutorials::buyVehicle) && IsPageShown(page) && HasOtherVehicles();
}

bool GoToBattleAfterBuyingVehicleTutorial::DidThisBefore() const { return m_justBoughtVehicle ? false : IsActive(); }

void GoToBattleAfterBuyingVehicleTutorial::Init() {
    if (isInitialized) return;
    // Here the parameters are set before the base `Init`, unlike in the camouflage step, so they
    // are already in place while it runs; `Refresh` comes last and sees the finished setup.
    SetParams("MainMenu", static_cast<std::int32_t>(Tutorials::buyVehicle));
    GoToVehicleShopTutorial::Init();
    Refresh();
}

// Adds to the base bindings instead of replacing them. `WentToBattle` closes the step, while
// `VehicleBought` both refreshes it and reaches this class's own handler.
void GoToBattleAfterBuyingVehicleTutorial::Subscribe(bool subscribe) {
    GoToVehicleShopTutorial::Subscribe(subscribe);
    if (subscribe) {
        Dispatcher::Subscribe(EventId::WentToBattle, {this, &Tutorial::OnCloseEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::VehicleBought, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::VehicleBought, {this, &GoToBattleAfterBuyingVehicleTutorial::OnVehicleBought},
                              Dispatcher::NORMAL_PRIORITY);
        return;
    }
    Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &Tutorial::OnCloseEvent});
    Dispatcher::Unsubscribe(EventId::VehicleBought, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::VehicleBought, {this, &GoToBattleAfterBuyingVehicleTutorial::OnVehicleBought});
}

engine::Routine GoToBattleAfterBuyingVehicleTutorial::InstantiateTutorialParts() {
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::GoToBattleBtn));
}

void GoBackTutorial::Awake() {
    // Fetched here because this `Awake` does not call a base version.
    holder = GetComponent<TutorialHolder>();
    for (const EventId id : kBackRefreshEvents) Dispatcher::Subscribe(id, {this, &Tutorial::OnRefreshEvent}, 4);
    Dispatcher::Subscribe(EventId::PageChanged, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
}

void GoBackTutorial::OnDestroy() {
    // Walks the same array as `Awake`, so an event added there is also removed here.
    for (const EventId id : kBackRefreshEvents) Dispatcher::Unsubscribe(id, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::PageChanged, {this, &Tutorial::OnRefreshEvent});
    // Named as the step's Start subscribed it: a binding equals only one made through the same class.
    if (m_initSubscribed) Dispatcher::Unsubscribe(EventId::AfterHangarInit, {static_cast<Tutorial*>(this), &Tutorial::OnInitEvent});
}

// Active only for the tutorial whose `index` this component carries, and only during the short
// state after a purchase. For example, with the pattern step reporting a received camouflage and
// the other two missing, the result is true; with none reporting, it is false.
bool GoBackTutorial::IsActive() const {
    if (ProfileInfo::RecentlyFinishedTutorialIndex() != index || !IsPageShown(page)) return false;
    const BuyModuleUpgradeTutorial* module = BuyModuleUpgradeTutorial::Instance();
    const BuyPatternTutorial* pattern = BuyPatternTutorial::Instance();
    const BuyVehicleTutorial* vehicle = BuyVehicleTutorial::Instance();
    return (module != nullptr && module->JustReceivedModule()) || (pattern != nullptr && pattern->JustReceivedCamouflage()) ||
           (vehicle != nullptr && vehicle->JustInstalledVehicle());
}

engine::Routine GoBackTutorial::InstantiateTutorialParts() {
    engine::Transform* back = MenuButton(&MainMenuButtons::BackBtn);
    // Without a back button the routine ends with no arrow, and `pointedAt` is left unchanged.
    if (back == nullptr) co_return;
    PartPlacement placement;
    placement.part = TutorTemplate::ArrowPointer;
    placement.anchor = CamAnchors::upperLeft;
    // Shifts only x; the height goes separately into `y`. With the button at (100, -50) and
    // offsets of, say, 60 and -40, x becomes 160 and `y` becomes -90.
    placement.position = back->localPosition() + engine::Vector3::right() * BackArrowXOffset();
    placement.y = back->localPosition().y + BackArrowYOffset();
    placement.eulerAngles = {0.0f, 0.0f, -135.0f};
    placement.name = "backArrow";
    engine::Ref<engine::GameObject> arrow;
    // `arrow` lives in this coroutine's frame, so its address stays valid while the nested routine
    // runs.
    co_yield InstantiateTutorialPart(std::move(placement), &arrow);
    // The target is recorded only when an arrow was really made.
    if (arrow) pointedAt = back;
}
