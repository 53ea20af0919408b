// `PagesServices`: what the hangar pages of offers and rewards ask of the subsystems above them:
// the social hub (login, invitations, posts), the platoons and the analytics reports. Installed
// through `UpwardLink` by `LinksInstaller`; the defaults stand for a build without those services
// (nobody is logged in, no platoon exists, nothing is posted or reported). Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/delegate.h"
#include "src/data/price.h"

class Clan;
namespace KR::Models {
class Player;
class Quest;
class QuestsModel;
}  // namespace KR::Models

class PagesServices {
public:
    virtual ~PagesServices() = default;

    // SocialSettings.IsLoggedIn.
    virtual bool IsSocialLoggedIn() const { return false; }
    // SocialSettings.IsBonusForInviteAvailable: an invitation earns fuel.
    virtual bool IsBonusForInviteAvailable() const { return false; }
    // ISocialService.InviteFriend of the current service.
    virtual void InviteFriends() {}
    // ISocialService.Post of the localized "textBattleStatisticPost" with a screenshot of the
    // screen through the current service, and its report.
    virtual void PostBattleStatistic() {}

    // One rewarded-video request: its state tag and what runs when the video was watched to its
    // end, when it was closed, when the server confirmed the watching and when the video starts.
    struct RewardedVideo {
        std::string stateTag;
        std::function<void()> finished;
        std::function<void()> closed;
        std::function<void()> serverResponse;
        std::function<void()> shown;
    };
    // RewardedVideoController.ShowRewardedVideo: a video when the ads service has one.
    virtual void ShowRewardedVideo(RewardedVideo video) { (void)video; }
    // The profile's ads service has a rewarded video to show.
    virtual bool HasRewardedVideo() const { return false; }

    // FriendsManager.CanShowAddToFriendsButton and CanShowRemoveFromFriendsButton for a player.
    virtual bool CanShowAddToFriendsButton(std::int32_t playerId) const {
        (void)playerId;
        return false;
    }
    virtual bool CanShowRemoveFromFriendsButton(std::int32_t playerId) const {
        (void)playerId;
        return false;
    }

    // FriendsManager.AddToFriends and RemoveFromFriends: each posts its request and tells the
    // player the outcome itself; `success` runs after a granted one.
    virtual void AddToFriends(const KR::Models::Player& player, std::function<void()> success) {
        (void)player;
        (void)success;
    }
    virtual void RemoveFromFriends(std::int32_t playerId, std::function<void()> success) {
        (void)playerId;
        (void)success;
    }
    // ClansManager.OpenParticularClanWebPage: the clan's page of the game's site in the browser.
    virtual void OpenParticularClanWebPage(const Clan& clan) { (void)clan; }
    // ClansManager.OpenClansWebPage: the player's clan page, or the clan search without a clan.
    virtual void OpenClansWebPage() {}

    // PlatoonSettings.Enabled.
    virtual bool PlatoonsEnabled() const { return false; }
    // PlatoonsController.MyPlatoons holds a platoon.
    virtual bool HasMyPlatoons() const { return false; }
    // One platoon of PlatoonsController.Platoons: its map (-1 when its name names no map), its
    // expiry in Unix seconds and the record an open-platoon entry is initialised with.
    struct OpenPlatoon {
        std::int32_t mapId = -1;
        std::int64_t expirationTime = 0;
        std::any platoon;
    };
    virtual std::vector<OpenPlatoon> OpenPlatoons() const { return {}; }
    // Adds or removes a listener of both platoon lists' changes.
    virtual void ListenToPlatoons(const engine::Delegate<void()>& handler, bool listen) {
        (void)handler;
        (void)listen;
    }

    // TutorialsController.Init of the hangar tutorial, when it exists.
    virtual void StartHangarTutorial() {}

    // The screens whose choice is reported.
    enum class SelectionScreen : std::int32_t { Eula = 1, EnterName = 2, RateThisGame = 3 };
    // AnalyticsWrapper.LogSelection: the player's choice on a screen.
    virtual void LogSelection(SelectionScreen screen, bool yes) {
        (void)screen;
        (void)yes;
    }

    // ISocialService.PostNewLevelToWall of the current service.
    virtual void PostNewLevelToWall() {}
    // The level-up analytics: the level events (vehicle, gold and silver balances) and the report of
    // the award for `awardedLevel`.
    virtual void LogLevelUp(std::int32_t awardedLevel, std::int32_t silver, std::int32_t gold) {
        (void)awardedLevel;
        (void)silver;
        (void)gold;
    }

    // AnalyticsData.QuestsSync: the quest set the server now sends, against the one seen before.
    virtual void QuestsSync(const KR::Models::QuestsModel& model) { (void)model; }
    // The report of a claimed reward: the quest (none for the whole set) and the reward it brought.
    virtual void LogQuestRewardReceived(const KR::Models::Quest* quest, const std::optional<ProfileInfo::Price>& reward) {
        (void)quest;
        (void)reward;
    }

    // The currency report of a daily bonus: the silver and gold it brought.
    virtual void LogDailyBonusEarned(std::int32_t silver, std::int32_t gold) {
        (void)silver;
        (void)gold;
    }

    // The fuel window's analytics: a full tank bought, the window closed.
    virtual void LogFuelBought(std::int32_t level, std::int32_t gold, std::int32_t price) {
        (void)level;
        (void)gold;
        (void)price;
    }
    virtual void LogFuelWindowClosed(std::int32_t level, std::int32_t gold) {
        (void)level;
        (void)gold;
    }
    // The earnings of a battle (amounts of 0 are not earned): an event per amount and the
    // currency report, which goes even when empty.
    virtual void LogEarnedInBattle(std::int32_t silver, std::int32_t gold, std::int32_t experience) {
        (void)silver;
        (void)gold;
        (void)experience;
    }
};
