/*
 * Runs the hangar page that sells consumables and leads into a battle. Init fills the grids from
 * the catalogue, OnWindowDataChanged remembers which map was asked for, and Show refills the slot
 * panels when the active page carries a map. Leaving the page or pressing the battle button first
 * points the profile at the current slot lists; the button then enters the remembered map.
 * Purchases run beside this as asynchronous requests guarded by one waiting flag, and their
 * success is announced through the dispatcher, not by direct calls to the panels.
 */
#include "src/hangar/consumables_page.h"

#include <algorithm>
#include <any>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/transform_extensions.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/entity_types.h"
#include "src/data/super_weapons_inventory.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/inventory_base.h"
#include "src/server/manager.h"

KR_DERIVED_COMPONENT(ConsumablesPage, HangarPage, KR_FIELD(tabs), KR_FIELD(pages), KR_FIELD(consumablesFactory),
                     KR_FIELD(kitsFactory), KR_FIELD(superWeaponsFactory), KR_FIELD(consumableKitsTabSaleSticker),
                     KR_FIELD(inventoryPanel), KR_FIELD(superWeaponsInventoryPanel));

namespace {

constexpr const char* kBattleButton = "btnToBattle";

// Set in Create and cleared in Destroy, so it is null while no page exists and callers of Instance
// must allow for that.
ConsumablesPage* g_consumablesPage = nullptr;

// The catalogue's consumables of one kind that are shown or owned, by position, ties in catalogue order.
std::vector<std::int32_t> ShownConsumables(bool superWeapons) {
    // These pointers are borrowed from the catalogue and serve just for sorting; ids are returned,
    // so callers hold nothing that depends on the records' lifetime.
    std::vector<const ConsumableInfo*> shown;
    if (GameData::consumableInfos) {
        for (const auto& [id, info] : *GameData::consumableInfos) {
            // Hiding an item stops it being offered, but a player who already owns it still sees
            // it and can put it in a slot.
            if (info && info->isSuperWeapon == superWeapons && (!info->isHidden || ProfileGarage::HaveConsumable(id))) {
                shown.push_back(info.get());
            }
        }
    }
    // Stability keeps ties in catalogue order: ids 4, 7, 9 met in that order with positions 2, 1,
    // 2 come out as 7, 4, 9.
    std::ranges::stable_sort(shown, {}, &ConsumableInfo::position);
    std::vector<std::int32_t> ids;
    for (const ConsumableInfo* info : shown) ids.push_back(info->id);
    return ids;
}

// Each id is boxed as std::int32_t, so a reader has to ask the std::any for exactly that type.
std::vector<std::any> AsData(const std::vector<std::int32_t>& ids) { return std::vector<std::any>(ids.begin(), ids.end()); }

void FillGrid(Factory* grid, const std::vector<std::int32_t>& ids, InventoryBase* panel) {
    if (grid == nullptr) return;
    ParamDict common;
    // The panel is handed over under this key as an InventoryBase pointer, and it is null when the
    // page has no such panel; a lookup must use the same key and type.
    common.Add("inventoryPanel", panel);
    grid->CreateAll(AsData(ids), nullptr, true, &common);
}

}  // namespace

ConsumablesPage* ConsumablesPage::Instance() { return g_consumablesPage; }

void ConsumablesPage::Create() {
    HangarPage::Create();
    g_consumablesPage = this;
    Dispatcher::Subscribe(EventId::DiscountStateChanged, {this, &ConsumablesPage::OnDiscountStateChanged},
                          Dispatcher::NORMAL_PRIORITY);
    engine::Transform* button = TransformExtensions::FindInHierarchy(*transform(), kBattleButton);
    // A missing button, or one without a UIItem, leaves this reference empty; the page still
    // works, but has no click handler for entering battle.
    m_battleButton = button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (m_battleButton) m_battleButton->OnClickUIItem += {this, &ConsumablesPage::OnClick};
    if (tabs) tabs->OnChange += {this, &ConsumablesPage::OnTabChanged};
}

void ConsumablesPage::Destroy() {
    // The comparison matters when a newer page has already registered itself: the old page's
    // teardown must not clear the newer pointer.
    if (g_consumablesPage == this) g_consumablesPage = nullptr;
    Dispatcher::Unsubscribe(EventId::DiscountStateChanged, {this, &ConsumablesPage::OnDiscountStateChanged});
    if (m_battleButton) m_battleButton->OnClickUIItem -= {this, &ConsumablesPage::OnClick};
    if (tabs) tabs->OnChange -= {this, &ConsumablesPage::OnTabChanged};
    HangarPage::Destroy();
}

void ConsumablesPage::Init() {
    HangarPage::Init();
    // Until the battle tutorial is completed the grids and the empty slot cells are not built at
    // all.
    if (!ProfileInfo::IsBattleTutorialCompleted()) return;
    if (GameData::consumableInfos) {
        FillGrid(consumablesFactory.Get(), GetConsumablesData(), inventoryPanel.Get());
        FillGrid(superWeaponsFactory.Get(), GetSuperWeaponsData(), superWeaponsInventoryPanel.Get());
        if (InventoryBase* panel = inventoryPanel.Get()) panel->CreateEmptyItems();
        if (InventoryBase* panel = superWeaponsInventoryPanel.Get()) panel->CreateEmptyItems();
    }
    if (GameData::consumableKitInfos && kitsFactory) kitsFactory->CreateAll(AsData(GetConsumableKitsData()), nullptr, true, nullptr);
}

// The map card's data, kept at once so that the battle button has it however the page is shown.
engine::Task<> ConsumablesPage::OnWindowDataChanged(const ParamDict* windowData) {
    const std::int32_t* map = windowData != nullptr ? windowData->Get<std::int32_t>(PAGE_PARAM_MAPID) : nullptr;
    // Window data without a map id changes nothing, so the map and bindings of the last opening
    // stay in force for EnterBattle.
    if (map != nullptr) {
        mapId = *map;
        const di::ExtraBindings* bindings = windowData->Get<di::ExtraBindings>(PAGE_PARAM_EXTRABINDINGS);
        // Absent bindings are reset to empty ones, otherwise those of the previously opened map
        // would be carried into this battle.
        extraBindings = bindings != nullptr ? *bindings : di::ExtraBindings{};
    }
    co_return;
}

void ConsumablesPage::Show() {
    HangarPage::Show();
    engine::Debug::LogWarning("!!!!!! ConsumablesPage.Show()");
    const GUIPager::Page* active = GUIPager::ActivePage();
    const ParamDict* windowData = active != nullptr ? active->WindowData() : nullptr;
    const std::int32_t* map = windowData != nullptr ? windowData->Get<std::int32_t>(PAGE_PARAM_MAPID) : nullptr;
    // Without a map the page was not opened for a battle, so the slots and the sale sticker are
    // left as they were.
    if (map == nullptr) return;
    if (InventoryBase* panel = inventoryPanel.Get()) panel->FillInventory();
    if (InventoryBase* panel = superWeaponsInventoryPanel.Get()) panel->FillInventory();
    UpdateElements();
}

void ConsumablesPage::Hide() {
    HangarPage::Hide();
    SaveInventoryPanelsContentToProfile();
}

void ConsumablesPage::SetTab(Tab tab) {
    ui::ToggleButtonGroup* group = tabs.Get();
    // Selecting the tab that is already active is skipped, so the group is not asked to change to
    // its current index.
    if (group != nullptr && group->SelectedIndex() != static_cast<int>(tab)) group->SetSelectedIndex(static_cast<int>(tab));
}

void ConsumablesPage::OnTabChanged(ui::ToggleButtonGroup* group) {
    if (group == nullptr) return;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Pages are matched to toggles by index alone, so their order must follow the Tab values:
        // index 1 shows pages[1], the kits. An index outside the list switches all of the pages
        // off.
        if (engine::GameObject* page = pages[i].Get()) page->SetActive(static_cast<int>(i) == group->SelectedIndex());
    }
}

void ConsumablesPage::UpdateElements() {
    SaleSticker* sticker = consumableKitsTabSaleSticker.Get();
    if (sticker == nullptr) return;
    const bool sale = GameData::IsConsumableKitsSaleGoing();
    sticker->SetActive(sale);
    if (!sale) return;
    // The format call takes its arguments as an array, hence one element for the single number in
    // the text.
    const std::int32_t discount[] = {GameData::MaxConsumableKitsDiscount()};
    sticker->SetTextWithFormatString(discount);
}

void ConsumablesPage::OnDiscountStateChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_U*>(info);
    // The first payload object must be an integer naming the kind of entity; an event of another
    // type, an empty payload or another value type gives null and is ignored.
    const std::int32_t* kind = changed != nullptr && !changed->objects.empty() ? changed->objects[0].Get<std::int32_t>() : nullptr;
    if (kind != nullptr && *kind == static_cast<std::int32_t>(EntityTypes::consumableKit)) UpdateElements();
}

void ConsumablesPage::OnClick(ui::UIItem* item) {
    if (item == nullptr || item->gameObject()->name() != kBattleButton) return;
    if (HangarController* hangar = HangarController::Instance()) hangar->isVehicleStillNotLoad = true;
    // Saving comes before EnterBattle so that the profile already refers to the current lists when
    // the battle is started.
    SaveInventoryPanelsContentToProfile();
    EnterBattle();
}

void ConsumablesPage::EnterBattle() {
    // The test is for presence, not for a nonzero value, so a map with id 0 can still be entered.
    if (!mapId) {
        engine::Debug::LogError("ConsumablesPage: no map to enter");
        return;
    }
    if (HangarController* hangar = HangarController::Instance()) hangar->EnterBattle(*mapId, extraBindings);
}

void ConsumablesPage::SaveInventoryPanelsContentToProfile() {
    // From here on the profile and the inventory share one list each. What the slot panel writes
    // at WentToBattle is therefore also what the profile offers to the next FillInventory, until
    // either pointer is reassigned.
    ProfileInfo::consumableInventoryPanelItems = ConsumablesInventory::inventoryList;
    ProfileInfo::superWeaponsInventoryPanelItems = SuperWeaponsInventory::inventoryList;
}

void ConsumablesPage::BuyConsumable(std::int32_t consumableId, std::function<void()> beforeRequest,
                                    std::function<void()> afterResult) {
    // A call made while a purchase is pending is dropped silently: neither callback runs, so a
    // caller must not wait for afterResult.
    if (isWaitingServerAnswer) return;
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(consumableId);
    Http::Manager* manager = Http::Manager::Instance();
    // These refusals also run no callback. They come before the flag is raised, because no answer
    // would arrive to lower it again.
    if (info == nullptr || manager == nullptr || !ProfileInfo::CanBuy(info->price.ToPrice())) return;
    // Raised before beforeRequest runs, so that callback already sees IsWaitingServerAnswer as
    // true.
    isWaitingServerAnswer = true;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kBuyConsumablePath);
    request->Form().AddField("consumableId", std::to_string(consumableId));
    if (beforeRequest) beforeRequest();
    // A hangar loaded again since has a page of its own: only this page's answer is handled here.
    engine::Ref<ConsumablesPage> self(this);
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [self, afterResult, consumableId](Http::Response&) {
            // The page is updated first, so within the hangar scene listeners of ConsumableBought
            // find the waiting flag lowered and afterResult already run.
            if (self) self->Answered(true, afterResult);
            // The payload lives on the stack for the length of the dispatch, so a listener that
            // needs the id later must copy it.
            EventInfo_I bought(consumableId);
            Dispatcher::SendLocalEvent(EventId::ConsumableBought, &bought);
        },
        [self, afterResult, consumableId](Http::Response& response) {
            engine::Debug::LogWarning(fmt::format("ConsumablesPage: consumable {0} not bought: {1}", consumableId, response.error()));
            if (self) self->Answered(false, afterResult);
        });
}

void ConsumablesPage::Answered(bool bought, const std::function<void()>& afterResult) {
    if (!GameTitles::IsHangarScene()) return;
    // Lowered before the callback, so afterResult may itself start the next purchase without being
    // turned away.
    isWaitingServerAnswer = false;
    if (afterResult) afterResult();
    if (bought) PlayMoneySpend();
}

std::vector<std::int32_t> ConsumablesPage::GetConsumablesData() { return ShownConsumables(false); }

std::vector<std::int32_t> ConsumablesPage::GetSuperWeaponsData() { return ShownConsumables(true); }

std::vector<std::int32_t> ConsumablesPage::GetConsumableKitsData() {
    std::vector<const ConsumableKitInfo*> shown;
    if (GameData::consumableKitInfos) {
        for (const auto& [id, kit] : *GameData::consumableKitInfos) {
            // Unlike consumables, a hidden kit is left out without an ownership check.
            if (kit && !kit->IsHidden()) shown.push_back(kit.get());
        }
    }
    std::ranges::stable_sort(shown, {}, [](const ConsumableKitInfo* kit) { return kit->Position(); });
    std::vector<std::int32_t> ids;
    for (const ConsumableKitInfo* kit : shown) ids.push_back(kit->Id());
    return ids;
}

void ConsumablesPage::PlayMoneySpend() {
    // The result of PlayClip decides: when it reports false the hangar's own sound is tried, and
    // without a hangar nothing more is played.
    if (AudioDispatcher::PlayClip(UIHangarSoundEnum::MoneySpend, false, false)) return;
    if (HangarController* hangar = HangarController::Instance()) HangarController::PlaySound(hangar->buyingSound);
}
