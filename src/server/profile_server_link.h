// `Http::ProfileServerLink`: the server client's side of the profile's `ProfileServer`: the save
// posts and the client log lines through `Http::Manager`, and the analytics refresh after a loaded
// profile. Answers reach the profile with the device id and the secrets masked out of everything
// that may be logged. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/profile_server.h"

namespace Http {

class ProfileServerLink : public ProfileServer {
public:
    bool Post(std::string_view path, const Fields& fields, AnswerHandler handler) override;
    void ReportStats(std::string_view location, std::string_view action, const Fields& pairs) override;
    void IdentifyPlayer() override;
};

}  // namespace Http
