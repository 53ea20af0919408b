// The services above the server client that it calls without depending on them, one small
// interface per owner: the play-games sign-in, the social login, the interface pages (the licence
// page) and the analytics record of the player. Each is installed through `UpwardLink` by its
// owner; the defaults mean "no such service". Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Http {

class PlayGamesSignIn {
public:
    virtual ~PlayGamesSignIn() = default;

    // The play-games user id when the player is signed in.
    virtual std::optional<std::string> UserId() const { return std::nullopt; }
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    // The current social service's login parameters, in its order.
    virtual std::vector<std::pair<std::string, std::string>> AuthParams() const { return {}; }
};

class PageOpener {
public:
    virtual ~PageOpener() = default;

    // Opens an interface page by name, into the page history ("EULAInfoPage").
    virtual void OpenPage(std::string_view page) { (void)page; }
};

class AnalyticsRecord {
public:
    virtual ~AnalyticsRecord() = default;

    // Identifies the player to the analytics service, after a save of the profile.
    virtual void Identify() {}
    // Refreshes the analytics service's record of the player from the profile.
    virtual void Refresh() {}
};

}  // namespace Http
