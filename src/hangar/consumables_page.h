// `ConsumablesPage`: the hangar page "ConsumablesPage" where the player buys consumables, super
// weapons and kits and chooses the consumables taken into battle. A map card opens it with the
// window data "mapId" and "extraBindings"; its battle button (the clickable item named
// "btnToBattle") enters that battle. Three tabs with a grid each, the consumables slot panel and
// the super-weapon slot panel. One purchase is in flight at a time; an answer that comes after
// the page is gone still sends `ConsumableBought` and touches nothing else. Kept in `Instance`
// while it lives; a component of the page's object; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/di/context.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"
#include "src/hangar/hangar_page.h"

class Factory;
class InventoryBase;
class SaleSticker;

namespace engine {
class GameObject;
}

class ConsumablesPage : public HangarPage {
public:
    static constexpr const char* kPageName = "ConsumablesPage";
    static constexpr const char* PAGE_PARAM_MAPID = "mapId";
    static constexpr const char* PAGE_PARAM_EXTRABINDINGS = "extraBindings";
    static constexpr const char* kBuyConsumablePath = "/shop/buyConsumable";

    enum class Tab : std::int32_t { Consumables = 0, Kits = 1, SuperWeapons = 2 };

    // Set in the template; the kits and super-weapon grids and panel may be absent.
    engine::Ref<ui::ToggleButtonGroup> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<Factory> consumablesFactory;
    engine::Ref<Factory> kitsFactory;
    engine::Ref<Factory> superWeaponsFactory;
    engine::Ref<SaleSticker> consumableKitsTabSaleSticker;
    engine::Ref<InventoryBase> inventoryPanel;
    engine::Ref<InventoryBase> superWeaponsInventoryPanel;

    static ConsumablesPage* Instance();

    ui::ToggleButtonGroup* Tabs() const { return tabs.Get(); }
    void SetTab(Tab tab);
    // The kits tab's sale sticker with the largest kit discount while a kit sale is on.
    void UpdateElements();
    // The battle button: saves the slots and enters the battle the page was opened for.
    void OnClick(ui::UIItem* item);
    // Enters the battle the page was last opened for; nothing without one.
    void EnterBattle();
    // The profile's slot lists become the panels' lists (the same lists, not copies).
    static void SaveInventoryPanelsContentToProfile();
    // One "/shop/buyConsumable" request when none is in flight and the player can pay the pack;
    // `beforeRequest` runs before it goes, `afterResult` when its answer finds the page still there.
    void BuyConsumable(std::int32_t consumableId, std::function<void()> beforeRequest, std::function<void()> afterResult);
    bool IsWaitingServerAnswer() const { return isWaitingServerAnswer; }
    std::optional<std::int32_t> MapId() const { return mapId; }

    // The catalogue's ordinary consumables that are shown or owned, by position (ties in catalogue order).
    static std::vector<std::int32_t> GetConsumablesData();
    // The same for the super weapons.
    static std::vector<std::int32_t> GetSuperWeaponsData();
    // The kits that are not hidden, by position (ties in catalogue order).
    static std::vector<std::int32_t> GetConsumableKitsData();
    // The hangar's money sound, else its buying sound.
    static void PlayMoneySpend();

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    engine::Task<> OnWindowDataChanged(const ParamDict* windowData) override;

private:
    void OnTabChanged(ui::ToggleButtonGroup* group);
    void OnDiscountStateChanged(EventId id, EventInfo* info);
    // The answer to a purchase, for this page while the hangar is loaded.
    void Answered(bool bought, const std::function<void()>& afterResult);

    engine::Ref<ui::UIItem> m_battleButton;
    std::optional<std::int32_t> mapId;
    di::ExtraBindings extraBindings;
    bool isWaitingServerAnswer = false;
};
