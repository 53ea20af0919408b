/*
 * Owns the process's play-games service and implements the fake one. Each fake request is recorded
 * at once, but its effect and its callback go through Answer, so state such as signedIn and held
 * changes only when that answer runs.
 */
#include "platform/sdk/play_games.h"

#include <algorithm>

#include "platform/engine/runtime.h"

namespace sdk {
namespace {

std::unique_ptr<PlayGames> g_service;

}  // namespace

PlayGames& PlayGames::Current() {
    // Built on first use, and again after Set received null. Set destroys the previous service,
    // which invalidates references obtained from Current.
    if (!g_service) g_service = std::make_unique<LinuxPlayGames>();
    return *g_service;
}

void PlayGames::Set(std::unique_ptr<PlayGames> service) { g_service = std::move(service); }

void FakePlayGames::Answer(std::function<void()> answer) {
    if (engine::Runtime* runtime = engine::Runtime::Instance()) {
        runtime->mainThreadQueue().Post(std::move(answer));
    } else {
        answer();
    }
}

std::optional<std::string> FakePlayGames::LocalUserId() const {
    if (!signedIn) return std::nullopt;
    return userId;
}

void FakePlayGames::Authenticate(Done done) {
    ++signIns;
    // The queued answer uses this, so the fake must outlive it.
    Answer([this, done = std::move(done)] {
        signedIn = signInSucceeds;
        done(signInSucceeds);
    });
}

void FakePlayGames::ReportProgress(std::string_view achievementId, double percent, Done done) {
    reports.emplace_back(std::string(achievementId), percent);
    // Success is fixed when the report is made; later edits to failingReports do not affect it.
    const bool success = !failingReports.contains(achievementId);
    Answer([this, id = std::string(achievementId), success, done = std::move(done)] {
        if (success) {
            auto found = std::find_if(held.begin(), held.end(), [&](const PlayGamesAchievement& a) { return a.id == id; });
            if (found == held.end()) found = held.insert(held.end(), PlayGamesAchievement{id, 0.0, false, {}});
            // A confirmed report completes the achievement whatever its percent: reporting 40.0
            // leaves 40.0 in reports but 100.0 here.
            found->percentCompleted = 100.0;
            found->completed = true;
        }
        done(success);
    });
}

void FakePlayGames::ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) {
    scores.emplace_back(score, std::string(leaderboardId));
    Answer([done = std::move(done)] { done(true); });
}

void FakePlayGames::LoadAchievements(Loaded loaded) {
    ++loads;
    // Reads held when the answer runs, so reports confirmed since the request are included.
    Answer([this, loaded = std::move(loaded)] { loaded(held); });
}

}  // namespace sdk
