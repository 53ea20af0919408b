// Why a connection ended or could not be made, as the client reports it to its callback targets.
// A plain enumeration; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace net {

enum class DisconnectCause : uint8_t {
    None = 0,
    DisconnectByClientLogic,  // this client asked to disconnect
    InvalidAppId,             // the service refused the application id
    ServiceUnavailable,       // nothing answered the connect
    ServerTimeout,            // the connection went silent
    ClosedByMaster,           // the room's master closed this client's connection
    ClosedByServer,           // the service ended the connection
};

// The member's name, as it appears in logs and reports ("ServerTimeout").
std::string_view DisconnectCauseName(DisconnectCause cause);

}  // namespace net
