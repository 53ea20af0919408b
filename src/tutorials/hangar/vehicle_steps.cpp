/*
 * Leads the player from the main menu to buying a first vehicle. `CheckMoney` picks the vehicle to
 * aim for and stores its id and whether it is affordable in static members shared by the steps, so
 * it has to run before a refresh reads them. The menu step points at the shop button; the shop
 * steps follow the selected cell, and `Wanted` separates "needed vehicle selected" from "not
 * selected". Purchase, installation and selection events update a shop step's state and refresh
 * it.
 */
#include "src/tutorials/hangar/vehicle_steps.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/action_boxes.h"
#include "src/hangar/vehicle_shop.h"
#include "src/hangar/vehicle_shop_item_cell.h"
#include "src/tutorials/hangar/shop_cell_toggle.h"

// `Tutorial::Init` looks a step's class up in this registry to name its object; an unregistered
// step would keep the name it had.
KR_COMPONENT(GoToVehicleShopTutorial);
KR_COMPONENT(BuyVehicleTutorial);
KR_COMPONENT(SelectVehicleTutorial);

namespace {

BuyVehicleTutorial* g_buyVehicle = nullptr;
SelectVehicleTutorial* g_selectVehicle = nullptr;

// The steps here share one tutorial index and differ by page and selection.
constexpr std::int32_t kVehicleStepsIndex = static_cast<std::int32_t>(Tutorials::buyVehicle);
// The vehicle every player has from the start is never the one to buy.
constexpr std::int32_t kStartVehicle = 1;

// The first vehicle by position priced in `currency`, other than the start vehicle.
const VehicleInfo* FirstPricedIn(ProfileInfo::PriceCurrency currency) {
    // Takes the first match in position order, not the cheapest one; entries that are null or have
    // no price are passed over.
    for (const std::shared_ptr<VehicleInfo>& vehicle : GameData::vehiclesSortedByPosition) {
        if (vehicle == nullptr || vehicle->Id() == kStartVehicle) continue;
        const std::optional<ProfileInfo::Price> price = vehicle->Price();
        if (price && price->currency == currency) return vehicle.get();
    }
    return nullptr;
}

}  // namespace

bool GoToVehicleShopTutorial::HasOtherVehicles() {
    if (ProfileInfo::vehicleUpgrades == nullptr) return false;
    const std::int32_t freeVehicle = GameData::CurGameFreeVehicleId();
    int others = 0;
    for (const auto& [id, upgrades] : *ProfileInfo::vehicleUpgrades) {
        if (id != freeVehicle) ++others;
    }
    // The free vehicle is not counted and one more is allowed: with free id 5, owning {1, 5}
    // counts 1 and gives false, owning {1, 5, 9} counts 2 and gives true.
    return others > 1;
}

void GoToVehicleShopTutorial::CheckMoney(EventId, EventInfo*) {
    const VehicleShop* shop = VehicleShop::Instance();
    // Until the shop has its cells, the earlier answer and id are left as they are.
    if (shop == nullptr || !shop->GetSelectors()) return;
    // Gold is tried first, with one candidate for each currency. If the first gold vehicle costs
    // 30 and the player has 10, but the first silver one costs 5000 and he has 8000, the silver
    // one is stored. When neither can be paid for, only the flag is cleared and the old id
    // remains.
    for (const ProfileInfo::PriceCurrency currency : {ProfileInfo::PriceCurrency::Gold, ProfileInfo::PriceCurrency::Silver}) {
        const VehicleInfo* candidate = FirstPricedIn(currency);
        // Reading through `Price()` is valid here because `FirstPricedIn` returns only vehicles
        // that have a price.
        if (candidate != nullptr && candidate->Price()->PlayerHasThisMoney()) {
            s_neededShopVehicleCellId = candidate->Id();
            s_hasEnoughMoneyToBuyVehicle = true;
            return;
        }
    }
    s_hasEnoughMoneyToBuyVehicle = false;
}

bool GoToVehicleShopTutorial::IsActive() const {
    return ProfileInfo::TutorialIndex() == kVehicleStepsIndex && HasEnoughMoneyToBuyVehicle() && !HasOtherVehicles() && IsPageShown(page);
}

void GoToVehicleShopTutorial::Init() {
    Tutorial::Init();
    SetParams("MainMenu", kVehicleStepsIndex);
    // Must come before `Refresh`, whose `IsActive` reads the result.
    CheckMoney();
    Refresh();
}

void GoToVehicleShopTutorial::Subscribe(bool subscribe) {
    if (subscribe) {
        Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, &GoToVehicleShopTutorial::CheckMoney,
                              Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, &GoToVehicleShopTutorial::CheckMoney);
    }
}

engine::Routine GoToVehicleShopTutorial::InstantiateTutorialParts() {
    const bool ownLayout = GameData::IsGame(Game::Lokmara) || GameData::IsGame(Game::Ugrastan);
    engine::Ref<engine::GameObject> character;
    // Most titles set the tutor beside the module shop button and move the bubble 350 further
    // right; the two with their own layout set him beside the vehicle shop button itself. With an
    // offset of 0 the bubble's x offset is 350, and for `kLokmara` it is 126.
    co_yield TutorCharacter(MenuButton(ownLayout ? &MainMenuButtons::VehicleShopBtn : &MainMenuButtons::ModuleShopBtn),
                            &character);
    // The bubble below dereferences the tutor, so without him neither arrow nor bubble is built.
    if (!character) co_return;
    co_yield MainMenuArrow(MenuButton(&MainMenuButtons::VehicleShopBtn));
    co_yield SpeechBubble(*character, "tutorialMessage_4", MessageXOffset() + (ownLayout ? 0.0f : 350.0f),
                          MessageYOffset());
}

void VehicleShopStep::Init() {
    GoToVehicleShopTutorial::Init();
    // The base `Init` has just set the main menu as page and refreshed for it; the page is
    // replaced here and a second refresh brings the wrapper in line with the shop window.
    SetParams("VehicleShopWindow", kVehicleStepsIndex);
    Refresh();
}

// For a given selection only one value of `neededSelected` can pass, so a step asking with true
// and one asking with false do not show together.
bool VehicleShopStep::Wanted(bool neededSelected) const {
    return ProfileInfo::TutorialIndex() == kVehicleStepsIndex && HasEnoughMoneyToBuyVehicle() &&
           IsNeededVehicleSelected() == neededSelected && !m_justInstalledVehicle && IsPageShown(page);
}

void VehicleShopStep::OnShopItemSelected(EventId, EventInfo* info) {
    // A null or differently typed payload fails the cast and leaves the previous selection in
    // place.
    if (const auto* selected = dynamic_cast<const EventInfo_I*>(info)) selectedVehicleCellId = selected->int1;
}

void VehicleShopStep::Subscribe(bool subscribe) {
    // Keeps the base's `CheckMoney` subscription, which this override would otherwise drop.
    GoToVehicleShopTutorial::Subscribe(subscribe);
    const std::pair<EventId, void (VehicleShopStep::*)(EventId, EventInfo*)> handlers[] = {
        {EventId::VehicleBought, &VehicleShopStep::OnVehicleBought},
        {EventId::VehicleInstalled, &VehicleShopStep::OnVehicleInstall},
        {EventId::VehicleSelected, &VehicleShopStep::OnShopItemSelected},
    };
    for (const auto& [id, handler] : handlers) {
        if (subscribe) {
            // Each event gets two handlers, the common refresh and the step's own, and both have
            // to be removed again below.
            Dispatcher::Subscribe(id, {this, &Tutorial::OnRefreshEvent}, 4);
            Dispatcher::Subscribe(id, {this, handler}, Dispatcher::NORMAL_PRIORITY);
        } else {
            Dispatcher::Unsubscribe(id, {this, &Tutorial::OnRefreshEvent});
            Dispatcher::Unsubscribe(id, {this, handler});
        }
    }
}

BuyVehicleTutorial* BuyVehicleTutorial::Instance() { return g_buyVehicle; }

void BuyVehicleTutorial::Awake() {
    // Set before the base subscribes, so that `Instance()` is already valid when the first event
    // arrives.
    g_buyVehicle = this;
    VehicleShopStep::Awake();
}

void BuyVehicleTutorial::OnDestroy() {
    VehicleShopStep::OnDestroy();
    // Cleared only if it still points here, so a newer step that has taken the place is not lost.
    if (g_buyVehicle == this) g_buyVehicle = nullptr;
}

engine::Routine BuyVehicleTutorial::InstantiateTutorialParts() {
    const ActionBoxModule* actions = ActionBoxModule::Instance();
    const HangarBuyingBox* buying = actions != nullptr ? actions->BuyingBox() : nullptr;
    // Any missing link gives a null button, for which `BuyButtonArrow` builds nothing.
    engine::Transform* button = buying != nullptr && buying->BtnBuy() != nullptr ? buying->BtnBuy()->transform() : nullptr;
    co_yield BuyButtonArrow(button, BuyBtnArrowYOffset());
}

SelectVehicleTutorial* SelectVehicleTutorial::Instance() { return g_selectVehicle; }

void SelectVehicleTutorial::Awake() {
    g_selectVehicle = this;
    VehicleShopStep::Awake();
}

void SelectVehicleTutorial::OnDestroy() {
    VehicleShopStep::OnDestroy();
    if (g_selectVehicle == this) g_selectVehicle = nullptr;
}

void SelectVehicleTutorial::OnShopItemSelected(EventId id, EventInfo* info) {
    VehicleShopStep::OnShopItemSelected(id, info);
    // Comes after the base has stored the new id, because the refresh decides by it.
    Refresh();
}

void SelectVehicleTutorial::OnVehicleShopFilled(EventId, EventInfo*) {
    // Runs on every filling, so the arrow moves to the current cell. The routine writes through
    // `&arrow` after this handler has returned, which is why it is a member and not a local.
    StartRoutine(CellArrow(ShopCellToggle<VehicleShop>(NeededShopVehicleCellId()), &arrow));
    Refresh();
}

void SelectVehicleTutorial::Subscribe(bool subscribe) {
    VehicleShopStep::Subscribe(subscribe);
    if (subscribe) {
        Dispatcher::Subscribe(EventId::VehicleShopFilled, {this, &SelectVehicleTutorial::OnVehicleShopFilled},
                              Dispatcher::NORMAL_PRIORITY);
    } else {
        Dispatcher::Unsubscribe(EventId::VehicleShopFilled, {this, &SelectVehicleTutorial::OnVehicleShopFilled});
    }
}

engine::Routine SelectVehicleTutorial::RefreshingRoutine() {
    const bool active = IsActive();
    SwitchWrapper(active);
    // The arrow hangs under the shop cell and not under the wrapper, so switching the wrapper does
    // not reach it.
    if (arrow) arrow->SetActive(active);
    co_yield engine::EndOfFrame{};
}
