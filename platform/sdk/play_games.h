// `sdk::PlayGames`: the platform's play-games service as the achievements use it: the local user
// and its sign-in, achievement progress and leaderboard score reports, the user's achievements
// and the service's own screens. Every answer arrives later, on the main thread. This build runs
// on Linux, which has no such service: `LinuxPlayGames` has no local user. Tests install
// `FakePlayGames`. The process holds one service; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// One achievement as the service holds it for the user.
struct PlayGamesAchievement {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    std::string lastReportedDate;
};

class PlayGames {
public:
    using Done = std::function<void(bool success)>;
    using Loaded = std::function<void(std::vector<PlayGamesAchievement>)>;

    virtual ~PlayGames() = default;

    virtual bool HasLocalUser() const = 0;
    virtual bool LocalUserAuthenticated() const = 0;
    // The signed-in user's id; nothing before sign-in.
    virtual std::optional<std::string> LocalUserId() const = 0;
    // Readies the client with its default configuration; done once before the first sign-in.
    virtual void Activate() = 0;
    virtual void Authenticate(Done done) = 0;
    virtual void ReportProgress(std::string_view achievementId, double percent, Done done) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) = 0;
    virtual void LoadAchievements(Loaded loaded) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    static PlayGames& Current();
    // Null puts the Linux service back.
    static void Set(std::unique_ptr<PlayGames> service);
};

class LinuxPlayGames : public PlayGames {
public:
    bool HasLocalUser() const override { return false; }
    bool LocalUserAuthenticated() const override { return false; }
    std::optional<std::string> LocalUserId() const override { return std::nullopt; }
    void Activate() override {}
    void Authenticate(Done done) override { done(false); }
    void ReportProgress(std::string_view, double, Done done) override { done(false); }
    void ReportScore(std::int64_t, std::string_view, Done done) override { done(false); }
    void LoadAchievements(Loaded loaded) override { loaded({}); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
};

// Records every call and answers it on the next drain of the main-thread queue (at once without a
// runtime), from what the test set.
class FakePlayGames : public PlayGames {
public:
    bool HasLocalUser() const override { return hasLocalUser; }
    bool LocalUserAuthenticated() const override { return signedIn; }
    std::optional<std::string> LocalUserId() const override;
    void Activate() override { ++activations; }
    void Authenticate(Done done) override;
    void ReportProgress(std::string_view achievementId, double percent, Done done) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) override;
    void LoadAchievements(Loaded loaded) override;
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }

    bool hasLocalUser = true;
    bool signedIn = false;
    bool signInSucceeds = true;
    std::string userId = "play-user-1";
    // Achievement ids whose reports fail.
    std::set<std::string, std::less<>> failingReports;
    // What the service holds for the user; a confirmed report marks its id completed here.
    std::vector<PlayGamesAchievement> held;

    int activations = 0;
    int signIns = 0;
    int loads = 0;
    int achievementScreens = 0;
    int leaderboardScreens = 0;
    std::vector<std::pair<std::string, double>> reports;
    std::vector<std::pair<std::int64_t, std::string>> scores;

private:
    static void Answer(std::function<void()> answer);
};

}  // namespace sdk
