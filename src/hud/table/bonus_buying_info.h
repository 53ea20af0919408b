// `StatTable.BonusBuyingInfo`: one respawn bonus on sale in the stat table: its price label and
// button and the gold price. The button looks available exactly when the player can pay, the
// bonus is not blocked (bought until the next respawn) and no purchase is loading. A plain value
// that refers to the table's widgets; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/ref.h"

class ActivatedUpDownButton;
namespace ui {
class TextMesh;
}

class BonusBuyingInfo {
public:
    BonusBuyingInfo() = default;
    BonusBuyingInfo(engine::Ref<ui::TextMesh> priceLabel, engine::Ref<ActivatedUpDownButton> button, std::int32_t price);

    std::int32_t Price() const { return price; }
    // Ignored while blocked: the label keeps the price paid.
    void SetPrice(std::int32_t value);
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value);
    void SetLoading(bool value);

private:
    void Refresh();

    engine::Ref<ui::TextMesh> priceLabel;
    engine::Ref<ActivatedUpDownButton> button;
    std::int32_t price = 0;
    bool blocked = false;
    bool loading = false;
};
