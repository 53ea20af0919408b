// `HangarServicesLink`: the hangar controller's services: the social settings tell whether the
// platform is the web, the ads manager shows the advertisements between screens; the nickname and
// after-battle pages, the daily bonus, the wheel and the fuel window are the hangar pages'; the
// statistics page is the progression's; the reload flag is the VIP manager's or the social hub's;
// the rewarded video is the hangar's controller's; the friend list and the chat's friend pages are
// the friends'; the offer wall is the offer-wall component's; the local notifications are the push
// notifications'; the load time goes to the analytics front; the settings page's account buttons
// open the social hub's linking page and the clans' account page. The rest keep the defaults of
// `HangarServices`. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/hangar_services.h"

class HangarServicesLink : public HangarServices {
public:
    void UpdateFriends() override;
    void ForceUpdateFriends() override;
    void ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed) override;
    bool IsWebPlatform() const override;
    void PopUpNicknameWindow() override;
    void ShowAfterBattleStatistic() override;
    void ShowRefillGasTankWindow() override;
    void ShowStatistics() override;
    void ScheduleLocalNotifications() override;
    void LogTiming(const char* category, std::int64_t milliseconds) override;
    bool ChatShowsFriendChat() const override;
    void SwitchChatToFriendsTab() override;
    void SetupStatisticsButtons() override;
    bool IsHangarReloadRequired() const override;
    void ClearHangarReloadRequired() override;
    void ShowRewardedVideo(std::string stateTag, std::function<void()> finished, std::function<void()> closed,
                           std::function<void()> serverResponse) override;
    void OpenOrUpdateDailyBonus() override;
    bool FortuneWheelTurning() const override;
    bool IsOfferWallListed() const override;
    void OpenLinkAccountPage() override;
    void OpenAccountManagementWebPage() override;
};
