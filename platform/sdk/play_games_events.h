// `sdk::PlayGamesEvents`: the play-games service's events as the client uses them: whether the
// platform's local user is signed in, and incrementing an event by id. This build has no such
// service: the production form is never signed in and drops increments. A test installs
// `FakePlayGamesEvents` through `SetCurrent`. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class PlayGamesEvents {
public:
    virtual ~PlayGamesEvents() = default;

    virtual bool LocalUserSignedIn() const { return false; }
    virtual void IncrementEvent(std::string_view eventId, std::uint32_t steps) {
        (void)eventId;
        (void)steps;
    }

    // The installed service, the unavailable one by default; null restores it.
    static PlayGamesEvents& Current();
    static void SetCurrent(PlayGamesEvents* service);
};

class FakePlayGamesEvents : public PlayGamesEvents {
public:
    bool signedIn = true;
    std::vector<std::pair<std::string, std::uint32_t>> increments;

    bool LocalUserSignedIn() const override { return signedIn; }
    void IncrementEvent(std::string_view eventId, std::uint32_t steps) override {
        increments.emplace_back(std::string(eventId), steps);
    }
};

}  // namespace sdk
