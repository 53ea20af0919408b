#include "platform/net/reader.h"

#include <bit>

namespace net {

bool Reader::Fail(std::string_view what) {
    if (m_error.empty()) m_error = what.empty() ? std::string("failed") : std::string(what);
    m_offset = m_data.size();
    return false;
}

bool Reader::Take(size_t count, const char* what) {
    if (!Ok()) return false;
    if (count > Remaining()) return Fail(what);
    return true;
}

uint8_t Reader::ReadU8() {
    if (!Take(1, "truncated byte")) return 0;
    return m_data[m_offset++];
}

uint32_t Reader::ReadU32() {
    if (!Take(4, "truncated 32-bit value")) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | m_data[m_offset++];
    return v;
}

int16_t Reader::ReadI16() {
    if (!Take(2, "truncated 16-bit value")) return 0;
    uint16_t v = static_cast<uint16_t>((m_data[m_offset] << 8) | m_data[m_offset + 1]);
    m_offset += 2;
    return static_cast<int16_t>(v);
}

int32_t Reader::ReadI32() { return static_cast<int32_t>(ReadU32()); }

int64_t Reader::ReadI64() {
    if (!Take(8, "truncated 64-bit value")) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | m_data[m_offset++];
    return static_cast<int64_t>(v);
}

float Reader::ReadF32() { return std::bit_cast<float>(ReadU32()); }

double Reader::ReadF64() { return std::bit_cast<double>(static_cast<uint64_t>(ReadI64())); }

std::span<const uint8_t> Reader::ReadBytes(size_t count) {
    if (!Take(count, "truncated bytes")) return {};
    auto out = m_data.subspan(m_offset, count);
    m_offset += count;
    return out;
}

std::string Reader::ReadString() {
    const uint32_t length = ReadU32();
    if (!Take(length, "string longer than the message")) return {};
    auto bytes = ReadBytes(length);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

uint32_t Reader::ReadCount(size_t minElementSize) {
    const uint32_t count = ReadU32();
    if (!Ok()) return 0;
    if (minElementSize > 0 && count > Remaining() / minElementSize) {
        Fail("count larger than the message");
        return 0;
    }
    return count;
}

}  // namespace net
