/*
 * Appends values to the owned buffer; multi-byte integers and floats alike end in `WriteUnsigned`,
 * which emits one byte at a time by shifting, so the host's own byte order never matters.
 */
#include "platform/net/writer.h"

#include <bit>

namespace net {

void Writer::WriteUnsigned(uint64_t v, int size, ByteOrder order) {
    for (int i = 0; i < size; ++i) {
        // For size 4, Big shifts by 24, 16, 8, 0 and Little by 0, 8, 16, 24.
        const int shift = 8 * (order == ByteOrder::Big ? size - 1 - i : i);
        m_bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
}

void Writer::WriteF32(float v, ByteOrder order) { WriteU32(std::bit_cast<uint32_t>(v), order); }

void Writer::WriteF64(double v, ByteOrder order) { WriteUnsigned(std::bit_cast<uint64_t>(v), 8, order); }

void Writer::WriteString(std::string_view text, ByteOrder order) {
    WriteU32(static_cast<uint32_t>(text.size()), order);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void Writer::WriteBytes(std::span<const uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace net
