// The leaderboard box's frame: visibility, open state, vertical fit, hide requests, the weekly
// tournament countdown and the weekly awards info.
#include <array>
#include <cmath>
#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/text_mesh.h"
#include "src/core/clock.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/hangar_bottom_bar_link.h"
#include "src/gui/containers/panel_switch.h"
#include "src/gui/containers/screen_bottom.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activation_script.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_controller.h"
#include "src/progression/weekly_awards_info.h"
#include "src/startup/hangar_entry.h"
#include "src/startup/localizer.h"

// Three conditions must hold together: scores have arrived, no message box is up and nobody holds
// a hide request. The result is worked out afresh from all three, so whoever changes one of them
// just calls this again.
void ScoresController::UpdateVisibility() {
    gameObject()->SetActive(m_isScoresReceived && !MessageBox::IsShown() && m_panelHiders.empty());
}

// Hide requests are kept as a set of senders, not as a counter. If two senders hide the box and
// one of them then asks to show it, one entry remains and the box stays hidden until that sender
// releases it too.
void ScoresController::OnChangeElementStateRequest(EventId, EventInfo* info) {
    const auto* request = dynamic_cast<const ChangeElementStateRequestInfo*>(info);
    if (request == nullptr || !request->ForMe(typeid(ScoresController))) return;
    // A repeated request from the same sender changes nothing in the set, so the visibility is not
    // recomputed for it.
    const bool changed = request->state ? m_panelHiders.erase(request->sender) > 0 : m_panelHiders.insert(request->sender).second;
    if (changed) UpdateVisibility();
}

void ScoresController::OnMessageBoxChangeVisibility(EventId, EventInfo*) { UpdateVisibility(); }

void ScoresController::Start() {
    VerticalAlign();
    if (leftSwitcher) leftSwitcher->OnPanelChanged = [this](int, const std::string&) { PanelChanged(); };
    if (topSwitcher) topSwitcher->OnPanelChanged = [this](int, const std::string&) { PanelChanged(); };
    // Run once by hand, so the first panels are handled without waiting for a switch.
    PanelChanged();
    const engine::Prefs* prefs = engine::Prefs::Instance();
    // Read before SetActive, which writes this very key: read later, the player's own choice could
    // not be told from the default.
    const bool stored = prefs != nullptr && prefs->HasKey(REGKEY_SCORES_BOX_STATE);
    // The limit is inclusive: with hideScoresTillLevel at 3, a level 3 player without a stored
    // state starts with the box closed on first entry, a level 4 player with it open.
    if (UpwardLink<HangarEntry>::Get().FirstEnter() && ProfileInfo::Level() <= GameData::hideScoresTillLevel && !stored) {
        SetActive(false);
    } else {
        // `stored` is true only when `prefs` is not null, so the short circuit also guards the
        // pointer.
        SetActive(!stored || prefs->GetInt(REGKEY_SCORES_BOX_STATE) != 0);
    }
}

// Opens or folds the box by switching mainLayout, while UpdateVisibility switches the controller's
// own object. Each call also stores the state, including the one Start makes.
void ScoresController::SetActive(bool open) {
    if (mainLayout) mainLayout->gameObject()->SetActive(open);
    // Sent after the layout has switched, so listeners find the new state.
    Dispatcher::SendLocalEvent(EventId::TouchableAreaChanged);
    // A template has either one arrow that is turned by 180 degrees or two objects that are
    // swapped; the single arrow wins when it is set.
    if (btnToggleArrow) {
        btnToggleArrow->SetLocalEulerAngles({0.0f, 0.0f, open ? 180.0f : 0.0f});
    } else {
        if (arrow_ActiveWhenOpened) arrow_ActiveWhenOpened->SetActive(open);
        if (arrow_ActiveWhenClosed) arrow_ActiveWhenClosed->SetActive(!open);
    }
    if (btnToggleActivationScript) btnToggleActivationScript->SetActivated(open);
    if (engine::Prefs* prefs = engine::Prefs::Instance()) prefs->SetInt(REGKEY_SCORES_BOX_STATE, open ? 1 : 0);
}

void ScoresController::BindButtons(bool bind) {
    if (GUIController::Instance() == nullptr) return;
    // One table serves both directions, so each handler is removed under the same name and method
    // it was added with.
    const std::pair<const char*, GUIController::ClickHandler> buttons[] = {
        {kToggleButtonName, {this, &ScoresController::OnToggleClick}},
        {kWeeklyAwardsInfoButtonName, {this, &ScoresController::OnWeeklyAwardsInfoClick}},
    };
    for (const auto& [name, handler] : buttons) {
        if (bind) {
            GUIController::ListenButtonClick(name, handler);
        } else {
            GUIController::RemoveButtonClickListener(name, handler);
        }
    }
}

void ScoresController::OnToggleClick(const std::string&) { OnToggle(); }
void ScoresController::OnWeeklyAwardsInfoClick(const std::string&) { ShowWeeklyAwardsInfoPage(); }

// activeInHierarchy also counts the parents, so a layout under an inactive parent is taken as
// closed, as is a missing layout; the toggle then asks for open.
void ScoresController::OnToggle() { SetActive(!(mainLayout && mainLayout->gameObject()->activeInHierarchy())); }

void ScoresController::VerticalAlign() {
    const HangarBottomBarLink& hangar = UpwardLink<HangarBottomBarLink>::Get();
    const ui::UICamera* camera = hangar.SpriteGuiCamera();
    if (!mainLayout || camera == nullptr) return;
    float height = overrideBottomPanelHeight;
    // Zero means no override: the drawn height of the main menu's bottom panel is measured
    // instead, or 0 when nothing is drawn. With the screen edge at -384 and a panel 60 high, the
    // layout's bottom goes to -324.
    if (height == 0.0f) {
        const auto panel = DrawnBounds(hangar.MainMenuBottomPanelRenderer());
        height = panel ? panel->size().y : 0.0f;
    }
    StretchLayoutBottomTo(*mainLayout, ScreenBottomEdge(*camera) + height);
}

void ScoresController::LateUpdate() {
    const ui::UICamera* camera = UpwardLink<HangarBottomBarLink>::Get().SpriteGuiCamera();
    if (camera == nullptr) return;
    // Whole units only, so tiny camera changes cause no new layout: -384.2 and -384.9 both give
    // -384, and only -385 realigns.
    const int bottom = static_cast<int>(std::trunc(ScreenBottomEdge(*camera)));
    if (bottom == m_lastCamHeight) return;
    m_lastCamHeight = bottom;
    VerticalAlign();
}

void ScoresController::AfterHangarInitHandler(EventId, EventInfo*) {
    // The event may come more than once; the flag keeps the tick from being subscribed twice.
    if (m_ticking) return;
    m_ticking = true;
    Dispatcher::Subscribe(EventId::TimerTick, Dispatcher::EventSubscribeHandler(this, &ScoresController::OnTimerTick),
                          Dispatcher::NORMAL_PRIORITY);
}

void ScoresController::OnTimerTick(EventId, EventInfo*) { ScoresWeeklyBonus(); }
void ScoresController::OnLanguageChange(EventId, EventInfo*) { ScoresWeeklyBonus(); }

// Rewrites the countdown in the box and, while it is the active page, on the awards page. It runs
// on every timer tick, on a language change and when the awards page is asked for.
void ScoresController::ScoresWeeklyBonus() {
    // The cast drops the fraction: an end at 1000 and a time of 990.4 leave 9 seconds, and 0.6
    // seconds left already counts as ended.
    auto left = static_cast<std::int64_t>(static_cast<double>(GameData::weeklyTournamentEndTime) - GameData::CorrectedCurrentTimeStamp());
    if (left <= 0) {
        left = 0;
        // Repeated at each update while the time is up, until an answer brings a later end.
        RequestTournamentInfo();
    }
    const std::string text = Clock::GetTimerString(left, false);
    const std::string* active = GUIPager::ActivePageName();
    WeeklyAwardsInfo* info = WeeklyAwardsInfo::Instance();
    if (active != nullptr && *active == WeeklyAwardsInfo::kPageName && info != nullptr && info->lblTimer) {
        info->lblTimer->SetText(text);
    }
    if (!timer || text.empty()) return;
    if (Leagues::Enabled()) {
        // The text key is built from the league's enumerator name, so renaming an enumerator also
        // changes the key looked up here and in the league header row.
        timer->SetText(Localizer::GetText("lbl" + EnumNames::Name(Leagues::CurrentPlayerOrClanLeague()) + "League") + ": " + text);
    } else {
        const std::array parameters{text};
        timer->SetText(Localizer::GetText("lblWeeklyAwardTimer", parameters));
    }
}

void ScoresController::RequestTournamentInfo() {
    // One at a time: a slow server would otherwise collect one request a second.
    if (m_tournamentInfoInFlight) return;
    m_tournamentInfoInFlight = UpwardLink<ProfileServer>::Get().Post(
        "/tournament/info", {}, [self = engine::Ref<ScoresController>(this)](const ProfileServer::Answer& answer, bool success) {
            // The answer may come after the controller is gone. The flag is then skipped, but the
            // end time is still stored, because it lives in GameData.
            if (self) self->m_tournamentInfoInFlight = false;
            // A failed request leaves the old end time alone; the next update with no time left
            // asks again.
            if (!success) {
                engine::Debug::LogError("Failed to get weeklyTournamentEndTime");
                return;
            }
            const Json* data = answer.data;
            const bool hasEnd = data != nullptr && data->is_object() && data->contains("endTime") &&
                                (*data)["endTime"].is_number_integer();
            // An answer without an integer endTime stores 0, which counts as ended and leads to
            // another request.
            GameData::weeklyTournamentEndTime = hasEnd ? (*data)["endTime"].get<std::int64_t>() : 0;
        });
}

void ScoresController::ShowWeeklyAwardsInfoPage() {
    ShowWeeklyAwardsInfoPage(Leagues::Enabled() ? std::optional<League>(Leagues::CurrentPlayerOrClanLeague()) : std::nullopt);
}

// Works only while the left switcher stands on "week"; on other panels a click on the button or on
// a league header does nothing.
void ScoresController::ShowWeeklyAwardsInfoPage(std::optional<League> league) {
    if (!leftSwitcher || !topSwitcher) return;
    const PanelSwitch::PanelOpts* span = leftSwitcher->CurrentPanel();
    if (span == nullptr || span->key != "week") return;
    std::optional<std::int32_t> place = MyPlace();
    // The player's place belongs to the player's own league, so it is dropped when another league,
    // or none, is asked for. Without leagues it is kept.
    if (Leagues::Enabled() && (!league || *league != Leagues::CurrentPlayerOrClanLeague())) place.reset();
    const PanelSwitch::PanelOpts* area = topSwitcher->CurrentPanel();
    if (WeeklyAwardsInfo* info = WeeklyAwardsInfo::Instance()) {
        info->ShowWeeklyAwardsInfoPage(place, area != nullptr ? area->key : std::string(),
                                       area != nullptr ? area->secondLabel : std::string(), league);
    }
    // Refreshes the countdown at once instead of waiting for the next tick.
    ScoresWeeklyBonus();
}
