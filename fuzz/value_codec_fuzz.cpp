// libFuzzer target for the value decoder; not part of the default build:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -I. fuzz/value_codec_fuzz.cpp platform/net/*.cpp
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto value = net::DecodeValue(std::span(data, size));
    // Whatever decodes must encode back to the same bytes.
    if (value && net::EncodeValue(*value) != net::ByteArray(data, data + size)) __builtin_trap();
    return 0;
}
