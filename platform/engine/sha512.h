// The SHA-512 digest of a text as lower-case hex: what signs game-server requests and answers.
// Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Sha512Hex(std::string_view text);

}  // namespace engine
