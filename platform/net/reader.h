// Sticky-error reader of the wire form: every read is bounds-checked, and after the first failure
// every read returns a neutral value, so a decoder reads a whole message and checks `Ok()` once.
// Integers and floats are big-endian unless a byte order is given. It views bytes it does not own
// and never modifies them. A value object: one reader per message, on whichever thread decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/byte_order.h"

namespace net {

class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : m_data(data) {}

    uint8_t ReadU8();
    int16_t ReadI16(ByteOrder order = ByteOrder::Big);
    int32_t ReadI32(ByteOrder order = ByteOrder::Big) { return static_cast<int32_t>(ReadU32(order)); }
    uint32_t ReadU32(ByteOrder order = ByteOrder::Big);
    int64_t ReadI64(ByteOrder order = ByteOrder::Big);
    float ReadF32(ByteOrder order = ByteOrder::Big);
    double ReadF64(ByteOrder order = ByteOrder::Big);
    // A 32-bit length in `order` followed by that many UTF-8 bytes.
    std::string ReadString(ByteOrder order = ByteOrder::Big);
    // `count` raw bytes, viewed in place; empty on failure.
    std::span<const uint8_t> ReadBytes(size_t count);
    // A 32-bit element count, refused when `count * minElementSize` exceeds what is left, so no
    // caller reserves room the input cannot fill.
    uint32_t ReadCount(size_t minElementSize, ByteOrder order = ByteOrder::Big);

    // Marks the reader failed with `what` (the first failure wins) and returns false.
    bool Fail(std::string_view what);
    // Puts the name of the field whose read failed in front of the error, outermost first:
    // "Players.UserId: string longer than the message". Decoders call it as each field fails.
    void NameFailedField(std::string_view field);

    // Nested containers: a decoder enters a level per nested value and is refused past `maxDepth`,
    // so hostile input cannot exhaust the stack.
    bool EnterNested(int maxDepth, std::string_view what);
    void LeaveNested() { --m_depth; }

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    size_t Remaining() const { return m_data.size() - m_offset; }
    size_t Offset() const { return m_offset; }
    bool AtEnd() const { return m_offset == m_data.size(); }

private:
    bool Take(size_t count, const char* what);
    uint64_t ReadUnsigned(int size, ByteOrder order, const char* what);

    std::span<const uint8_t> m_data;
    size_t m_offset = 0;
    int m_depth = 0;
    std::string m_error;
    bool m_fieldNamed = false;
};

}  // namespace net
