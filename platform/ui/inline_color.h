// The toolkit's inline colour code in label texts: "^C" followed by eight hexadecimal digits
// RRGGBBAA, which colours the text after it. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

struct InlineColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline constexpr size_t kInlineColorCodeLength = 10;

// True when a whole colour code starts at `pos`; `out` (when given) takes its colour.
bool ReadInlineColor(std::string_view text, size_t pos, InlineColor* out = nullptr);

// The text without its colour codes.
std::string StripInlineColors(std::string_view text);
// The same into `out`, whose storage is kept (labels rebuilt every frame allocate nothing).
void StripInlineColors(std::string_view text, std::string& out);

}  // namespace ui
