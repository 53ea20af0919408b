// `VehicleShopItemCell`: a vehicle's cell in the vehicle shop's strip: its picture (locked or not),
// VIP, double-experience and coming-soon marks, type icons tinted by vehicle group, one object per
// group, the sale sticker and a spinner while a purchase or installation of it is under way. A
// component of the cell template; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "src/gui/containers/shop_item_cell.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/gui/widgets/waiting_indicator_base.h"

class VehicleInfo;

class VehicleShopItemCell : public ShopItemCell {
public:
    static constexpr const char* kButtonNamePrefix = "btnVehicle";

    engine::Ref<ActivatedUpDownButton> lockScript;
    engine::Ref<ui::BaseSprite> sprImage;
    engine::Ref<ui::BaseSprite> sprLockedImage;
    engine::Ref<engine::GameObject> icoVipObject;
    engine::Ref<ui::TextMesh> lblLockedUntilLevel;  // optional
    engine::Ref<SaleSticker> saleSticker;
    std::vector<engine::Ref<ui::TextMesh>> descriptionLabels;
    engine::Ref<engine::GameObject> sprDoubleExp;
    engine::Ref<ActivatedUpDownButton> comingSoonActivationScript;  // optional
    // Group 1 first.
    std::vector<engine::Ref<engine::GameObject>> objectsForTankGroups;
    std::vector<engine::Ref<ui::BaseSprite>> vehicleTypeSprites;
    bool useColoringForVehicleTypeIcons = false;
    // Group 1 first.
    std::vector<engine::Color> colorsForGroups;
    engine::Ref<WaitingIndicatorBase> waitingIndicator;  // optional

    std::string ButtonNamePrefix() const override { return kButtonNamePrefix; }
    // [record, strip]: names the cell "btnVehicle_<id>" and places it in the strip.
    void Init(const std::vector<std::any>& parameters) override;
    void UpdateElements() override;
    // Nothing without a spinner.
    void RotateWaitingIndicator(bool rotate);

    const VehicleInfo* Info() const { return m_info; }

private:
    const VehicleInfo* m_info = nullptr;
};
