/*
 * Decodes values from a byte span by checking the length, then advancing one shared offset. The
 * error text doubles as the state: while it is empty the reader is good, and once set, reads
 * return neutral values.
 */
#include "platform/net/reader.h"

#include <bit>

namespace net {

bool Reader::Fail(std::string_view what) {
    // An empty reason must still leave some text, or Ok() would stay true.
    if (m_error.empty()) m_error = what.empty() ? std::string("failed") : std::string(what);
    m_offset = m_data.size();
    return false;
}

void Reader::NameFailedField(std::string_view field) {
    if (Ok() || field.empty()) return;
    m_error.insert(0, m_fieldNamed ? "." : ": ");
    m_error.insert(0, field);
    m_fieldNamed = true;
}

bool Reader::EnterNested(int maxDepth, std::string_view what) {
    // Refusal does not raise the depth, so only a successful call is paired with LeaveNested. With
    // maxDepth 2, three levels open and the fourth is refused.
    if (m_depth > maxDepth) return Fail(what);
    ++m_depth;
    return true;
}

bool Reader::Take(size_t count, const char* what) {
    if (!Ok()) return false;
    if (count > Remaining()) return Fail(what);
    return true;
}

uint64_t Reader::ReadUnsigned(int size, ByteOrder order, const char* what) {
    if (!Take(static_cast<size_t>(size), what)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) {
        // Bytes 01 02 give 258 in big order (shifts 8, 0) and 513 in little order (shifts 0, 8).
        const int shift = 8 * (order == ByteOrder::Big ? size - 1 - i : i);
        v |= static_cast<uint64_t>(m_data[m_offset++]) << shift;
    }
    return v;
}

uint8_t Reader::ReadU8() {
    if (!Take(1, "truncated byte")) return 0;
    return m_data[m_offset++];
}

int16_t Reader::ReadI16(ByteOrder order) {
    return static_cast<int16_t>(ReadUnsigned(2, order, "truncated 16-bit value"));
}

uint32_t Reader::ReadU32(ByteOrder order) {
    return static_cast<uint32_t>(ReadUnsigned(4, order, "truncated 32-bit value"));
}

int64_t Reader::ReadI64(ByteOrder order) {
    return static_cast<int64_t>(ReadUnsigned(8, order, "truncated 64-bit value"));
}

float Reader::ReadF32(ByteOrder order) { return std::bit_cast<float>(ReadU32(order)); }

double Reader::ReadF64(ByteOrder order) { return std::bit_cast<double>(ReadUnsigned(8, order, "truncated 64-bit value")); }

std::span<const uint8_t> Reader::ReadBytes(size_t count) {
    if (!Take(count, "truncated bytes")) return {};
    auto out = m_data.subspan(m_offset, count);
    m_offset += count;
    return out;
}

std::string Reader::ReadString(ByteOrder order) {
    const uint32_t length = ReadU32(order);
    if (!Take(length, "string longer than the message")) return {};
    auto bytes = ReadBytes(length);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

uint32_t Reader::ReadCount(size_t minElementSize, ByteOrder order) {
    const uint32_t count = ReadU32(order);
    if (!Ok()) return 0;
    // Dividing avoids the overflow a product could have. With 10 bytes left and elements of at
    // least 4, a count of 2 passes and 3 fails.
    if (minElementSize > 0 && count > Remaining() / minElementSize) {
        Fail("count larger than the message");
        return 0;
    }
    return count;
}

}  // namespace net
