// The services above the server client that it calls without depending on them: the play-games
// sign-in, the social login parameters, the page that asks for the licence, and the analytics
// record of the player. Their owners install them at start-up; unset hooks mean "no such service".
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Http {

struct ClientHooks {
    // The play-games user id when the player is signed in.
    static std::function<std::optional<std::string>()> playGamesUserId;
    // The current social service's login parameters, in its order.
    static std::function<std::vector<std::pair<std::string, std::string>>()> authParams;
    // Opens an interface page by name, into the page history ("EULAInfoPage").
    static std::function<void(std::string_view page)> openPage;
    // Refreshes the analytics service's record of the player from the profile.
    static std::function<void()> refreshAnalytics;
};

}  // namespace Http
