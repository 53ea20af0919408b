// `SocialLoginLink`: the hub's side of `Http::SocialLogin`: every game-server request carries the
// login parameters of the current social service at the moment it is made. Installed by
// `LinksInstaller`; stateless; main thread only.
#pragma once

#include "src/server/client_services.h"

class SocialLoginLink : public Http::SocialLogin {
public:
    std::vector<std::pair<std::string, std::string>> AuthParams() const override;
};
