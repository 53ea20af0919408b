// Writer of the wire form read by `Reader`: appends big-endian integers, floats, length-prefixed
// strings and byte runs to a buffer it owns. `Clear` keeps the capacity, so a writer held by its
// sender and reused per message allocates only while the buffer grows. One thread at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace net {

class Writer {
public:
    void WriteU8(uint8_t v) { m_bytes.push_back(v); }
    void WriteI16(int16_t v);
    void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
    void WriteU32(uint32_t v);
    void WriteI64(int64_t v);
    void WriteF32(float v);
    void WriteF64(double v);
    // u32 length, then the bytes.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes);

    void Clear() { m_bytes.clear(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace net
