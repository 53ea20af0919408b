// Byte order of the numbers in a wire form. The room service's own forms are big-endian; the game's
// event payloads and some custom types put some or all of their numbers in little-endian order.
#pragma once

#include <cstdint>

namespace net {

enum class ByteOrder : uint8_t { Big, Little };

}  // namespace net
