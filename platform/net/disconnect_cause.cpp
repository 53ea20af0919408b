/*
 * Maps each disconnect cause to fixed text for logs and reports.
 */
#include "platform/net/disconnect_cause.h"

namespace net {

std::string_view DisconnectCauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
        case DisconnectCause::InvalidAppId: return "InvalidAppId";
        case DisconnectCause::ServiceUnavailable: return "ServiceUnavailable";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ClosedByMaster: return "ClosedByMaster";
        case DisconnectCause::ClosedByServer: return "ClosedByServer";
    }
    // Reached only by a value outside the enumeration, such as a cast 7; without a `default`,
    // compilers can warn about an unhandled member.
    return "Unknown";
}

}  // namespace net
