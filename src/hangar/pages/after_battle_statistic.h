// `AfterBattleStatistic`: the after-battle page ("AfterBattleScreen"): how the last battle ended,
// the player's statistics, the earnings without and with VIP, the rewarded video that doubles the
// reward, the share button and the OK button to the main menu (or, after the third proper
// battle of a player logged in nowhere, to the account-linking page). It reads the battle
// report's result and never changes it. A component of the page, kept in `Instance` while it
// lives; `Show` runs once per hangar scene. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

class AfterBattleIncomeFrame;
class AfterBattleStatisticFrame;
class UniAlignerBase;

class AfterBattleStatistic : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "AfterBattleScreen";
    static constexpr const char* kVideoStateTag = "AfterBattle";
    static constexpr const char* kVideoFinishedPath = "/ads/watching/finished";
    static constexpr const char* kVideoCanceledPath = "/ads/watching/canceled";
    // The page's buttons, by the names of their objects.
    static constexpr const char* kOkButton = "btnAfterBattleOk";
    static constexpr const char* kShareButton = "btnAfterBattleShare";
    static constexpr const char* kVideoButton = "btnGetDoubleRewardForAdsViewing";

    // Set in the scene.
    engine::Ref<AfterBattleStatisticFrame> battleStatisticFrame;
    engine::Ref<AfterBattleIncomeFrame> commonIncomeFrame;
    engine::Ref<AfterBattleIncomeFrame> vipIncomeFrame;
    engine::Ref<ui::TextMesh> lblBattleResult;
    engine::Ref<engine::GameObject> winnerReward;
    engine::Ref<ui::TextMesh> lblWinnerReward;
    engine::Ref<ui::BaseSprite> lblWinnerRewardCurrency;
    std::vector<engine::Ref<engine::GameObject>> objectsActivatedIfVip;
    std::vector<engine::Ref<engine::GameObject>> objectsDisactivatedIfVip;
    std::vector<engine::Ref<UniAlignerBase>> aligners;
    std::vector<engine::Ref<engine::GameObject>> winObjects;
    std::vector<engine::Ref<engine::GameObject>> defeatObjects;
    engine::Color lblBattleResult_DeathmatchColor = engine::Color::white();
    engine::Color lblBattleResult_TeamMode_WinColor = engine::Color::white();
    engine::Color lblBattleResult_TeamMode_DefeatColor = engine::Color::white();
    engine::Ref<engine::GameObject> btnGetDoubleRewardForAdsViewing;

    static AfterBattleStatistic* Instance();

    // Fills the page from the last battle's result and opens it without a history entry.
    void Show();
    void OnOkClick();
    void BtnGetDoubleRewardForAdsViewingOnClick();
    void OnShareButtonPress();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnButton(const std::string& name);
    void ShowResultLine();
    void ShowAward(bool teamColour);
    engine::Routine Share();

    bool playMoneySound = false;
};
