// `SaleSticker`: a sale badge beside a price: its object shown while a sale is on, and a label
// made from the sticker's format string (placeholders "{0}", "{1}" ...; a written "\n" breaks the
// line). Shops and the hangar's shop buttons pass one argument, a discount in percent. A component;
// main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"

class SaleSticker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> sprSaleSticker;
    engine::Ref<ui::TextMesh> lblSaleText;
    std::string formatString;

    // Sets the label's text when there is a label.
    void SetText(std::string_view value);
    // The label reads the format string filled with `objects`; without a label, logged.
    void SetTextWithFormatString(std::span<const std::int32_t> objects);
    // The format string filled with `objects`; "" (logged) when they do not fit it.
    std::string GetTextWithFormatString(std::span<const std::int32_t> objects);
    // Shows or hides the sticker's object, touching it only on a change.
    void SetActive(bool activate);
};
