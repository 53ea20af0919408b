/*
 * Fills a sale badge's label and switches its object on or off. SetTextWithFormatString looks for
 * the label first and only then has GetTextWithFormatString build the text, so a missing label
 * costs no formatting. A failed format comes back as empty text, which then blanks the label.
 */
#include "src/gui/widgets/sale_sticker.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(SaleSticker, KR_FIELD(sprSaleSticker), KR_FIELD(lblSaleText), KR_FIELD(formatString));

void SaleSticker::SetText(std::string_view value) {
    if (ui::TextMesh* label = lblSaleText.Get()) label->SetText(value);
}

void SaleSticker::SetTextWithFormatString(std::span<const std::int32_t> objects) {
    ui::TextMesh* label = lblSaleText.Get();
    if (label == nullptr) {
        engine::Debug::LogError(fmt::format("lblSaleText is not defined on object {0}", MiscTools::GetFullTransformName(transform())));
        return;
    }
    label->SetText(GetTextWithFormatString(objects));
}

std::string SaleSticker::GetTextWithFormatString(std::span<const std::int32_t> objects) {
    std::string unescaped;
    unescaped.reserve(formatString.size());
    for (std::size_t i = 0; i < formatString.size(); ++i) {
        // The length check leaves a lone backslash at the very end as it is.
        if (formatString[i] == '\\' && i + 1 < formatString.size() && formatString[i + 1] == 'n') {
            unescaped += '\n';
            ++i;
        } else {
            unescaped += formatString[i];
        }
    }
    // The converted text replaces the field, so a second call finds nothing left to convert.
    formatString = std::move(unescaped);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::int32_t value : objects) arguments.push_back(value);
    // A malformed string, or one asking for more values than were passed, throws here. "-{0}%"
    // with 25 gives "-25%"; surplus values are ignored.
    try {
        return fmt::vformat(formatString, arguments);
    } catch (const fmt::format_error& error) {
        engine::Debug::LogError(fmt::format("GetTextWithFormatString Error {0}! Error {1}",
                                            MiscTools::GetFullTransformName(transform()), error.what()));
        return "";
    }
}

void SaleSticker::SetActive(bool activate) {
    engine::GameObject* sticker = sprSaleSticker.Get();
    if (sticker != nullptr && sticker->activeSelf() != activate) sticker->SetActive(activate);
}
