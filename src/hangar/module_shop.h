// `ModuleShop`: the shop of the page "Armory": upgrades the installed vehicle's modules. A
// purchase ("/shop/buyModule") buys the next level of the module in view, which the server then
// delivers at its ready time: a timer delivers it locally then, or the player pays gold for it now
// ("/shop/deliverModule"). The cells are placed with the page (`moduleButtons`); the module window
// calls the buy and deliver operations. Sends `ModuleSelected`, `ModuleBought` and
// `ModuleReceived`; money and garage change only by the server's answer. The hangar camera reads
// the module in view. One per hangar scene; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "src/data/records/module_data.h"
#include "src/data/records/module_type.h"
#include "src/hangar/module_shop_item_cell.h"
#include "src/hangar/shop_base.h"

class ModuleShop : public ShopBase<ModuleShop, ModuleShopItemCell> {
public:
    // Scene data: the page's cells in strip order.
    std::vector<engine::Ref<ModuleShopItemCell>> moduleButtons;

    std::string GuiPageName() const override { return "Armory"; }
    void FillPanel() override;

    // The selected cell's type; before a fill, the type of the module set by hand, else None.
    ModuleType ModuleInViewType() const;
    // The catalogue's record of the type in view; null when none is.
    const ModuleData* ModuleInViewData() const;
    // The module in view while the shop is not filled (a hangar without the page).
    void SetModuleInViewData(std::shared_ptr<const ModuleData> module) { moduleInView = std::move(module); }
    // The installed vehicle's awaited module, None without one.
    static ModuleType AwaitedModule();

    void SelectModule(ModuleType type) { SelectItem(static_cast<std::int32_t>(type)); }
    void BuySelectedModule();
    void DeliverModule();
    // Selects the module on its way, when there is one.
    void FocusOnAwaitedModule();
    // Ends the installed vehicle's delivery now: nothing awaited, the level one up.
    void ChangeModuleManually();
    void OnModuleReceived(std::int32_t vehicleId, ModuleType type);

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnItemSelected(ui::ToggleButtonGroup* group) override;

private:
    void OnVehicleInstalled(EventId id, EventInfo* info);
    // The timer rings at the installed vehicle's ready time, when it waits for a module.
    void ScheduleDelivery();
    void CancelDelivery();

    std::shared_ptr<const ModuleData> moduleInView;
};
