// Sticky-error reader of the wire form: every read is bounds-checked, and after the first failure
// every read returns a neutral value, so a decoder reads a whole message and checks `Ok()` once.
// Integers and floats are big-endian. It views bytes it does not own and never modifies them.
// A value object: one reader per message, on whichever thread decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace net {

class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : m_data(data) {}

    uint8_t ReadU8();
    int16_t ReadI16();
    int32_t ReadI32();
    uint32_t ReadU32();
    int64_t ReadI64();
    float ReadF32();
    double ReadF64();
    // A u32 length followed by that many UTF-8 bytes.
    std::string ReadString();
    // `count` raw bytes, viewed in place; empty on failure.
    std::span<const uint8_t> ReadBytes(size_t count);
    // A u32 element count, refused when `count * minElementSize` exceeds what is left, so no caller
    // reserves room the input cannot fill.
    uint32_t ReadCount(size_t minElementSize);

    // Marks the reader failed with `what` (the first failure wins) and returns false.
    bool Fail(std::string_view what);

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    size_t Remaining() const { return m_data.size() - m_offset; }
    size_t Offset() const { return m_offset; }
    bool AtEnd() const { return m_offset == m_data.size(); }

private:
    bool Take(size_t count, const char* what);

    std::span<const uint8_t> m_data;
    size_t m_offset = 0;
    std::string m_error;
};

}  // namespace net
