// The game server's error codes, as the "error" of a status-0 answer carries them; 1002 also marks
// every failure the client finds itself (transport, HTTP status, signature, JSON, status).
// Plain enumeration; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

namespace Http {

enum class Error : std::int32_t {
    NoError = 0,
    InternalInvalidParameters = 1000,
    InternalInvalidNickname = 1001,
    InternalServerError = 1002,
    InternalInvalidChatMessage = 1003,
    InternalInvalidFeedbackMessage = 1004,
    InternalDeploying = 1503,
    ShopNotEnoughMoney = 3000,
    PlayerBanned = 4000,
    PlayerUnknownToken = 4001,
    PlayerNotInClan = 4002,
    PlayerEulaNotAccepted = 4003,
    ClanInvalidName = 5000,
    ClanInvalidSlogan = 5001,
    ClanLowLevelForCreateClan = 5002,
    ClanLowLevelForJoinClan = 5003,
    ClanIsFull = 5004,
    ClanNameAlreadyExists = 5005,
    ClanCanNotRemoveCommander = 5006,
    ClanMemberAlreadyInClan = 5007,
    ClanMemberIsNotCommander = 5008,
    ClanPlayerIsNotInClan = 5009,
};
KR_ENUM_NAMES(Error, NoError, InternalInvalidParameters, InternalInvalidNickname, InternalServerError,
              InternalInvalidChatMessage, InternalInvalidFeedbackMessage, InternalDeploying, ShopNotEnoughMoney,
              PlayerBanned, PlayerUnknownToken, PlayerNotInClan, PlayerEulaNotAccepted, ClanInvalidName,
              ClanInvalidSlogan, ClanLowLevelForCreateClan, ClanLowLevelForJoinClan, ClanIsFull,
              ClanNameAlreadyExists, ClanCanNotRemoveCommander, ClanMemberAlreadyInClan, ClanMemberIsNotCommander,
              ClanPlayerIsNotInClan)

}  // namespace Http
