/*
 * Setters store a value and then redraw label and button in one shared step, so both widgets
 * follow the stored state.
 */
#include "src/hud/table/bonus_buying_info.h"

#include <string>
#include <utility>

#include "platform/ui/text_mesh.h"
#include "src/data/price.h"
#include "src/gui/widgets/activated_up_down_button.h"

BonusBuyingInfo::BonusBuyingInfo(engine::Ref<ui::TextMesh> priceLabel, engine::Ref<ActivatedUpDownButton> button,
                                 std::int32_t price)
    : priceLabel(std::move(priceLabel)), button(std::move(button)), price(price) {
    Refresh();
}

void BonusBuyingInfo::SetPrice(std::int32_t value) {
    // The caller has to unblock first and set the price second; in the other order the new price
    // is dropped.
    if (blocked) return;
    price = value;
    Refresh();
}

void BonusBuyingInfo::SetBlocked(bool value) {
    blocked = value;
    Refresh();
}

void BonusBuyingInfo::SetLoading(bool value) {
    loading = value;
    Refresh();
}

void BonusBuyingInfo::Refresh() {
    if (priceLabel) priceLabel->SetText(std::to_string(price));
    if (button) button->SetActivated(ProfileInfo::CanBuy(ProfileInfo::Price::Gold(price)) && !blocked && !loading);
}
