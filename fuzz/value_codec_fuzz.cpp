// The network value decoder: whatever decodes must encode back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/net/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto value = net::DecodeValue(std::span(data, size));
    kr_fuzz::Check(!value || net::EncodeValue(*value) == net::ByteArray(data, data + size));
    return 0;
}
