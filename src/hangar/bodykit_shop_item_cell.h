// `BodykitShopItemCell`: a camouflage's or decal's cell in its shop's strip: icon, lock state,
// unlocking level, VIP mark and the sale sticker, which hides once the installed vehicle owns the
// item. `PatternShopItemCell` and `DecalShopItemCell` are the two shops' cells. Components of the
// cell templates; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "src/gui/containers/shop_item_cell.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/sale_sticker.h"

class BodykitData;

class BodykitShopItemCell : public ShopItemCell {
public:
    static constexpr const char* BUTTON_NAME_PREFIX = "btnBodykit";

    engine::Ref<ActivatedUpDownButton> lockScript;
    engine::Ref<ui::BaseSprite> sprImage;
    engine::Ref<ui::BaseSprite> sprLockedImage;     // optional
    engine::Ref<engine::GameObject> icoVipObject;
    engine::Ref<ui::TextMesh> lblLockedUntilLevel;  // optional
    engine::Ref<SaleSticker> saleSticker;           // optional
    std::vector<engine::Ref<ui::TextMesh>> descriptionLabels;

    std::string ButtonNamePrefix() const override { return BUTTON_NAME_PREFIX; }
    // [record, strip]: names the cell "btnBodykit_<id>" and places it in the strip.
    void Init(const std::vector<std::any>& parameters) override;
    void UpdateElements() override;

    const BodykitData* GetBodykitData() const { return m_bodykit; }

private:
    const BodykitData* m_bodykit = nullptr;
};

class PatternShopItemCell : public BodykitShopItemCell {};
class DecalShopItemCell : public BodykitShopItemCell {};
