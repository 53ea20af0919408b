// `Achievements`: decides after every hangar start which of the 51 achievements the player has
// earned, keeps them in the profile ("Achievements": name → confirmed by the game service), signs
// the player in to the platform's game service, reports the experience as the leaderboard score
// and every unconfirmed achievement, and saves the profile once all reports are answered. Opens
// the service's own screens on request. One object for the run, made by the project installer;
// on a platform without a game service it sends `GameCenterDisabled` and goes on its first frame.
// Main thread only; the service answers on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/sdk/play_games.h"
#include "src/core/event_id.h"
#include "src/progression/achievements_ids.h"
#include "src/server/client_services.h"

class EventInfo;
namespace ui {
class UIItem;
}

class Achievements : public engine::Behaviour {
public:
    using AuthCallback = std::function<void(bool success)>;

    static Achievements* Instance() { return s_instance.Get(); }
    // Names whose reports the service has not answered yet; a new reporting run starts a new list.
    static const std::vector<std::string>& AchievementsToReport() { return achievementsToReport; }

    // Signs in when allowed; `callback` gets the result, except when sign-in is not allowed at all.
    void AuthenticateIfNeeded(AuthCallback callback = nullptr);
    void ShowMyAchievments(ui::UIItem* item = nullptr);
    void ShowMyLeaderboard(ui::UIItem* item = nullptr);
    // Posts an earned achievement to the logged-in social network; level achievements are not posted.
    void ReportAchievementWeb(std::string_view name);
    // "text" + the title's prefix + the name + "Post": the localization key of that post.
    static std::string WebPostKey(AchievementsIds::Id id);
    // Saved as not yet confirmed, unless it is saved already.
    static void AddAchievment(AchievementsIds::Id id);

    // The hangar start's chain without the sign-in.
    static void CheckForDeadAchievementIds();
    static void CheckForCompletedAchievements();
    static void DeleteUnearnedAchievements();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAfterHangarInit(EventId id, EventInfo* info);
    void OnSuccessfullAuthentication();
    void ProcessLoadedAchievements(const std::vector<sdk::PlayGamesAchievement>& loaded);
    engine::Routine ReportAllAchievements();
    static void ReportAchievement(const std::string& name, const std::string& storeId);

    inline static engine::Ref<Achievements> s_instance;
    inline static std::vector<std::string> achievementsToReport;
    bool m_activated = false;
};

// The server client's play-games user: the service's user id while the player is signed in.
class PlayGamesUser : public Http::PlayGamesSignIn {
public:
    std::optional<std::string> UserId() const override;
};
