/*
 * Runs the battle's score table by state: the requested state picks one of four parts around the
 * shared player rows. Requests enter through the static Show, which wraps them in a stored
 * function and runs it at once unless an exit is pending; SetUp then rebuilds and fills the rows
 * and turns on the matching part. Purchases are charged to the profile, reported to the battle
 * server and logged. Leaving in mid-battle goes through a countdown that QuitCancel can break off.
 * Opening and hiding are announced with a local event.
 */
#include "src/hud/table/stat_table.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/score_counter.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/counter.h"
#include "src/hud/table/stat_table_row.h"
#include "src/hud/table/table_services.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/hud/table/top_panel_values.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/startup/localizer.h"

KR_COMPONENT(StatTable, KR_FIELD(ownRowTemplate), KR_FIELD(otherRowTemplate), KR_FIELD(friendRowTemplate),
             KR_FIELD(friendEmptyRow), KR_FIELD(enemyEmptyRow), KR_FIELD(rowSpacing), KR_FIELD(afterDeathPart),
             KR_FIELD(quitPart), KR_FIELD(waitingExitPart), KR_FIELD(battleEndPart), KR_FIELD(counter),
             KR_FIELD(exitCounter), KR_FIELD(objectsActivatedIfNewbieSandBox), KR_FIELD(objectsActivatedIfVip),
             KR_FIELD(objectsDisactivatedIfVip), KR_FIELD(objectsActivatedIfDeathmatch),
             KR_FIELD(objectsActivatedIfTeamMode), KR_FIELD(btnHasten), KR_FIELD(btnBuyBonusAttack),
             KR_FIELD(btnBuyBonusReload), KR_FIELD(lblAttackBonusPrice), KR_FIELD(lblReloadBonusPrice),
             KR_FIELD(lblHeader), KR_FIELD(lblMyTeamScore), KR_FIELD(lblEnemyTeamScore), KR_FIELD(tableBody),
             KR_FIELD(tableBody2), KR_FIELD(btnBackToGame), KR_FIELD(btnExitToHangar), KR_FIELD(btnQuitCancel),
             KR_FIELD(btnEnd), KR_FIELD(btnShare));

namespace {

// Set in Awake and cleared in OnDestroy. The static entry points do nothing, or report an empty
// state, while it is null.
StatTable* g_statTable = nullptr;

constexpr std::string_view kBonusButtonPrefix = "btnBuyBonus";

// Accepts null, so a layout may leave a part out.
void StatTableShow(engine::GameObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

void SendVisibility(bool shown) {
    EventInfo_B visible(shown);
    Dispatcher::Send(EventId::OnStatTableChangeVisibility, &visible, Dispatcher::EventTargetType::Local);
}

// The level limit is inclusive: with a sandbox level of 3, a player of level 3 respawns free and
// one of level 4 doesn't.
bool FreeSandboxRespawn() { return GameData::isFreeSandboxRespawn && GameData::playerSandboxLevel >= ProfileInfo::Level(); }

std::string CurrentMap() { return std::to_string(GameManager::CurrentMap()); }

// The look and the click are separate components on the same object; this finds the one that
// raises the click events. Null without a button or without that component.
ui::UIItem* ClickableOf(ActivatedUpDownButton* button) {
    return button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
}

engine::Routine PostScreenshot() {
    co_yield engine::EndOfFrame{};
    auto picture = std::make_shared<engine::Texture2D>();
    picture->width = engine::Screen::width();
    picture->height = engine::Screen::height();
    UpwardLink<TableSocialPost>::Get().Post(Localizer::GetText("textBattleRatingPost"), picture);
}

}  // namespace

StatTable* StatTable::Instance() { return g_statTable; }

void StatTable::Show(const Rows& rows, std::int32_t /*ownId*/, TableState requested) {
    StatTable* table = g_statTable;
    if (table == nullptr) return;
    // Results are final: a death reported late doesn't replace them. Hide leaves the state as it
    // is, so this holds after the end table has been hidden too.
    if (table->state == TableState::BattleEnd && requested == TableState::AfterDeath) return;
    // The function may run long after this call, from QuitCancel. It therefore keeps its own copy
    // of the rows and tests its table reference for null again when it runs.
    scheduledShow = [table = engine::Ref<StatTable>(table), rows, requested] {
        if (table == nullptr) return;
        table->gameObject()->SetActive(true);
        table->onScreen = true;
        table->rows = rows;
        table->SetUp(requested);
        SendVisibility(true);
    };
    // With no exit pending the request is shown at once. During the exit countdown an AfterDeath
    // request stays stored for QuitCancel to run, and any other request empties the store, so
    // nothing replaces the countdown part on screen.
    if (!table->waitingForExit) {
        scheduledShow();
    } else if (requested != TableState::AfterDeath) {
        scheduledShow = nullptr;
    }
}

void StatTable::Hide() {
    if (g_statTable == nullptr) return;
    // The flag changes before the event goes out, so a listener that asks OnScreen gets the new
    // answer. The event is sent even when the table was already hidden.
    g_statTable->onScreen = false;
    g_statTable->gameObject()->SetActive(false);
    SendVisibility(false);
}

void StatTable::Refresh(const Rows& rows) {
    StatTable* table = g_statTable;
    // The end table holds the battle's results; the room may go on changing until it is left.
    if (table == nullptr || !table->onScreen || table->state == TableState::BattleEnd) return;
    table->rows = rows;
    // Without a battle controller the rows are filled as for a deathmatch.
    if (BattleController* battle = BattleController::Instance(); battle != nullptr && battle->IsTeamMode()) {
        table->FillRowsTeam();
    } else {
        table->FillRowsDM();
    }
}

bool StatTable::OnScreen() { return g_statTable != nullptr && g_statTable->onScreen; }

StatTable::TableState StatTable::State() { return g_statTable != nullptr ? g_statTable->state : TableState::None; }

// The rows must exist before they are filled, so they are built first. The state is stored before
// the filling, which can then rely on it.
void StatTable::SetUp(TableState shownState) {
    BuildRows();
    state = shownState;
    // The scores are blanked first and written again in team mode only, so a deathmatch shows no
    // team score left from an earlier showing.
    if (lblMyTeamScore) lblMyTeamScore->SetText("");
    if (lblEnemyTeamScore) lblEnemyTeamScore->SetText("");
    if (BattleController* battle = BattleController::Instance(); battle != nullptr && battle->IsTeamMode()) {
        FillRowsTeam();
        WriteTeamScores();
    } else {
        FillRowsDM();
    }
    // All parts go off before one goes on, so moving from one state to another, such as AfterDeath
    // to ExitWaiting, can't leave two showing. None leaves them all off.
    for (engine::GameObject* part : {afterDeathPart.Get(), quitPart.Get(), waitingExitPart.Get(), battleEndPart.Get()}) {
        StatTableShow(part, false);
    }
    switch (state) {
        case TableState::AfterDeath:
            StatTableShow(afterDeathPart.Get(), true);
            if (btnHasten) {
                // VIP players and low levels in the free sandbox pay nothing, so the balance
                // matters just for the rest. OnHasten applies the same conditions to the click.
                btnHasten->SetActivated(ProfileInfo::IsPlayerVIP() || FreeSandboxRespawn() ||
                                        ProfileInfo::CanBuy(ProfileInfo::Price::Gold(GameData::hastenPrice)));
            }
            if (counter) counter->StartTimer(GameData::respawnTime, !(exitCounter && exitCounter->IsActive()));
            for (BonusBuyingInfo* entry : {&buyAttack, &buyReload}) {
                // Unblocking comes first because a blocked entry refuses a new price. The price is
                // the current one, including any rise from earlier purchases.
                entry->SetBlocked(false);
                entry->SetPrice(currentBonusPrice);
            }
            break;
        case TableState::Quit: StatTableShow(quitPart.Get(), true); break;
        case TableState::BattleEnd:
            StatTableShow(battleEndPart.Get(), true);
            // A single row leaves the flag as it was; Awake is where it returns to false.
            if (rows.size() > 1) StatTablePlace::IsEnoughPlayers = true;
            break;
        case TableState::ExitWaiting:
            StatTableShow(waitingExitPart.Get(), true);
            // From here on Show holds back other requests, until QuitCancel clears the flag.
            waitingForExit = true;
            if (exitCounter) {
                // Bound for this countdown rather than in Bind, since its end makes the player
                // leave the battle. QuitCancel and OnDestroy take it off again.
                exitCounter->OnStop += {this, &StatTable::OnExitCounterStop};
                // The shorter time wins, so the wait can't run past the battle's end: with 6 left
                // and a respawn time of 10 the countdown starts at 6, with 40 left it starts at
                // 10.
                exitCounter->StartTimer(std::min(BattleController::TimeRemaining(), GameData::respawnTime), true);
            }
            break;
        case TableState::None: break;
    }
}

void StatTable::WriteTeamScores() {
    if (lblMyTeamScore) lblMyTeamScore->SetText(std::to_string(ScoreCounter::FriendTeamScore));
    if (lblEnemyTeamScore) lblEnemyTeamScore->SetText(std::to_string(ScoreCounter::EnemyTeamScore));
}

// Passes the end of the respawn counter on to the table's own listeners, who needn't know the
// counter.
void StatTable::StopRespawnCounter() { OnStopRespawnCounter.Invoke(); }

void StatTable::OnHasten() {
    const ProfileInfo::Price price = ProfileInfo::Price::Gold(GameData::hastenPrice);
    if (!ProfileInfo::IsPlayerVIP() && !FreeSandboxRespawn()) {
        // The balance is tested again at the click, as it may have changed since the button was
        // drawn. A refusal returns before the counter is touched, so the normal wait goes on.
        if (!ProfileInfo::CanBuy(price)) return;
        ProfileInfo::WriteoffBalance(price);
        AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                       .SetCategory(AnalyticsEnums::Category::RespawnHastenBuying)
                                       .SetAction(AnalyticsEnums::Subject::MapName, CurrentMap())
                                       .SetLabel(AnalyticsEnums::Subject::VehicleID, ProfileInfo::InstalledVehicle())
                                       .SetValue(ProfileInfo::Level()));
        AnalyticsWrapper::LogBuying(AnalyticsBuyingParameters()
                                        .SetId(0)
                                        .SetType(AnalyticsEnums::Category::RespawnHastenBuying)
                                        .SetAmount(1)
                                        .SetCurrencyAndPrice(price));
    }
    if (counter) counter->MoveToEnd();
    // Also a free hasten, so the server counts it.
    if (Http::BattleServer* report = Http::BattleServer::Instance()) report->BuyHastenRespawn();
}

// The bonus is told from the object's name: "btnBuyBonusAttack" without the prefix gives "Attack".
// Renaming the button objects therefore breaks the purchase, with an error in the log and no gold
// taken.
void StatTable::OnBuyBonusClick(ui::UIItem* button) {
    if (isLoading || button == nullptr) return;
    const std::string& name = button->gameObject()->name();
    if (!name.starts_with(kBonusButtonPrefix)) {
        engine::Debug::LogError("Incorrect button name for buying bonus");
        return;
    }
    const std::string kind = name.substr(kBonusButtonPrefix.size());
    BonusBuyingInfo* entry = nullptr;
    BonusType type = BonusType::None;
    if (kind == "Attack") {
        entry = &buyAttack;
        type = BonusType::Attack;
    } else if (kind == "Reload") {
        entry = &buyReload;
        type = BonusType::Reload;
    } else {
        engine::Debug::LogError(fmt::format("Unknown bonus type from button name ({0} = {1})", name, kind));
        return;
    }
    // Fixed before the price rises below, so the server report and the analytics carry the sum
    // paid and not the next price.
    const ProfileInfo::Price price = ProfileInfo::Price::Gold(entry->Price());
    if (!ProfileInfo::CanBuy(price)) return;
    ProfileInfo::WriteoffBalance(price);
    bonusBought = true;
    // Must come before the increase, so that the price remembered is the one at the time of
    // purchase.
    BattleController::RememberBonus(type, currentBonusPrice);
    // Blocking before the new prices are set makes the bought bonus keep its label while the other
    // one moves up: after buying Attack at 10, Attack still reads 10 and Reload shows the raised
    // price.
    entry->SetBlocked(true);
    // The cast drops the fraction: with a ratio of 1.5, a price of 5 would become 7. The raised
    // price lasts for this table's lifetime, since Awake sets it back to the start price.
    currentBonusPrice = static_cast<std::int32_t>(GameManager::BONUS_PRICE_INCREASE_RATIO * currentBonusPrice);
    buyAttack.SetPrice(currentBonusPrice);
    buyReload.SetPrice(currentBonusPrice);
    if (Http::BattleServer* report = Http::BattleServer::Instance()) report->BuyRespawnBonus(type, price.value);
    AnalyticsEventParameters event;
    event.SetCategory(AnalyticsEnums::Category::RespawnBonusBuying)
        .SetAction(AnalyticsEnums::Subject::MapName, CurrentMap())
        .SetValue(ProfileInfo::Level())
        .SetLabel(AnalyticsEnums::Subject::BonusType, type);
    AnalyticsWrapper::LogEvent(event);
    // The purchase is logged a second time with the vehicle as label, so it can be counted by
    // bonus and by vehicle.
    AnalyticsWrapper::LogEvent(event.SetLabel(AnalyticsEnums::Subject::VehicleID, ProfileInfo::InstalledVehicle()));
    AnalyticsWrapper::LogBuying(AnalyticsBuyingParameters()
                                    .SetId(0)
                                    .SetType(AnalyticsEnums::Category::RespawnBonusBuying)
                                    .SetAmount(1)
                                    .SetCurrencyAndPrice(price));
}

void StatTable::SetLoading(bool loading) {
    // This flag is what stops a purchase in OnBuyBonusClick; the two entries only use theirs for
    // the look of the buttons.
    isLoading = loading;
    buyAttack.SetLoading(loading);
    buyReload.SetLoading(loading);
    if (btnHasten) btnHasten->SetActivated(!loading);
}

void StatTable::OnBackToGameClick() { Hide(); }

// Doesn't leave at once: it opens the countdown part, and OnExitCounterStop does the leaving when
// the counter stops. A critical time display still on screen is taken down as well.
void StatTable::OnExitToHangarClick() {
    Show(BattleState::GameStat, BattleState::MyPlayerId(), TableState::ExitWaiting);
    if (TopPanelValues::CriticalTime()) TopPanelValues::ShowCriticalTime(false, 0);
}

void StatTable::QuitCancel() {
    if (exitCounter) {
        // The handler comes off before the timer is stopped; if stopping raised OnStop with it
        // still bound, cancelling would itself send the player to the hangar.
        exitCounter->OnStop -= {this, &StatTable::OnExitCounterStop};
        exitCounter->StopTimer();
    }
    waitingForExit = false;
    Hide();
    const VehicleController* mine = BattleState::MyVehicle();
    // A player whose vehicle is available simply returns to the battle. Otherwise the stored
    // request runs, for instance an AfterDeath that arrived during the countdown.
    if ((mine == nullptr || !mine->IsAvailable()) && scheduledShow) scheduledShow();
}

// The event and the server report go out before the exit to the hangar is started, while the
// battle is still in place for their receivers.
void StatTable::OnExitCounterStop() {
    EventInfo_SimpleEvent fled;
    Dispatcher::Send(EventId::PlayerFled, &fled, Dispatcher::EventTargetType::Local);
    if (Http::BattleServer* report = Http::BattleServer::Instance()) report->EndBattle("NormalDisconnectForUserRequest", {});
    BattleController::ExitToHangar(true);
}

// Unlike the countdown exit, this sends neither PlayerFled nor an end report, because the battle
// was played to its end.
void StatTable::OnEndClick() {
    gameObject()->SetActive(false);
    BattleController::ExitToHangar(true);
}

void StatTable::OnShareButtonPress() {
    engine::Debug::LogWarning("Share button pressed");
    StartRoutine(PostScreenshot());
}

void StatTable::OnNetJoinedRoom(EventId /*id*/, EventInfo* /*info*/) { BuildRows(); }

void StatTable::OnMyTankRespawned(EventId /*id*/, EventInfo* /*info*/) {
    // Without a purchase neither the price nor the blocks have changed. After one, both bonuses go
    // back on sale at the raised price.
    if (!bonusBought) return;
    for (BonusBuyingInfo* entry : {&buyAttack, &buyReload}) {
        entry->SetBlocked(false);
        entry->SetPrice(currentBonusPrice);
    }
    bonusBought = false;
}

// Serves both a reconnect about to start and a lost connection.
void StatTable::OnDisconnect(EventId /*id*/, EventInfo* /*info*/) { Hide(); }

void StatTable::OnTeamScoreChanged(EventId /*id*/, EventInfo* /*info*/) { WriteTeamScores(); }

void StatTable::Update() {
    // The key works for VIP players only, whom OnHasten doesn't charge, so pressing it can't spend
    // gold. The state alone isn't enough as a test, because it outlives hiding.
    if (state == TableState::AfterDeath && onScreen && ProfileInfo::IsPlayerVIP() && btnHasten &&
        btnHasten->Activated() && Kroval::Input::GetButtonDown("Hasten Respawn")) {
        OnHasten();
    }
}

// One body serves both directions, so whatever is bound in Awake is unbound in OnDestroy. A new
// handler belongs here and not in either caller.
void StatTable::Bind(bool bind) {
    const auto bindClick = [bind, this](ui::UIItem* item, void (StatTable::*handler)()) {
        if (item == nullptr) return;
        if (bind) item->OnClick += {this, handler};
        else item->OnClick -= {this, handler};
    };
    bindClick(ClickableOf(btnHasten.Get()), &StatTable::OnHasten);
    bindClick(btnBackToGame.Get(), &StatTable::OnBackToGameClick);
    bindClick(btnExitToHangar.Get(), &StatTable::OnExitToHangarClick);
    bindClick(btnQuitCancel.Get(), &StatTable::QuitCancel);
    bindClick(btnEnd.Get(), &StatTable::OnEndClick);
    bindClick(btnShare.Get(), &StatTable::OnShareButtonPress);
    // Both bonus buttons share one handler, so they use the event that passes the clicked item
    // along.
    for (ActivatedUpDownButton* bonus : {btnBuyBonusAttack.Get(), btnBuyBonusReload.Get()}) {
        ui::UIItem* item = ClickableOf(bonus);
        if (item == nullptr) continue;
        if (bind) item->OnClickUIItem += {this, &StatTable::OnBuyBonusClick};
        else item->OnClickUIItem -= {this, &StatTable::OnBuyBonusClick};
    }
    if (counter) {
        if (bind) counter->OnStop += {this, &StatTable::StopRespawnCounter};
        else counter->OnStop -= {this, &StatTable::StopRespawnCounter};
    }
    const auto subscribe = [bind, this](EventId id, void (StatTable::*handler)(EventId, EventInfo*)) {
        if (bind) Dispatcher::Subscribe(id, {this, handler}, 3);
        else Dispatcher::Unsubscribe(id, {this, handler});
    };
    subscribe(EventId::NetJoinedRoom, &StatTable::OnNetJoinedRoom);
    subscribe(EventId::MyTankRespawned, &StatTable::OnMyTankRespawned);
    subscribe(EventId::BeforeReconnecting, &StatTable::OnDisconnect);
    subscribe(EventId::TroubleDisconnect, &StatTable::OnDisconnect);
    subscribe(EventId::TeamScoreChanged, &StatTable::OnTeamScoreChanged);
}

void StatTable::Awake() {
    g_statTable = this;
    StatTablePlace::MyVehicleRank = 0;
    StatTablePlace::IsEnoughPlayers = false;
    currentBonusPrice = GameManager::BONUS_START_PRICE;
    // A body not assigned in the layout is looked up among the children by name.
    if (!tableBody) tableBody = transform()->Find("Body");
    if (!tableBody2) tableBody2 = transform()->Find("Body2");
    gameObject()->SetActive(false);
    ObjectsActivity modes;
    modes.Set(objectsActivatedIfTeamMode, false);
    modes.Set(objectsActivatedIfDeathmatch, false);
    onScreen = false;
    // Binding lasts until OnDestroy and isn't repeated for each showing, so a hidden table keeps
    // its subscriptions.
    Bind(true);
}

void StatTable::OnDestroy() {
    if (g_statTable == this) g_statTable = nullptr;
    OnStopRespawnCounter = {};
    // The stored request belongs to the class and not to one table; left in place, it would keep
    // its copy of the rows after this table is gone.
    scheduledShow = nullptr;
    // Bind doesn't cover this handler, and the table may be destroyed while the exit countdown is
    // still running.
    if (exitCounter) exitCounter->OnStop -= {this, &StatTable::OnExitCounterStop};
    Bind(false);
}
