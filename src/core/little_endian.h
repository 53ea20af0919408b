// Little-endian fields over the networking package's sticky reader and writer, which speak
// big-endian only: the event payloads mix both orders. Stateless; any thread.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "platform/net/reader.h"
#include "platform/net/writer.h"

struct LittleEndian {
    static void WriteU32(net::Writer& out, std::uint32_t v) {
        const std::array<std::uint8_t, 4> b{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        out.WriteBytes(b);
    }
    static void WriteI32(net::Writer& out, std::int32_t v) { WriteU32(out, static_cast<std::uint32_t>(v)); }
    static void WriteF32(net::Writer& out, float v) { WriteU32(out, std::bit_cast<std::uint32_t>(v)); }
    static void WriteF64(net::Writer& out, double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        WriteU32(out, static_cast<std::uint32_t>(bits));
        WriteU32(out, static_cast<std::uint32_t>(bits >> 32));
    }

    // On a short input the reader fails and these give 0.
    static std::uint32_t ReadU32(net::Reader& in) {
        const auto b = in.ReadBytes(4);
        if (b.size() != 4) return 0;
        return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    static std::int32_t ReadI32(net::Reader& in) { return static_cast<std::int32_t>(ReadU32(in)); }
    static float ReadF32(net::Reader& in) { return std::bit_cast<float>(ReadU32(in)); }
    static double ReadF64(net::Reader& in) {
        const std::uint64_t low = ReadU32(in);
        const std::uint64_t high = ReadU32(in);
        return std::bit_cast<double>(low | high << 32);
    }
};
