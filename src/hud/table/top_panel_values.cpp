/*
 * Keeps the battle's top strip current through one live panel, which the static functions reach by
 * a file-level pointer. Awake publishes that pointer, saves the clock's colour and the nickname's
 * place, and subscribes to the events; OnDestroy withdraws the pointer and the handlers. Update
 * polls the time left, while events push experience, balances, flag settings and the gold-rush
 * state. ShowCriticalTime raises the prolongation offer by setting criticalTime and starting two
 * routines that run until the flag drops. A click on the button ends in OnProlongGameClick, which
 * buys through the battle controller and then reports the purchase.
 */
#include "src/hud/table/top_panel_values.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/gold_rush_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/hud/table/table_services.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/server/battle_server.h"
#include "src/startup/localizer.h"

KR_COMPONENT(TopPanelValues, KR_FIELD(earnedExperience), KR_FIELD(earnedGold), KR_FIELD(earnedSilver), KR_FIELD(timer),
             KR_FIELD(goldRushSection), KR_FIELD(goldRushAward), KR_FIELD(goldRushTimer), KR_FIELD(btnProlongGame),
             KR_FIELD(sprProlongGame), KR_FIELD(prolongGameAnimation_minAlpha), KR_FIELD(prolongGameAnimation_maxAlpha),
             KR_FIELD(lblProlongGamePrompt), KR_FIELD(lblProlongGamePrice), KR_FIELD(prolongButtonBlinkTime),
             KR_FIELD(countryFlag), KR_FIELD(nickName), KR_FIELD(nickPosFrozen));

namespace {

TopPanelValues* g_topPanelValues = nullptr;

constexpr std::int32_t kNickNameMaxChars = 14;
// Time between two toggles, so one full blink, off and on again, takes 0.8 seconds.
constexpr float kClockBlinkSeconds = 0.4f;

// Copies the colour and replaces only its alpha, so the sprite keeps its tint while it pulses.
void TopPanelValuesSetAlpha(ui::BaseSprite& sprite, float alpha) {
    engine::Color colour = sprite.color();
    colour.a = alpha;
    sprite.SetColor(colour);
}

}  // namespace

TopPanelValues* TopPanelValues::Instance() { return g_topPanelValues; }

// Price and prompt are rewritten on every call, even when the offer is already up or is being
// taken down. Only the change from down to up starts the routines.
void TopPanelValues::ShowCriticalTime(bool shown, std::int32_t displayedPrice) {
    TopPanelValues* panel = g_topPanelValues;
    if (panel == nullptr) return;
    if (panel->lblProlongGamePrice) panel->lblProlongGamePrice->SetText(std::to_string(displayedPrice));
    if (panel->lblProlongGamePrompt) {
        // Seconds become whole minutes with the fraction cut off: 120 gives "2", and 90 gives "1".
        const std::array parameters{std::to_string(static_cast<std::int32_t>(GameData::ProlongTimeAddition() / 60.0f)),
                                    Localizer::GetText("TimeMinutes")};
        panel->lblProlongGamePrompt->SetText(Localizer::GetText("lblProlongGamePrompt", parameters));
    }
    if (shown) {
        // A repeated raise stops here; otherwise a second pair of routines would toggle the same
        // clock and button.
        if (panel->criticalTime) return;
        // Set before the routines start, because both loop only while this flag is true.
        panel->criticalTime = true;
        panel->StartRoutine(panel->BlinkClock());
        panel->StartRoutine(panel->PulseButton());
        return;
    }
    // The blink may have stopped in its hidden half and PulseButton has turned the clock red, so
    // both are put back here. The button itself is hidden by PulseButton when its loop ends.
    if (panel->timer) {
        panel->timer->SetEnabled(true);
        panel->timer->SetColor(normTimerColor);
    }
    panel->criticalTime = false;
}

bool TopPanelValues::CriticalTime() { return g_topPanelValues != nullptr && g_topPanelValues->criticalTime; }

void TopPanelValues::SetGoldRushAward(std::int32_t award) {
    if (g_topPanelValues == nullptr || !g_topPanelValues->goldRushAward) return;
    g_topPanelValues->goldRushAward->SetText(std::to_string(award));
}

void TopPanelValues::SwitchGoldRush(bool on) {
    if (g_topPanelValues == nullptr || !g_topPanelValues->goldRushSection) return;
    g_topPanelValues->goldRushSection->SetActive(on);
}

void TopPanelValues::SetEarnedGold(std::int32_t gold) {
    if (g_topPanelValues == nullptr || !g_topPanelValues->earnedGold) return;
    g_topPanelValues->earnedGold->SetText(MiscTools::GetCultureSpecificFormatOfNumber(gold));
}

void TopPanelValues::SetEarnedSilver(std::int32_t silver) {
    if (g_topPanelValues == nullptr || !g_topPanelValues->earnedSilver) return;
    g_topPanelValues->earnedSilver->SetText(MiscTools::GetCultureSpecificFormatOfNumber(silver));
}

// Gives an empty string without a panel or label, so a caller can't tell that case from an empty
// nickname.
std::string TopPanelValues::NickName() {
    return g_topPanelValues != nullptr && g_topPanelValues->nickName ? g_topPanelValues->nickName->text() : std::string();
}

void TopPanelValues::SetNickName(const std::string& name) {
    if (g_topPanelValues != nullptr && g_topPanelValues->nickName) g_topPanelValues->nickName->SetText(name);
}

std::string TopPanelValues::Timer() {
    return g_topPanelValues != nullptr && g_topPanelValues->timer ? g_topPanelValues->timer->text() : std::string();
}

// The two labels are tested separately, so either clock is still written when the other is unset.
void TopPanelValues::SetTimer(const std::string& text) {
    if (g_topPanelValues == nullptr) return;
    if (g_topPanelValues->timer) g_topPanelValues->timer->SetText(text);
    if (g_topPanelValues->goldRushTimer) g_topPanelValues->goldRushTimer->SetText(text);
}

engine::GameObject* TopPanelValues::ProlongButton() const {
    if (btnProlongGame) return btnProlongGame.Get();
    return sprProlongGame ? sprProlongGame->gameObject() : nullptr;
}

// Buys first, then reports to the battle server and to analytics. Without a battle nothing is
// bought or logged; without a server object only the server report is left out.
void TopPanelValues::OnProlongGameClick() {
    BattleController* battle = BattleController::Instance();
    if (battle == nullptr) return;
    // The price the player was offered, not the raised price of the next prolongation.
    const ProfileInfo::Price price = ProfileInfo::Price::Gold(battle->CurrentProlongPrice());
    battle->ProlongGameForMoney();
    if (auto* report = Http::BattleServer::Instance()) report->BuyGameProlongation(price.value);
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(AnalyticsEnums::Category::GameProlongationBuying)
                                   .SetAction(AnalyticsEnums::Subject::MapName, GameManager::CurrentMap())
                                   .SetLabel(AnalyticsEnums::Subject::VehicleID, ProfileInfo::InstalledVehicle())
                                   .SetValue(ProfileInfo::Level()));
    AnalyticsWrapper::LogBuying(AnalyticsBuyingParameters()
                                    .SetId(0)
                                    .SetType(AnalyticsEnums::Category::GameProlongationBuying)
                                    .SetAmount(1)
                                    .SetCurrencyAndPrice(price));
}

// Toggles before the first wait, so the clock disappears as soon as the offer is raised. After a
// wait the flag is tested before the next toggle, so a clock re-enabled by the takedown is not
// hidden again.
engine::Routine TopPanelValues::BlinkClock() {
    bool visible = true;
    while (criticalTime) {
        visible = !visible;
        if (timer) timer->SetEnabled(visible);
        co_yield engine::WaitSeconds{kClockBlinkSeconds};
    }
}

engine::Routine TopPanelValues::PulseButton() {
    engine::GameObject* button = ProlongButton();
    if (button != nullptr) button->SetActive(true);
    if (sprProlongGame) sprProlongGame->gameObject()->SetActive(true);
    if (timer) timer->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Despite its name this is a running phase that keeps growing; the alpha actually drawn is
    // computed from it in the loop.
    float alpha = prolongGameAnimation_minAlpha;
    while (criticalTime) {
        // The phase grows by 1 in prolongButtonBlinkTime seconds, whatever the frame rate. That
        // time must not be zero, as it is the divisor.
        alpha += engine::Time::deltaTime() / prolongButtonBlinkTime;
        // PingPong swings between 0 and prolongGameAnimation_maxAlpha, and the minimum is added on
        // top. With the defaults 0.3 and 0.7 the sprite moves between 0.3 and 1.0: phase 0.7 draws
        // 1.0, and phase 1.0 folds back to 0.4 and draws 0.7. A full swing takes 1.4 blink times.
        const float shown = prolongGameAnimation_minAlpha + engine::Mathf::PingPong(alpha, prolongGameAnimation_maxAlpha);
        if (sprProlongGame) TopPanelValuesSetAlpha(*sprProlongGame, shown);
        co_yield engine::NextFrame{};
    }
    // Looked up afresh, since the object found before the loop may have gone during the frames in
    // between.
    if (engine::GameObject* hidden = ProlongButton()) hidden->SetActive(false);
}

// Rewrites the clock only when the remaining value changes, not each frame. In the tutorial it
// does nothing, as Awake has hidden the clock.
void TopPanelValues::Update() {
    if (ProfileInfo::IsBattleTutorial()) return;
    const std::int32_t remaining = BattleController::TimeRemaining();
    if (remaining == prevTimeRemaining) return;
    // A negative value leaves minutes and seconds as they were, so the clock keeps its last
    // reading. Otherwise 125 splits into 2 and 5 and is shown as "02:05".
    if (remaining >= 0) {
        minutes = remaining / 60;
        seconds = remaining - minutes * 60;
    }
    SetTimer(fmt::format("{0:02}:{1:02}", minutes, seconds));
    prevTimeRemaining = remaining;
}

// Both branches set absolute positions, so repeated calls never make the nickname drift. With
// nickPosFrozen the flag is still switched, but the name stays where it is.
void TopPanelValues::ApplyFlagOptions() {
    const bool hidden = ProfileInfo::isHideMyFlag || ProfileInfo::AvatarOption() == 3;  // showOnlyAvatars
    if (hidden) {
        if (!nickPosFrozen && nickName && countryFlag) {
            // The sprite's bounds are local, so their minimum corner is turned into a world point
            // before its x can be given to the nickname. The name keeps its own y and z and takes
            // over the place where the flag began.
            const engine::Vector3 left =
                countryFlag->transform()->TransformPoint(countryFlag->GetBounds().min());
            engine::Vector3 position = nickName->transform()->position();
            position.x = left.x;
            nickName->transform()->SetPosition(position);
        }
        if (countryFlag) countryFlag->gameObject()->SetActive(false);
        return;
    }
    if (!nickPosFrozen && nickName) nickName->transform()->SetLocalPosition(defNickLocPosition);
    if (countryFlag) {
        countryFlag->gameObject()->SetActive(true);
        countryFlag->SetSprite(ProfileInfo::FlagSprite());
    }
}

void TopPanelValues::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    ApplyFlagOptions();
    SetGoldRushAward(GoldRushState::TotalStake());
    // Leading is not enough: the section appears only if the local player leads and the award is
    // permitted.
    SwitchGoldRush(GoldRushState::Leader() == BattleState::MyPlayerId() && GoldRushState::AwardPermission());
}

void TopPanelValues::OnExperienceAcquired(EventId /*id*/, EventInfo* info) {
    // The cast gives null for a missing payload as well as for one of another type, so both are
    // ignored.
    const auto* acquired = dynamic_cast<const EventInfo_I*>(info);
    if (acquired == nullptr) return;
    // The event carries an increment, so the panel keeps the sum: 50 and then 30 shows 80. It is
    // added even when the label is unset.
    earnedExperienceInt += acquired->int1;
    if (earnedExperience) earnedExperience->SetText(MiscTools::GetCultureSpecificFormatOfNumber(earnedExperienceInt));
}

void TopPanelValues::OnProfileMoneyChange(EventId /*id*/, EventInfo* info) {
    const auto* balances = dynamic_cast<const EventInfo_II*>(info);
    if (balances == nullptr) return;
    // Unlike experience, these are whole balances that replace the text: int1 is gold and int2 is
    // silver.
    SetEarnedGold(balances->int1);
    SetEarnedSilver(balances->int2);
}

void TopPanelValues::OnFlagSettingsChanged(EventId /*id*/, EventInfo* /*info*/) { ApplyFlagOptions(); }

void TopPanelValues::Awake() {
    if (nickName) nickName->SetMaxChars(kNickNameMaxChars);
    if (engine::GameObject* button = ProlongButton()) button->SetActive(false);
    g_topPanelValues = this;
    // The remembered time is static and outlives a panel, so it is reset here; otherwise a new
    // panel whose first value equalled the old one would skip its first clock update.
    prevTimeRemaining = -1;
    // The colour and the nickname position must be saved before any offer or flag change alters
    // them, because they are what the takedown and ApplyFlagOptions restore.
    if (timer) normTimerColor = timer->color();
    if (nickName) defNickLocPosition = nickName->transform()->localPosition();
    if (timer && ProfileInfo::IsBattleTutorial()) timer->gameObject()->SetActive(false);
    // The item is kept in a field so that OnDestroy can take the click handler off the same
    // object.
    if (btnProlongGame) boundProlongButton = btnProlongGame->GetComponent<ui::UIItem>();
    if (boundProlongButton) boundProlongButton->OnClick += {this, &TopPanelValues::OnProlongGameClick};
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &TopPanelValues::OnMainTankAppeared}, 4);
    Dispatcher::Subscribe(EventId::ExperienceAcquired, {this, &TopPanelValues::OnExperienceAcquired}, 3);
    Dispatcher::Subscribe(EventId::ProfileMoneyChange, {this, &TopPanelValues::OnProfileMoneyChange}, 3);
    Dispatcher::Subscribe(EventId::FlagSettingsChanged, {this, &TopPanelValues::OnFlagSettingsChanged}, 3);
}

void TopPanelValues::OnDestroy() {
    // Cleared only if it still points here, so a panel destroyed late does not unregister its
    // successor.
    if (g_topPanelValues == this) g_topPanelValues = nullptr;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &TopPanelValues::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::ExperienceAcquired, {this, &TopPanelValues::OnExperienceAcquired});
    Dispatcher::Unsubscribe(EventId::ProfileMoneyChange, {this, &TopPanelValues::OnProfileMoneyChange});
    Dispatcher::Unsubscribe(EventId::FlagSettingsChanged, {this, &TopPanelValues::OnFlagSettingsChanged});
    if (boundProlongButton) boundProlongButton->OnClick -= {this, &TopPanelValues::OnProlongGameClick};
    // Both routines test this flag, so clearing it ends their loops at the next check.
    criticalTime = false;
}
