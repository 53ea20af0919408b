// `PagesServicesLink`: the hangar pages' services: the social hub's login, invitations and wall
// posts, the rewarded video of the hangar's controller and whether the profile's ads service has
// one, the platoons, the friends list and the clan pages of the game's site, which the statistics
// page opens through `ClanWebPages` too, the hangar tutorial, and the reports of the choices, the
// fuel window, the daily bonus, the battle's earnings, the level's award and the quests.
// Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/pages/pages_services.h"
#include "src/progression/clan_web_pages.h"

class PagesServicesLink : public PagesServices, public ClanWebPages {
public:
    bool IsSocialLoggedIn() const override;
    bool IsBonusForInviteAvailable() const override;
    void InviteFriends() override;
    void PostBattleStatistic() override;
    void ShowRewardedVideo(RewardedVideo video) override;
    bool HasRewardedVideo() const override;
    void LogDailyBonusEarned(std::int32_t silver, std::int32_t gold) override;
    bool PlatoonsEnabled() const override;
    bool HasMyPlatoons() const override;
    std::vector<OpenPlatoon> OpenPlatoons() const override;
    void ListenToPlatoons(const engine::Delegate<void()>& handler, bool listen) override;
    bool CanShowAddToFriendsButton(std::int32_t playerId) const override;
    bool CanShowRemoveFromFriendsButton(std::int32_t playerId) const override;
    void AddToFriends(const KR::Models::Player& player, std::function<void()> success) override;
    void RemoveFromFriends(std::int32_t playerId, std::function<void()> success) override;
    void OpenParticularClanWebPage(const Clan& clan) override;
    void OpenClansWebPage() override;
    void StartHangarTutorial() override;
    void LogSelection(SelectionScreen screen, bool yes) override;
    void PostNewLevelToWall() override;
    void LogLevelUp(std::int32_t awardedLevel, std::int32_t silver, std::int32_t gold) override;
    void QuestsSync(const KR::Models::QuestsModel& model) override;
    void LogQuestRewardReceived(const KR::Models::Quest* quest, const std::optional<ProfileInfo::Price>& reward) override;
    void LogFuelBought(std::int32_t level, std::int32_t gold, std::int32_t price) override;
    void LogFuelWindowClosed(std::int32_t level, std::int32_t gold) override;
    void LogEarnedInBattle(std::int32_t silver, std::int32_t gold, std::int32_t experience) override;
};
