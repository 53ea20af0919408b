// Writer of the wire form read by `Reader`: appends integers and floats (big-endian unless a byte
// order is given), length-prefixed strings and byte runs to a buffer it owns. `Clear` keeps the
// capacity, so a writer held by its sender and reused per message allocates only while the buffer
// grows. One thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/byte_order.h"

namespace net {

class Writer {
public:
    // Room for a typical message at once: growing from empty would allocate at every doubling.
    static constexpr size_t kInitialCapacity = 256;

    Writer() { m_bytes.reserve(kInitialCapacity); }
    // Writes into `buffer`, emptied, keeping the capacity it brings.
    explicit Writer(std::vector<uint8_t> buffer) : m_bytes(std::move(buffer)) {
        m_bytes.clear();
        m_bytes.reserve(kInitialCapacity);
    }

    void WriteU8(uint8_t v) { m_bytes.push_back(v); }
    void WriteI16(int16_t v, ByteOrder order = ByteOrder::Big) { WriteUnsigned(static_cast<uint16_t>(v), 2, order); }
    void WriteI32(int32_t v, ByteOrder order = ByteOrder::Big) { WriteU32(static_cast<uint32_t>(v), order); }
    void WriteU32(uint32_t v, ByteOrder order = ByteOrder::Big) { WriteUnsigned(v, 4, order); }
    void WriteI64(int64_t v, ByteOrder order = ByteOrder::Big) { WriteUnsigned(static_cast<uint64_t>(v), 8, order); }
    void WriteF32(float v, ByteOrder order = ByteOrder::Big);
    void WriteF64(double v, ByteOrder order = ByteOrder::Big);
    // 32-bit length in `order`, then the bytes.
    void WriteString(std::string_view text, ByteOrder order = ByteOrder::Big);
    void WriteBytes(std::span<const uint8_t> bytes);

    void Clear() { m_bytes.clear(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    void WriteUnsigned(uint64_t v, int size, ByteOrder order);

    std::vector<uint8_t> m_bytes;
};

}  // namespace net
