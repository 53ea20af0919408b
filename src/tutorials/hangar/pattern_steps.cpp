/*
 * Leads the player through buying a first camouflage: from the main menu to the pattern shop, to a
 * cell there, and to the buy button. All three steps depend on Wanted, which checks the tutorial
 * index, that no camouflage is owned yet and that one can be paid for. The money check also
 * records the cell to point at, and the buying step records whether the selected item can be
 * bought, so some of these queries write shared static state.
 */
#include "src/tutorials/hangar/pattern_steps.h"

#include <algorithm>
#include <vector>

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/action_boxes.h"
#include "src/hangar/pattern_shop.h"
#include "src/tutorials/hangar/shop_cell_toggle.h"
#include "src/tutorials/hangar/after_purchase_steps.h"

KR_COMPONENT(GoToPatternShopTutorial);
KR_COMPONENT(BuyPatternTutorial);
KR_COMPONENT(SelectPatternTutorial);

namespace {

BuyPatternTutorial* g_buyPattern = nullptr;
SelectPatternTutorial* g_selectPattern = nullptr;

constexpr std::int32_t kPatternStepsIndex = static_cast<std::int32_t>(Tutorials::buyCamouflage);

}  // namespace

bool GoToPatternShopTutorial::HasCamouflage() {
    if (ProfileInfo::vehicleUpgrades == nullptr) return false;
    const std::int32_t freeVehicle = GameData::CurGameFreeVehicleId();
    // With the free vehicle installed only its own entry counts: one camouflage gives false, two
    // give true. With another vehicle installed, one camouflage on any owned vehicle is enough.
    if (ProfileInfo::InstalledVehicle() == freeVehicle) {
        const auto found = ProfileInfo::vehicleUpgrades->find(freeVehicle);
        // The free vehicle comes with a camouflage of its own.
        return found != ProfileInfo::vehicleUpgrades->end() && found->second != nullptr &&
               found->second->OwnedCamouflages().size() > 1;
    }
    return std::any_of(ProfileInfo::vehicleUpgrades->begin(), ProfileInfo::vehicleUpgrades->end(), [](const auto& entry) {
        return entry.second != nullptr && !entry.second->OwnedCamouflages().empty();
    });
}

bool GoToPatternShopTutorial::HasEnoughMoneyToBuyCamouflage() {
    // Silver is tried before gold, so a gold pattern is chosen only when no silver one can be paid
    // for. Testing the cheapest of each currency is enough, because a player who cannot pay for it
    // cannot pay for a dearer one.
    for (const ProfileInfo::PriceCurrency currency : {ProfileInfo::PriceCurrency::Silver, ProfileInfo::PriceCurrency::Gold}) {
        const PatternData* cheapest = nullptr;
        std::int32_t cheapestValue = 0;
        for (const std::shared_ptr<PatternData>& pattern : GameData::patternsSortedByPosition) {
            // Patterns for VIP players are never suggested, however cheap they are.
            if (pattern == nullptr || pattern->IsForVip()) continue;
            const std::optional<ProfileInfo::Price> price = pattern->Price();
            if (!price || price->currency != currency) continue;
            // Strictly lower: equal prices keep the catalogue's order.
            if (cheapest == nullptr || price->value < cheapestValue) {
                cheapest = pattern.get();
                cheapestValue = price->value;
            }
        }
        // For silver prices 500, 300 and 300 this is the first 300. Only a pattern with a price
        // can become the cheapest, which is why the optional is dereferenced without a test.
        if (cheapest != nullptr && cheapest->Price()->PlayerHasThisMoney()) {
            // Written only on success; when nothing can be paid for, the previous id remains.
            s_neededPatternCellId = cheapest->Id();
            return true;
        }
    }
    return false;
}

bool GoToPatternShopTutorial::Wanted() {
    // The money check comes last because it has a side effect: the needed cell id changes only
    // when the index matches and no camouflage is owned.
    return ProfileInfo::TutorialIndex() == kPatternStepsIndex && !HasCamouflage() && HasEnoughMoneyToBuyCamouflage();
}

bool GoToPatternShopTutorial::IsActive() const {
    if (!Wanted() || !IsPageShown(page)) return false;
    const BuyModuleUpgradeTutorial* module = BuyModuleUpgradeTutorial::Instance();
    // Right after a module is received, the step that sends the player to battle has precedence,
    // so this one holds back. If either instance is missing there is nothing to yield to.
    return GoToBattleAfterModuleUpgradeTutorial::Instance() == nullptr || module == nullptr || !module->JustReceivedModule();
}

void GoToPatternShopTutorial::Init() {
    // Once isInitialized is set, a repeated call leaves the page and index alone.
    if (isInitialized) return;
    Tutorial::Init();
    SetParams("MainMenu", kPatternStepsIndex);
    Refresh();
}

engine::Routine GoToPatternShopTutorial::InstantiateTutorialParts() {
    engine::Ref<engine::GameObject> character;
    co_yield TutorCharacter(MenuButton(&MainMenuButtons::VehicleShopBtn), &character);
    if (!character) co_return;
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::PatternShopBtn));
    co_yield SpeechBubble(*character, "tutorialMessage_3", MessageXOffset(), MessageYOffset());
}

BuyPatternTutorial* BuyPatternTutorial::Instance() { return g_buyPattern; }

void BuyPatternTutorial::Awake() {
    g_buyPattern = this;
    GoToPatternShopTutorial::Awake();
}

void BuyPatternTutorial::OnDestroy() {
    GoToPatternShopTutorial::OnDestroy();
    if (g_buyPattern == this) g_buyPattern = nullptr;
}

bool BuyPatternTutorial::IsActive() const {
    // On this early return s_canBuySelectedCamouflage is not written and keeps its value from the
    // last full check.
    if (!GoToPatternShopTutorial::IsActive()) return false;
    const PatternShop* shop = PatternShop::Instance();
    const EntityData* selected = shop != nullptr ? shop->SelectedItemData() : nullptr;
    // Covers only a missing selection and items coming soon; the lock and VIP conditions affect
    // this step's visibility but not the shared flag.
    s_canBuySelectedCamouflage = selected != nullptr && !selected->IsComingSoon();
    return selected != nullptr && !selected->LockCondition() && selected->VipCondition() && s_canBuySelectedCamouflage;
}

void BuyPatternTutorial::Init() {
    // Tested before the base Init, which does the shared set-up under "MainMenu"; the page is then
    // replaced by "PatternShop" and refreshed again.
    if (isInitialized) return;
    GoToPatternShopTutorial::Init();
    SetParams("PatternShop", kPatternStepsIndex);
    Refresh();
}

void BuyPatternTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::CamouflageBought, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::PatternSelected, {this, &Tutorial::OnRefreshEvent}, Dispatcher::NORMAL_PRIORITY);
        // CamouflageBought gets a second handler with a priority of its own, separate from the
        // refresh. Each has to be removed through its own method when unsubscribing.
        Dispatcher::Subscribe(EventId::CamouflageBought, {this, &BuyPatternTutorial::OnCamouflageBought}, 2);
        return;
    }
    Dispatcher::Unsubscribe(EventId::CamouflageBought, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::PatternSelected, {this, &Tutorial::OnRefreshEvent});
    Dispatcher::Unsubscribe(EventId::CamouflageBought, {this, &BuyPatternTutorial::OnCamouflageBought});
}

engine::Routine BuyPatternTutorial::InstantiateTutorialParts() {
    const ActionBoxModule* actions = ActionBoxModule::Instance();
    const HangarRentBox* rent = actions != nullptr ? actions->RentBox() : nullptr;
    // A missing module, rent box or buy button each ends in a null target for the arrow.
    engine::Transform* button = rent != nullptr && rent->BtnBuy() != nullptr ? rent->BtnBuy()->transform() : nullptr;
    co_yield BuyButtonArrow(button, BuyBtnArrowYOffset());
}

SelectPatternTutorial* SelectPatternTutorial::Instance() { return g_selectPattern; }

void SelectPatternTutorial::Awake() {
    g_selectPattern = this;
    GoToPatternShopTutorial::Awake();
}

void SelectPatternTutorial::OnDestroy() {
    GoToPatternShopTutorial::OnDestroy();
    if (g_selectPattern == this) g_selectPattern = nullptr;
}

bool SelectPatternTutorial::IsActive() const {
    // Uses Wanted directly and not the base's IsActive, so a module just received does not hold
    // this step back. It hides once the needed cell is selected or another selection can be
    // bought.
    return Wanted() && IsPageShown(page) && !IsNeededPatternSelected() && !CanBuySelectedCamouflage();
}

void SelectPatternTutorial::Init() {
    if (isInitialized) return;
    GoToPatternShopTutorial::Init();
    SetParams("PatternShop", kPatternStepsIndex);
    Refresh();
}

void SelectPatternTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::PatternSelected, {this, &SelectPatternTutorial::OnShopItemSelected},
                              Dispatcher::NORMAL_PRIORITY);
        Dispatcher::Subscribe(EventId::PatternShopFilled, {this, &SelectPatternTutorial::OnPatternShopFilled},
                              Dispatcher::NORMAL_PRIORITY);
        return;
    }
    Dispatcher::Unsubscribe(EventId::PatternSelected, {this, &SelectPatternTutorial::OnShopItemSelected});
    Dispatcher::Unsubscribe(EventId::PatternShopFilled, {this, &SelectPatternTutorial::OnPatternShopFilled});
}

void SelectPatternTutorial::OnShopItemSelected(EventId, EventInfo* info) {
    // A null or different payload leaves the selected id as it was, but the refresh still runs.
    if (const auto* selected = dynamic_cast<const EventInfo_I*>(info)) selectedPatternCellId = selected->int1;
    Refresh();
}

void SelectPatternTutorial::OnPatternShopFilled(EventId, EventInfo*) {
    // The cell to point at is looked up only after the shop is filled. The routine gets the
    // address of a member because it may finish after this method has returned.
    StartRoutine(CellArrow(ShopCellToggle<PatternShop>(NeededPatternCellId()), &arrow));
    Refresh();
}

engine::Routine SelectPatternTutorial::RefreshingRoutine() {
    const bool active = IsActive();
    SwitchWrapper(active);
    // The arrow can still be empty here, since a refresh may run before the cell arrow is built.
    if (arrow) arrow->SetActive(active);
    // This yield also makes the function a coroutine; without it the body would be an ordinary
    // function that returns no Routine.
    co_yield engine::EndOfFrame{};
}
