// The relay's wire messages, each kind by its first byte as the relay and its clients dispatch
// them: whatever decodes must encode to bytes that decode again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/net/relay_wire.h"
#include "platform/net/writer.h"

namespace {

template <class Message, class Decode, class Encode>
void RoundTrip(std::span<const uint8_t> bytes, Decode decode, Encode encode) {
    const std::optional<Message> message = decode(bytes, nullptr);
    if (!message) return;
    net::Writer writer;
    encode(writer, *message);
    kr_fuzz::Check(decode(writer.Bytes(), nullptr).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    RoundTrip<net::Request>(bytes, net::DecodeRequest, net::EncodeRequest);
    RoundTrip<net::Delivery>(bytes, net::DecodeDelivery, net::EncodeDelivery);
    RoundTrip<net::ClockPing>(bytes, net::DecodeClockPing, net::EncodeClockPing);
    RoundTrip<net::ClockPong>(bytes, net::DecodeClockPong, net::EncodeClockPong);
    return 0;
}
