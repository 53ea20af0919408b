// `VehicleShop`: the shop of the page "VehicleShopWindow": one cell per listed vehicle, the
// selected one being the vehicle in view that the hangar shows, frames and compares. From the
// action panel it buys a vehicle ("/shop/buyTank"), installs an owned one ("/shop/installTank") or
// opens the free vehicle's page; money and garage change only by the server's answer. Sends
// `VehicleShopFilled`, `VehicleSelected`, `VehicleBought` and `VehicleInstalled`. One per hangar
// scene; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/ref.h"
#include "src/hangar/hangar_vehicle.h"
#include "src/hangar/shop_base.h"
#include "src/hangar/vehicle_shop_item_cell.h"

class VehicleInfo;
class VehicleUpgrades;

class VehicleShop : public ShopBase<VehicleShop, VehicleShopItemCell> {
public:
    using Action = std::function<void()>;
    using VehiclesByGroups = std::map<std::int32_t, std::vector<std::shared_ptr<VehicleInfo>>>;

    // The model of the vehicle in view, which the vehicle storage puts there on each selection;
    // null without one.
    static HangarVehicle* HangarVehicleInView() { return s_hangarVehicleInView.Get(); }
    static void SetHangarVehicleInView(HangarVehicle* vehicle) { s_hangarVehicleInView = vehicle; }
    // The shop's selection; without a shop, the vehicle whose model is in view. 0 or null for none.
    static std::int32_t VehicleInViewId();
    static const VehicleInfo* VehicleInViewInfo();
    // Null when the vehicle in view is not owned.
    static std::shared_ptr<VehicleUpgrades> VehicleInViewUpgrades();
    // The listed vehicles by vehicle group, in strip order; none before a fill.
    static const std::optional<VehiclesByGroups>& GetVehiclesByGroups() { return vehiclesByGroups; }

    std::string GuiPageName() const override { return "VehicleShopWindow"; }
    void FillPanel() override;

    void OnBuyClick(const Action& lock, const Action& unlock);
    void OnInstallClick(const Action& lock, const Action& unlock);
    void OnRecieveFreeVehicleClick();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnItemSelected(ui::ToggleButtonGroup* group) override;
    void SetupActionBox() override;
    void SendFilledEvent() override;

private:
    void OnActionBoxButtonClicked(EventId id, EventInfo* info);
    void OnVehicleSelected(EventId id, EventInfo* info);
    // The cell whose spinner the requests drive.
    VehicleShopItemCell* RequestCell() const;
    // Runs on every answer: spinner off, the busy state cleared and the button unlocked, unless the
    // hangar is gone.
    static bool EndRequest(const engine::Ref<VehicleShopItemCell>& cell, const Action& unlock);

    std::int32_t indexVehicleIDinScrollAbleAreaGroup = 0;
    // The profile announced another vehicle while this shop shows its own: announce ours again.
    bool m_reannounceSelection = false;

    inline static engine::Ref<HangarVehicle> s_hangarVehicleInView;
    inline static std::optional<VehiclesByGroups> vehiclesByGroups;
};
