// Masks the secrets in the request and answer texts the client logs: "password", "token", the
// "device" id that stands for the player's account, and the third-party services' credentials of
// the options (any name ending in "token", "password" or "secret", sdk, app, api and dev keys, and
// the ads and push services' ids: "gameId", "appCode", "gcmId", "androidGcmSenderId", and the
// social networks' login signatures: "signature", "session_key", "params", "sig", "auth_sig",
// "auth_key"). The one table of secret names is in the source. Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/web/www_form.h"

struct LogMask {
    static constexpr std::string_view kMask = "***";

    static bool IsSecret(std::string_view name);
    // The form one pair a line ("name=value", decoded), secret values masked.
    static std::string FormLines(const web::WWWForm& form);
    // The body as sent ("a=b&c=d"), secret values masked.
    static std::string FormBody(const web::WWWForm& form);
    // A JSON text with the string or scalar value of every secret member masked;
    // anything else, well-formed or not, is kept as it is.
    static std::string JsonText(std::string_view text);
    // A URL whose "token" query value is masked.
    static std::string Url(std::string_view url);
};
