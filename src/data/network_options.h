// `NetworkOptions`: where the options reader hands the networking package's settings from
// "NetSettings" (protocol, preferred region, background timeout), which the battle's networking
// set-up applies. Installed through `UpwardLink`; the defaults take nothing. Main thread only.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

// The connection protocols and cloud regions the networking settings accept, by exact name.
enum class ConnectionProtocol : std::uint8_t { Udp, Tcp, WebSocket, WebSocketSecure };
KR_ENUM_NAMES(ConnectionProtocol, Udp, Tcp, WebSocket, WebSocketSecure)
enum class CloudRegion : std::uint8_t { eu, us, asia, jp, au, usw, sa, cae, kr, in, ru, rue, none };
KR_ENUM_NAMES(CloudRegion, eu, us, asia, jp, au, usw, sa, cae, kr, in, ru, rue, none)

class NetworkOptions {
public:
    virtual ~NetworkOptions() = default;

    virtual void SetProtocol(ConnectionProtocol protocol) { (void)protocol; }
    virtual void SetRegion(CloudRegion region) { (void)region; }
    virtual void SetBackgroundTimeout(float seconds) { (void)seconds; }
};
