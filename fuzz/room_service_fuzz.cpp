// Sequences of room service requests from four sessions, as the relay hands them over after
// decoding them from the wire. The input is a list of steps:
//   control u8 | length u16 LE | request bytes (length)
// control bits 0-1: the session; bit 6: time passes by a second and the service updates first;
// bit 7: the session's connection drops instead. The service's own bounds are the relay's.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "platform/net/relay_wire.h"
#include "platform/net/room_service.h"

namespace {

class Discard final : public net::RoomServiceSink {
public:
    void Deliver(net::SessionId, net::Delivery) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Discard sink;
    double now = 0.0;
    net::RoomService::Settings settings;
    settings.MaxRooms = 64;
    settings.MaxPlayersPerRoom = 16;
    settings.MaxCachedEvents = 256;
    settings.MaxProperties = 64;
    settings.MaxEmptyRoomTtl = 60000;
    net::RoomService service(sink, [&now] { return now; }, settings);
    std::span<const uint8_t> rest(data, size);
    while (rest.size() >= 3) {
        const uint8_t control = rest[0];
        const size_t length = std::min<size_t>(rest[1] | (rest[2] << 8), rest.size() - 3);
        const std::span<const uint8_t> message = rest.subspan(3, length);
        rest = rest.subspan(3 + length);
        const net::SessionId session = control & 3;
        if (control & 0x40) {
            now += 1.0;
            service.Update();
        }
        if (control & 0x80) {
            service.Drop(session);
        } else if (std::optional<net::Request> request = net::DecodeRequest(message)) {
            service.Handle(session, std::move(*request));
        }
    }
    return 0;
}
