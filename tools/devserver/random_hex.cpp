/*
 * Draws one value from the random device for each byte, keeps its low eight bits and hex-encodes
 * the bytes.
 */
#include "tools/devserver/random_hex.h"

#include <random>
#include <vector>

#include "platform/engine/hex.h"

namespace devserver {

std::string RandomHex(std::size_t bytes) {
    std::random_device device;
    std::vector<unsigned char> values(bytes);
    for (unsigned char& value : values)
        value = static_cast<unsigned char>(device() & 0xFF);
    return engine::ToHex(values);
}

}  // namespace devserver
