/*
 * Works through a fixed shopping list in the hangar, one step at a time. The constructor fills
 * m_steps with small functions that tell whether a step is wanted, select its item, find the
 * button to press and check the result; Update runs them through the phases Open, Select, Press
 * and Answer, and Finish moves on to the next step. The order of the list matters, because the
 * later steps need the vehicle that the first two buy and install. A skipped or failed step does
 * not stop the list: each following step judges for itself whether it can run.
 */
#include "app/client/hangar_shopper.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "app/client/ui_tap.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/core/enum_names.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/bodykit_data.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_module_window.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/pattern_shop.h"
#include "src/hangar/vehicle_shop.h"

namespace client {

namespace {

constexpr const char* kMainMenu = "MainMenu";

std::string ActivePage() {
    const std::string* page = GUIPager::ActivePageName();
    return page != nullptr ? *page : std::string("none");
}

// Titles whose hangar lacks a shop skip its steps.
bool HasPage(const std::string& name) {
    // Without a pager no page counts as present, and the step is skipped.
    const GUIPager* pager = GUIPager::Instance();
    return pager != nullptr &&
           std::any_of(pager->pages.begin(), pager->pages.end(), [&name](const GUIPager::Page& page) { return page.name == name; });
}

// A missing price counts as not affordable, so the step is skipped instead of tried.
bool Affordable(const std::optional<ProfileInfo::Price>& price) { return price && price->PlayerHasThisMoney(); }

bool Owned(std::int32_t vehicleId) {
    return ProfileGarage::vehicleUpgrades && ProfileGarage::vehicleUpgrades->contains(vehicleId);
}

// The installed vehicle's upgrades while it is the shopping list's vehicle, else null.
std::shared_ptr<VehicleUpgrades> ListVehicle() {
    return ProfileInfo::InstalledVehicle() == HangarShopper::kVehicle ? ProfileInfo::InstalledVehicleUpgrades() : nullptr;
}

// The action panel's shown button while it shows a box of `type` (or of `sale`, its form on sale).
ui::UIItem* PanelButton(ActionBoxType type, ActionBoxType sale = ActionBoxType::None) {
    const ActionBoxModule* panel = ActionBoxModule::Instance();
    if (panel == nullptr || (panel->CurType() != type && panel->CurType() != sale)) return nullptr;
    for (const engine::Ref<ui::UIItem>& button : panel->buttons) {
        // The panel keeps several buttons, and the first one active in the hierarchy is taken. If
        // none is active the result is null, which the Press phase logs before it gives the step
        // up.
        if (button && button->gameObject()->activeInHierarchy()) return button.Get();
    }
    return nullptr;
}

// The button is passed as a pointer to a member, so one function serves both btnBuy and
// btnDeliver. A missing window, a missing or inactive object and an object without a UIItem all
// give null.
ui::UIItem* ModuleWindowButton(engine::Ref<engine::GameObject> HangarModuleWindow::*button) {
    const HangarModuleWindow* window = HangarModuleWindow::Instance();
    engine::GameObject* object = window != nullptr ? (window->*button).Get() : nullptr;
    return object != nullptr && object->activeInHierarchy() ? object->GetComponent<ui::UIItem>() : nullptr;
}

const ModuleData* Armour() { return GameCatalogues::Find(GameCatalogues::moduleInfos, ModuleType::Armor).get(); }

// VehicleShop is not used with this; PatternShop and DecalShop are, both through
// InstalledBodykitId. A shop that does not exist reads as 0.
template <class Shop>
std::int32_t Installed() {
    const Shop* shop = Shop::Instance();
    return shop != nullptr ? shop->InstalledBodykitId() : 0;
}

}  // namespace

HangarShopper::HangarShopper() {
    // A function and not a stored record, so the catalogue is read when the step is judged and not
    // when the shopper is built.
    const auto vehicle = [] { return GameCatalogues::Find(GameCatalogues::vehicleInfos, kVehicle); };
    m_steps.push_back({"vehicle 2", "VehicleShopWindow",
                       [vehicle] { return !Owned(kVehicle) && vehicle() && Affordable(vehicle()->DiscountedPrice()); },
                       [] {
                           if (VehicleShop* shop = VehicleShop::Instance()) shop->SelectItem(kVehicle);
                       },
                       [] { return PanelButton(ActionBoxType::Buy, ActionBoxType::Sale); }, [] { return Owned(kVehicle); }});
    // Covers a vehicle bought by the step before as well as one owned from earlier; if the
    // purchase failed, Owned is false and this step is skipped too. The false at the end is the
    // purchase flag, which keeps an installation out of m_purchases.
    m_steps.push_back({"vehicle 2 installed", "VehicleShopWindow",
                       [] { return Owned(kVehicle) && ProfileInfo::InstalledVehicle() != kVehicle; },
                       [] {
                           if (VehicleShop* shop = VehicleShop::Instance()) shop->SelectItem(kVehicle);
                       },
                       [] { return PanelButton(ActionBoxType::Install); },
                       [] { return ProfileInfo::InstalledVehicle() == kVehicle; }, false});
    // Joins the two armour steps: it is the sign that the order went through, and also the
    // condition for paying for quick delivery. The upgrades go from level 0 with nothing awaited,
    // to armour awaited, to level 1.
    const auto awaitingArmour = [] {
        const std::shared_ptr<VehicleUpgrades> upgrades = ListVehicle();
        return upgrades != nullptr && upgrades->awaitedModule == ModuleType::Armor;
    };
    m_steps.push_back({"armour", "Armory",
                       [] {
                           const std::shared_ptr<VehicleUpgrades> upgrades = ListVehicle();
                           // No other module may be on its way, and the armour must still be at
                           // level 0, so a vehicle that already has armour is left alone.
                           return upgrades != nullptr && upgrades->awaitedModule == ModuleType::None &&
                                  upgrades->GetModuleLevel(ModuleType::Armor) == 0 && Armour() != nullptr &&
                                  Affordable(Armour()->GetPriceForNextUpgrade());
                       },
                       [] {
                           if (ModuleShop* shop = ModuleShop::Instance()) shop->SelectModule(ModuleType::Armor);
                       },
                       [] { return ModuleWindowButton(&HangarModuleWindow::btnBuy); }, awaitingArmour});
    m_steps.push_back({"armour delivery", "Armory",
                       [awaitingArmour] { return awaitingArmour() && Affordable(ListVehicle()->GetQuickDeliveryPrice()); },
                       [] {
                           if (ModuleShop* shop = ModuleShop::Instance()) shop->SelectModule(ModuleType::Armor);
                       },
                       [] { return ModuleWindowButton(&HangarModuleWindow::btnDeliver); },
                       [] {
                           const std::shared_ptr<VehicleUpgrades> upgrades = ListVehicle();
                           return upgrades != nullptr && upgrades->GetModuleLevel(ModuleType::Armor) == 1;
                       }});
    m_steps.push_back({"camouflage 7", "PatternShop",
                       [] {
                           const auto pattern = GameCatalogues::Find(GameCatalogues::patternInfos, kCamouflage);
                           // Asks for the list's vehicle first, so that nothing is rented for
                           // another one, and skips a camouflage that is already on. The decal
                           // step follows the same pattern.
                           return ListVehicle() != nullptr && pattern && Installed<PatternShop>() != kCamouflage &&
                                  Affordable(pattern->DiscountedPrice());
                       },
                       [] {
                           if (PatternShop* shop = PatternShop::Instance()) shop->SelectItem(kCamouflage);
                       },
                       [] { return PanelButton(ActionBoxType::Rent, ActionBoxType::RentSale); }, [] { return Installed<PatternShop>() == kCamouflage; }});
    m_steps.push_back({"decal 4", "DecalShop",
                       [] {
                           const auto decal = GameCatalogues::Find(GameCatalogues::decalInfos, kDecal);
                           return ListVehicle() != nullptr && decal && Installed<DecalShop>() != kDecal &&
                                  Affordable(decal->DiscountedPrice());
                       },
                       [] {
                           if (DecalShop* shop = DecalShop::Instance()) shop->SelectItem(kDecal);
                       },
                       [] { return PanelButton(ActionBoxType::Rent, ActionBoxType::RentSale); }, [] { return Installed<DecalShop>() == kDecal; }});
}

bool HangarShopper::Update(float realSeconds) {
    if (m_phase == Phase::Done) return false;
    const HangarController* hangar = HangarController::Instance();
    // Returns before any time is added, so no delay or wait runs out while there is no hangar.
    if (hangar == nullptr) return true;
    m_for += realSeconds;
    // Reached one update after the last step finished; the main menu is put back before the
    // shopper reports that it is over.
    if (m_step >= m_steps.size()) {
        GUIPager::SetActivePage(kMainMenu, false);
        m_phase = Phase::Done;
        return false;
    }
    const Step& step = m_steps[m_step];
    switch (m_phase) {
        case Phase::Open:
            if (!step.wanted()) {
                engine::Debug::Log("[Autopilot] shop: " + step.name + " skipped");
                Finish(false);
                break;
            }
            if (!HasPage(step.page)) {
                engine::Debug::Log("[Autopilot] shop: " + step.name + " skipped: this hangar has no " + step.page);
                Finish(false);
                break;
            }
            // Neighbouring steps share a page, as the two vehicle steps do, so a page that is
            // already active is not set again.
            if (const std::string* page = GUIPager::ActivePageName(); page == nullptr || *page != step.page) {
                GUIPager::SetActivePage(step.page, false);
            }
            m_phase = Phase::Select;
            m_for = 0.0f;
            break;
        case Phase::Select:
            // The page gets kTapDelay to come up before the item is selected, and Press waits as
            // long again before it looks for the button that the selection brings up.
            if (m_for < kTapDelay) break;
            step.select();
            m_phase = Phase::Press;
            m_for = 0.0f;
            break;
        case Phase::Press: {
            if (m_for < kTapDelay) break;
            ui::UIItem* button = step.button();
            if (button == nullptr) {
                const ActionBoxModule* panel = ActionBoxModule::Instance();
                engine::Debug::Log(fmt::format("[Autopilot] shop: {0}: the page shows no button for it (page {1}, panel {2})",
                                               step.name, ActivePage(),
                                               panel != nullptr ? EnumNames::Name(panel->CurType()) : "none"));
                Finish(false);
                break;
            }
            Tap(*button);
            m_phase = Phase::Answer;
            m_for = 0.0f;
            break;
        }
        case Phase::Answer:
            // The wait ends once the hangar is no longer saving, or after kAnswerWait at the
            // latest. Success is then read from the player's data through done(), not assumed from
            // the tap.
            if (hangar->isWaitingForSaving && m_for < kAnswerWait) break;
            Finish(step.done());
            break;
        case Phase::Done:
            break;
    }
    return true;
}

void HangarShopper::Finish(bool ok) {
    const Step& step = m_steps[m_step];
    // Only a step that was pressed gets its result logged here; Open and Press have already logged
    // why they gave up.
    if (m_phase == Phase::Answer) engine::Debug::Log("[Autopilot] shop: " + step.name + (ok ? " done" : " failed"));
    if (ok && step.purchase) m_purchases.push_back(step.name);
    // The phase and the time start afresh with the index, so the next step opens with its own full
    // delays.
    ++m_step;
    m_phase = Phase::Open;
    m_for = 0.0f;
}

}  // namespace client
