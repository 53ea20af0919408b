// Random hexadecimal texts for the devserver's device ids, tokens and signing key, from the
// system's random source. Any thread.
#pragma once

#include <cstddef>
#include <string>

namespace devserver {

// `bytes` random bytes as 2 * `bytes` lower-case hex digits.
std::string RandomHex(std::size_t bytes);

}  // namespace devserver
