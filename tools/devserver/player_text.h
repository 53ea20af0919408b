// Texts players write for others to see (nicknames, chat messages), checked as the client shows
// them: whole UTF-8, and for a name nothing the interface would interpret or hide. Stateless; any
// thread.
#pragma once

#include <cstddef>
#include <string_view>

namespace devserver {

struct PlayerText {
    // The longest nickname, in characters.
    static constexpr std::size_t kNickBound = 14;

    static bool IsUtf8(std::string_view text);
    // 1 to kNickBound characters of UTF-8, none a control character, a bidi override or mark, a
    // zero-width one, or interface markup ("<...>", the colour escapes "^" and "[...]").
    static bool IsNick(std::string_view text);
};

}  // namespace devserver
