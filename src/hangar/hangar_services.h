// `HangarServices`: what the hangar controller asks of the subsystems above it: friends, the
// hangar pages of offers and rewards, statistics, advertisements, notifications, analytics and
// the social and VIP services. Installed through `UpwardLink` by `LinksInstaller`; the defaults
// stand for a build without those services (an advertisement closes at once, a page that is not
// there opens nothing). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class HangarServices {
public:
    // Where an advertisement between screens may be shown.
    enum class AdsShowingMode : std::int32_t { AfterBattle = 0, BeforeBattle = 1, OnQuit = 2 };

    virtual ~HangarServices() = default;

    // FriendsManager.UpdateFriends: the friends' statistics, once their interval has passed.
    virtual void UpdateFriends() {}
    // FriendsManager.ForceUpdateFriends: the friends' statistics now.
    virtual void ForceUpdateFriends() {}
    // ThirdPartyAdsManager.Show: `closed` runs when the advertisement closes, or at once when
    // none is shown.
    virtual void ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed);
    // EnterNickName.PopUpNicknameWindow: the nickname page, unless a nickname was entered or refused.
    virtual void PopUpNicknameWindow() {}
    // AfterBattleStatistic.Show: the results of the last battle; without that page, the main menu.
    virtual void ShowAfterBattleStatistic();
    // DailyBonusPage.OpenOrUpdate.
    virtual void OpenOrUpdateDailyBonus() {}
    // RefillGasTank.ShowRefillGasTankWindow: the fuel window.
    virtual void ShowRefillGasTankWindow() {}
    // Statistics.ShowStatistics, and Statistics.SetupButtons of the statistics page.
    virtual void ShowStatistics() {}
    virtual void SetupStatisticsButtons() {}
    // PushNotifications.ScheduleLocalNotifications, when the notifications object exists.
    virtual void ScheduleLocalNotifications() {}
    // AnalyticsWrapper.LogTiming.
    virtual void LogTiming(const char* category, std::int64_t milliseconds) {
        (void)category;
        (void)milliseconds;
    }
    // VIPManager.IsHangarReloadRequired or SocialSettings.IsHangarReloadRequired, and clearing both.
    virtual bool IsHangarReloadRequired() const { return false; }
    virtual void ClearHangarReloadRequired() {}
    // SocialSettings.IsWebPlatform.
    virtual bool IsWebPlatform() const { return false; }
    // The hangar chat shows a friend's chat page; ChatController.SwitchToFriendsTab.
    virtual bool ChatShowsFriendChat() const { return false; }
    virtual void SwitchChatToFriendsTab() {}
    // The wheel-of-fortune page exists and its wheel is not stopped.
    virtual bool FortuneWheelTurning() const { return false; }
    // OfferWallHangar.IsOfferWalleble and IsOfferWallInitialized: the bank lists the offer wall.
    virtual bool IsOfferWallListed() const { return false; }
    // LinkAccountPage.OpenPageStatic: the account-linking page, from the settings page's button.
    virtual void OpenLinkAccountPage() {}
    // ClansManager.OpenAccountManagementWebPageStatic: the account's page of the game's site.
    virtual void OpenAccountManagementWebPage() {}

    // RewardedVideoController.ShowRewardedVideo of a request tagged `stateTag`: `finished` when
    // the video was watched to its end, `closed` when it was closed, `serverResponse` when the
    // server's acknowledgement of the tag came. Without an ads service nothing happens.
    virtual void ShowRewardedVideo(std::string stateTag, std::function<void()> finished, std::function<void()> closed,
                                   std::function<void()> serverResponse) {
        (void)stateTag;
        (void)finished;
        (void)closed;
        (void)serverResponse;
    }
};
