/*
 * Fills and opens the page shown after a battle and handles its buttons. `Show` resets the page,
 * lets `ShowResultLine` choose the headline and award, fills the statistic and income frames from
 * the last result, and opens the page last. The award path leaves a flag, `playMoneySound`, that
 * `OnOkClick` reads when the player goes on. Button clicks arrive by name through one handler; the
 * video and share buttons hand over to `PagesServices`, and the video's callbacks report back to
 * the server.
 */
#include "src/hangar/pages/after_battle_statistic.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/score_counter.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/containers/uni_aligner_base.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pages/after_battle_income_frame.h"
#include "src/hangar/pages/after_battle_statistic_frame.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/battle_result.h"
#include "src/server/battle_server.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"

KR_COMPONENT(AfterBattleStatistic, KR_FIELD(battleStatisticFrame), KR_FIELD(commonIncomeFrame), KR_FIELD(vipIncomeFrame),
             KR_FIELD(lblBattleResult), KR_FIELD(winnerReward), KR_FIELD(lblWinnerReward),
             KR_FIELD(lblWinnerRewardCurrency), KR_FIELD(objectsActivatedIfVip), KR_FIELD(objectsDisactivatedIfVip),
             KR_FIELD(aligners), KR_FIELD(winObjects), KR_FIELD(defeatObjects),
             KR_FIELD(lblBattleResult_DeathmatchColor), KR_FIELD(lblBattleResult_TeamMode_WinColor),
             KR_FIELD(lblBattleResult_TeamMode_DefeatColor), KR_FIELD(btnGetDoubleRewardForAdsViewing));

namespace {

AfterBattleStatistic* g_afterBattleStatistic = nullptr;
constexpr std::int32_t kLinkAccountBattles = 3;

// The result of the last battle; a hangar opened without one reads the defaults.
const Http::BattleResult& LastResult() {
    // Static, because the function returns a reference that must outlive the call.
    static const Http::BattleResult none;
    const Http::BattleServer* report = Http::BattleServer::Instance();
    return report != nullptr ? report->result : none;
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

std::vector<engine::GameObject*> Raw(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::GameObject*> raw;
    for (const engine::Ref<engine::GameObject>& object : objects) raw.push_back(object.Get());
    return raw;
}

void RequestVoice() {
    // The payload lives on the stack, so a receiver may use the pointer only during the call.
    EventInfo_I key(static_cast<std::int32_t>(VoiceEventKey::AfterBattleStatistic));
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &key);
}

// Without a request manager nothing is sent and `success` does not run.
void PostScreen(const char* path, Http::Request::Callback success) {
    Http::Manager* manager = Http::Manager::Instance();
    if (manager == nullptr) return;
    std::shared_ptr<Http::Request> request = manager->CreateRequest(path);
    request->Form().AddField("screen", "afterBattle");
    Http::Manager::StartAsyncRequest(std::move(request), std::move(success), nullptr);
}

}  // namespace

AfterBattleStatistic* AfterBattleStatistic::Instance() { return g_afterBattleStatistic; }

void AfterBattleStatistic::Awake() { g_afterBattleStatistic = this; }

void AfterBattleStatistic::Start() {
    for (const char* button : {kOkButton, kShareButton, kVideoButton})
        GUIController::ListenButtonClick(button, {this, &AfterBattleStatistic::OnButton});
}

void AfterBattleStatistic::OnButton(const std::string& name) {
    if (name == kOkButton) OnOkClick();
    if (name == kShareButton) OnShareButtonPress();
    if (name == kVideoButton) BtnGetDoubleRewardForAdsViewingOnClick();
}

void AfterBattleStatistic::OnDestroy() {
    for (const char* button : {kOkButton, kShareButton, kVideoButton})
        GUIController::RemoveButtonClickListener(button, {this, &AfterBattleStatistic::OnButton});
    // A newer page may have registered itself already; its pointer must not be cleared.
    if (g_afterBattleStatistic == this) g_afterBattleStatistic = nullptr;
}

void AfterBattleStatistic::Show() {
    const std::vector<engine::GameObject*> vipOnly = Raw(objectsActivatedIfVip);
    const std::vector<engine::GameObject*> commonOnly = Raw(objectsDisactivatedIfVip);
    MiscTools::CheckBtnVipState(vipOnly, commonOnly);
    // The reset has to come before `ShowResultLine`, which switches objects on and recolours the
    // line but relies on the rest being off.
    if (winnerReward) winnerReward->SetActive(false);
    if (lblBattleResult) {
        lblBattleResult->gameObject()->SetActive(true);
        lblBattleResult->SetColor(lblBattleResult_DeathmatchColor);
    }
    SetAllActive(winObjects, false);
    SetAllActive(defeatObjects, false);
    ShowResultLine();

    const Http::BattleResult& result = LastResult();
    if (AfterBattleStatisticFrame* frame = battleStatisticFrame.Get()) {
        frame->FillStatisticFrame(result);
        frame->CheckIfFrameIsEmpty();
    }
    if (AfterBattleIncomeFrame* common = commonIncomeFrame.Get()) common->Init(false, result);
    if (AfterBattleIncomeFrame* vip = vipIncomeFrame.Get()) vip->Init(true, result);
    // Aligned after both columns are filled, since `Init` can hide a whole column.
    for (const engine::Ref<UniAlignerBase>& aligner : aligners) {
        if (aligner) aligner->Align();
    }
    if (btnGetDoubleRewardForAdsViewing) {
        btnGetDoubleRewardForAdsViewing->SetActive(ProfileInfo::IsNeededToShowBtnGetDoubleRewardForAdsViewing());
    }
    GUIPager::SetActivePage(kPageName, false);
}

// Picks the first case that fits: an improper end, then too few players, then the mode. The first
// two show just a text, with no award or voice; in a mode other than the two tested the line keeps
// its text.
void AfterBattleStatistic::ShowResultLine() {
    const Http::BattleResult& result = LastResult();
    ui::TextMesh* line = lblBattleResult.Get();
    const auto say = [line](const std::string& text) {
        if (line != nullptr) line->SetText(text);
    };
    if (!result.isProperBattleEnd) {
        say(Localizer::GetText("lblNotEndBattle"));
    } else if (!result.isEnoughPlayers) {
        say(Localizer::GetText("lblNotEnoughPlayers"));
    } else if (GameData::IsMode(GameData::GameMode::Deathmatch)) {
        // Awards below 1 hide the line altogether. Otherwise, with `maxPlayers` at 10, place 3
        // gets the localized text and place 11 an empty one, and the award shows in both cases.
        if (result.award.value < 1) {
            if (line != nullptr) line->gameObject()->SetActive(false);
        } else {
            const std::string place[] = {std::to_string(result.place)};
            say(result.place <= GameData::maxPlayers ? Localizer::GetText("lblAwardAfterBattle", place) : "");
            ShowAward(false);
        }
        RequestVoice();
    } else if (GameData::IsMode(GameData::GameMode::Team)) {
        if (ScoreCounter::EnemyTeamScore >= ScoreCounter::FriendTeamScore) {
            // A draw counts as a loss.
            SetAllActive(defeatObjects, true);
            say(Localizer::GetText("lblTeamLoose"));
            if (line != nullptr) line->SetColor(lblBattleResult_TeamMode_DefeatColor);
        } else {
            say(Localizer::GetText("lblTeamWin"));
            SetAllActive(winObjects, true);
            if (line != nullptr) line->SetColor(lblBattleResult_TeamMode_WinColor);
            // A win without an award still gets its colour, objects and voice; a loss asks for no
            // voice.
            if (result.award.value > 0) ShowAward(true);
            RequestVoice();
        }
    }
}

// Shared by both modes: a team win asks for the currency's colour on the amount, a deathmatch
// keeps the label's own.
void AfterBattleStatistic::ShowAward(bool teamColour) {
    const ProfileInfo::Price& award = LastResult().award;
    if (winnerReward) winnerReward->SetActive(true);
    if (ui::TextMesh* amount = lblWinnerReward.Get()) {
        amount->SetText(award.LocalizedValue());
        if (teamColour) MiscTools::SetMoneySpecificColorIfCan(amount, &award, -1.0f);
    }
    if (ui::BaseSprite* currency = lblWinnerRewardCurrency.Get()) currency->SetSprite(award.SpriteName());
    // The sound waits for the OK button; see `OnOkClick`.
    playMoneySound = true;
}

void AfterBattleStatistic::OnOkClick() {
    // Without an award the test stops at the flag and stays silent. If `PlayClip` returns false,
    // the hangar's buying sound is played instead, provided a hangar exists.
    if (playMoneySound && !AudioDispatcher::PlayClip(UIHangarSoundEnum::MoneySpend, false, false)) {
        if (HangarController* hangar = HangarController::Instance()) HangarController::PlaySound(hangar->buyingSound);
    }
    const auto& overall = BattleStatisticsManager::OverallBattleStats();
    const auto battles = overall.find("BattlesCount");
    // The offer comes at exactly three recorded battles, not at two or four, and only off the web
    // platform without a social login. The check against `end()` must precede the use of
    // `battles->second`.
    const bool linkAccount = !UpwardLink<HangarServices>::Get().IsWebPlatform() &&
                             !UpwardLink<PagesServices>::Get().IsSocialLoggedIn() && battles != overall.end() &&
                             battles->second == kLinkAccountBattles;
    GUIPager::SetActivePage(linkAccount ? "LinkAccountPage" : "MainMenu", true);
}

void AfterBattleStatistic::BtnGetDoubleRewardForAdsViewingOnClick() {
    PagesServices::RewardedVideo video;
    video.stateTag = kVideoStateTag;
    video.finished = [] {
        // The local event is sent from the server's reply, not when the video ends, so listeners
        // hear of it only after the server has answered.
        PostScreen(kVideoFinishedPath, [](Http::Response&) {
            EventInfo_U tag(net::ObjectArray{net::Value(std::string(kVideoStateTag))});
            Dispatcher::SendLocalEvent(EventId::WatchedRewardedVideoServerResponse, &tag);
        });
    };
    video.closed = [] { PostScreen(kVideoCanceledPath, nullptr); };
    // Holds a checked reference instead of `this`, because the page may be destroyed before the
    // answer comes.
    video.serverResponse = [self = engine::Ref<AfterBattleStatistic>(this)] {
        if (self && self->btnGetDoubleRewardForAdsViewing) self->btnGetDoubleRewardForAdsViewing->SetActive(false);
    };
    // `video` is moved from here and must not be used afterwards.
    UpwardLink<PagesServices>::Get().ShowRewardedVideo(std::move(video));
    EventInfo_S screen("After Battle");
    Dispatcher::SendLocalEvent(EventId::RewardedVideoClicked, &screen);
}

// Waiting for the end of the frame needs a coroutine, hence the separate `Share`.
void AfterBattleStatistic::OnShareButtonPress() { StartRoutine(Share()); }

engine::Routine AfterBattleStatistic::Share() {
    // The screenshot holds the finished picture only at the end of the frame.
    co_yield engine::EndOfFrame{};
    UpwardLink<PagesServices>::Get().PostBattleStatistic();
}
