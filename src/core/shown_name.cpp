#include "src/core/shown_name.h"

#include <cstdint>
#include <span>

#include "platform/ui/inline_color.h"
#include "src/core/utf8.h"

std::string ShownName(std::string_view outside) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(outside.data()), outside.size());
    // A code taken out can join the text around it into a new one: strip until none is left.
    std::string shown = Utf8::Sanitize(bytes);
    for (std::string stripped = ui::StripInlineColors(shown); stripped != shown; stripped = ui::StripInlineColors(shown)) {
        shown = std::move(stripped);
    }
    return shown;
}
