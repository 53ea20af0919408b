// Masks the secrets ("password", "token", and the "device" id that stands for the player's account)
// in the request and answer texts the server client logs.
// Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/web/www_form.h"

namespace Http {

struct LogMask {
    static constexpr std::string_view kMask = "***";

    static bool IsSecret(std::string_view name) {
        return name == "password" || name == "token" || name == "device";
    }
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

}  // namespace Http
