#include "platform/net/writer.h"

#include <bit>

namespace net {

void Writer::WriteI16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    m_bytes.push_back(static_cast<uint8_t>(u >> 8));
    m_bytes.push_back(static_cast<uint8_t>(u));
}

void Writer::WriteU32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) m_bytes.push_back(static_cast<uint8_t>(v >> shift));
}

void Writer::WriteI64(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    for (int shift = 56; shift >= 0; shift -= 8) m_bytes.push_back(static_cast<uint8_t>(u >> shift));
}

void Writer::WriteF32(float v) { WriteU32(std::bit_cast<uint32_t>(v)); }

void Writer::WriteF64(double v) { WriteI64(std::bit_cast<int64_t>(v)); }

void Writer::WriteString(std::string_view text) {
    WriteU32(static_cast<uint32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void Writer::WriteBytes(std::span<const uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace net
