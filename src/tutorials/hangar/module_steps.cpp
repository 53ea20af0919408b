/*
 * Runs the two steps of the module tutorial, which share one index and the test in
 * HasUpgradedModule. The base step works on the main menu; the purchase step reuses its Init and
 * subscriptions and then moves itself to "Armory". Module events refresh both, and a received
 * module also raises a flag that the camouflage steps read. The purchase arrow may be built late,
 * since its target button can be missing at first.
 */
#include "src/tutorials/hangar/module_steps.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/tutorials/hangar/module_window_link.h"

KR_COMPONENT(GoToModuleShopTutorial);
KR_COMPONENT(BuyModuleUpgradeTutorial);

namespace {

BuyModuleUpgradeTutorial* g_buyModule = nullptr;

constexpr std::int32_t kIndex = static_cast<std::int32_t>(Tutorials::vehicleUpgrade);

}  // namespace

// Stops at the first level of 1 or more: vehicles with levels {0, 0} and {0, 1} give true. Missing
// profile data or a null entry counts as no upgrade.
bool GoToModuleShopTutorial::HasUpgradedModule() {
    if (ProfileInfo::vehicleUpgrades == nullptr) return false;
    for (const auto& [id, upgrades] : *ProfileInfo::vehicleUpgrades) {
        if (upgrades == nullptr) continue;
        for (const auto& [module, level] : upgrades->ModuleLevels()) {
            if (level >= 1) return true;
        }
    }
    return false;
}

// The index is not tested: the step hides as soon as any module is upgraded.
bool GoToModuleShopTutorial::IsActive() const {
    return !HasUpgradedModule() && IsPageShown(page);
}

void GoToModuleShopTutorial::Init() {
    Tutorial::Init();
    SetParams("MainMenu", kIndex);
    // The upgrade may be older than this step, in which case no purchase event would follow, so
    // completion is recorded and announced here.
    if (HasUpgradedModule()) {
        ProfileInfo::accomplishedTutorials[Tutorials::vehicleUpgrade] = true;
        EventInfo_I completed(kIndex);
        Dispatcher::SendLocalEvent(EventId::TutorialCompleted, &completed);
    }
    Refresh();
}

void GoToModuleShopTutorial::Subscribe(bool subscribe) {
    for (const EventId id : {EventId::ModuleBought, EventId::ModuleReceived}) {
        if (subscribe) {
            Dispatcher::Subscribe(id, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        } else {
            Dispatcher::Unsubscribe(id, {this, &Tutorial::OnRefreshEvent});
        }
    }
}

engine::Routine GoToModuleShopTutorial::InstantiateTutorialParts() {
    engine::Ref<engine::GameObject> character;
    co_yield TutorCharacter(MenuButton(&MainMenuButtons::VehicleShopBtn), &character);
    if (!character) {
        engine::Debug::LogError("GoToModuleShopTutorial. character is null!");
        co_return;
    }
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::ModuleShopBtn));
    co_yield SpeechBubble(*character, "tutorialMessage_2", MessageXOffset(), MessageYOffset());
}

BuyModuleUpgradeTutorial* BuyModuleUpgradeTutorial::Instance() { return g_buyModule; }

void BuyModuleUpgradeTutorial::Awake() {
    // Registered before the base wakes and cleared after the base's OnDestroy, so Instance() is
    // set during both base calls.
    g_buyModule = this;
    GoToModuleShopTutorial::Awake();
}

void BuyModuleUpgradeTutorial::OnDestroy() {
    GoToModuleShopTutorial::OnDestroy();
    if (g_buyModule == this) g_buyModule = nullptr;
}

void BuyModuleUpgradeTutorial::Init() {
    GoToModuleShopTutorial::Init();
    // The base Init has just set "MainMenu" and refreshed for it; the page is replaced and the
    // refresh repeated for "Armory".
    SetParams("Armory", kIndex);
    Refresh();
}

void BuyModuleUpgradeTutorial::Subscribe(bool subscribe) {
    // The base's refreshes; a second subscription to the same events would only refresh twice.
    GoToModuleShopTutorial::Subscribe(subscribe);
    if (subscribe) {
        Dispatcher::Subscribe(EventId::ModuleReceived, {this, &BuyModuleUpgradeTutorial::OnModuleReceived},
                              Dispatcher::NORMAL_PRIORITY);
    } else {
        // ModuleReceived has two subscriptions for this object, and the base call removes only the
        // refreshing one.
        Dispatcher::Unsubscribe(EventId::ModuleReceived, {this, &BuyModuleUpgradeTutorial::OnModuleReceived});
    }
}

engine::Routine BuyModuleUpgradeTutorial::InstantiateTutorialParts() {
    engine::Transform* button = UpwardLink<ModuleWindowLink>::Get().BuyButton();
    // A null button marks the arrow as owed, and the next build that finds the button clears the
    // mark.
    m_arrowPending = button == nullptr;
    co_yield BuyButtonArrow(button, BuyBtnArmoryArrowYOffset());
}

engine::Routine BuyModuleUpgradeTutorial::RefreshingRoutine() {
    // If the first build had no button, an active refresh that finds one builds the parts before
    // the usual refresh. While the button is still missing the mark stays, and a later refresh
    // tries again.
    if (m_arrowPending && IsActive() && UpwardLink<ModuleWindowLink>::Get().BuyButton() != nullptr) {
        co_yield InstantiateTutorialParts();
    }
    co_yield Tutorial::RefreshingRoutine();
}
