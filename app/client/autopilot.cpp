/*
 * Runs a client unattended from start-up through the hangar, its battles and a list of further
 * scenes, then asks the application to quit. Event handlers note what happened in shared members,
 * and Update acts on those in the following frames. m_battle holds a record from the battle button
 * to the next opening of the hangar: while its map is empty the walk through the hangar pages goes
 * on, and once a battle scene has set the map the battle part runs. OnHangarOpened closes that
 * record and chooses between another battle, the chat and the scenes of `then`. GiveUp ends the
 * run with exit code 1, NextScene after the last scene with 0.
 */
#include "app/client/autopilot.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/client/ui_tap.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen_capture.h"
#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector_item.h"
#include "src/battle/player_count_map_selector.h"
#include "src/battle/room_info_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/pages/daily_bonus_page.h"
#include "src/hangar/hangar_consumable_item.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/after_battle_statistic.h"
#include "src/hangar/pages/level_up_award.h"
#include "src/hangar/pages/map_selection.h"
#include "src/hud/table/stat_table.h"
#include "src/server/battle_server.h"
#include "src/social/link_account_page.h"
#include "src/startup/asset_bundle_downloader.h"
#include "src/startup/loading.h"
#include "src/startup/server_chooser.h"
#include "src/startup/server_chooser_button.h"

namespace client {

namespace {

// Searches below the box's own object, so a button of the same name elsewhere, such as the btnOk
// of the daily bonus page, cannot be picked by mistake.
ui::UIItem* FindButton(const MessageBox& box, const std::string& name) {
    for (ui::UIItem* item : box.gameObject()->GetComponentsInChildren<ui::UIItem>(true)) {
        if (item->gameObject()->name() == name) return item;
    }
    engine::Debug::LogError("[Autopilot] the message box has no button " + name);
    return nullptr;
}

// The shown clickable item of that name, or null.
ui::UIItem* ShownButton(const std::string& name) {
    for (ui::UIItem* item : engine::FindObjectsOfType<ui::UIItem>()) {
        // activeInHierarchy also rules out an item that is switched on itself but sits under a
        // hidden parent. With several matches the first one found is returned.
        if (item->gameObject()->name() == name && item->gameObject()->activeInHierarchy()) return item;
    }
    return nullptr;
}

// What the card shows of its map's room.
std::string RoomCount(const ui::UIItem& card) {
    const auto* counted = card.gameObject()->GetComponent<PlayerCountMapSelector>();
    if (counted == nullptr) return "no room count";
    // Tested before the label is read, so a count that has not arrived is reported as pending. A
    // label of "3" with the indicator off gives "players in its room: 3".
    if (counted->waitingIndicator && counted->waitingIndicator->activeSelf()) return "room count pending";
    if (!counted->playersCountWrapper || !counted->playersCountWrapper->activeSelf() || !counted->lblPlayersCount) {
        return "no room count";
    }
    return "players in its room: " + counted->lblPlayersCount->text();
}

std::string ActivePage() {
    const std::string* page = GUIPager::ActivePageName();
    return page != nullptr ? *page : std::string("no page");
}

// Looked up with find because the map is const; a statistic that was not recorded counts as 0.
int BattleStat(const char* key) {
    const BattleStatisticsManager::Stats& stats = BattleStatisticsManager::BattleStats();
    const auto found = stats.find(key);
    return found != stats.end() ? found->second : 0;
}

}  // namespace

void Autopilot::Awake() {
    MessageBox::shown += {this, &Autopilot::OnMessage};
    HangarController::opened += {this, &Autopilot::OnHangarOpened};
    engine::SceneManager::sceneLoaded += {this, &Autopilot::OnSceneLoaded};
    Dispatcher::Subscribe(EventId::BattleEnd, {this, &Autopilot::OnBattleEnd}, 4);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &Autopilot::OnVehicleKilled}, 4);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &Autopilot::OnVehicleRespawned}, 4);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Autopilot::OnOwnVehicleAppeared}, 4);
}

// Takes off the same object and method pairs that Awake added. The two lists must stay in step, or
// an event would still call into this object after it is gone.
void Autopilot::OnDestroy() {
    MessageBox::shown -= {this, &Autopilot::OnMessage};
    HangarController::opened -= {this, &Autopilot::OnHangarOpened};
    engine::SceneManager::sceneLoaded -= {this, &Autopilot::OnSceneLoaded};
    Dispatcher::Unsubscribe(EventId::BattleEnd, {this, &Autopilot::OnBattleEnd});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &Autopilot::OnVehicleKilled});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &Autopilot::OnVehicleRespawned});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Autopilot::OnOwnVehicleAppeared});
}

// There is one slot for an answer, so a second message before the next update replaces the first
// one's button. The retry count is not reset during a run: with kMaxRetries at 3 the first three
// questions get "yes" (m_retries 1, 2, 3), and the fourth gets "no" and leaves a stop reason.
void Autopilot::OnMessage(const MessageBox::Data& message) {
    // Answered in the next update, as a player would, never inside the box's own call.
    switch (message.type) {
        case MessageBox::Type::Question:
            if (m_retries < kMaxRetries) {
                ++m_retries;
                engine::Debug::Log("[Autopilot] retry " + std::to_string(m_retries));
                m_pendingAnswer = "btnYes";
            } else {
                m_stopReason = "gave up after " + std::to_string(kMaxRetries) + " retries: " + message.text;
                m_pendingAnswer = "btnNo";
            }
            break;
        case MessageBox::Type::Critical:
            // Has to come before the stop reason is built, because MissingBundleNote reads the
            // name this call stores.
            NoteMissingBundle();
            m_stopReason = message.text + MissingBundleNote();
            m_pendingAnswer = "btnOk";
            break;
        case MessageBox::Type::Info:
            m_pendingAnswer = "btnOk";
            break;
        case MessageBox::Type::Hard:
            break;
    }
}

// Handles three situations: the first opening, a return from a battle, and a further opening with
// no battle under way, which is ignored. The first two go on to the choice of what comes next.
void Autopilot::OnHangarOpened(const std::string& scene) {
    const bool first = !m_hangar;
    if (first) {
        m_hangar = scene;
        m_hangarReachedAfter = engine::Time::realtimeSinceStartup();
    }
    if (m_battle) {
        // Back in the hangar without a battle played and reported: the run says so and fails.
        if (const std::string missing = MissingPartOfTheBattle(); !missing.empty()) {
            // Dropped before giving up, so the failed battle does not reach m_battles and Update
            // stops running the battle's steps for it.
            m_battle.reset();
            GiveUp(missing);
            return;
        }
        m_battle->hangar = scene;
        m_battle->kills = BattleStat("Frags");
        m_battle->deaths = BattleStat("Deaths");
        // Experience and silver are differences from the values BeginBattle stored: 1200 before
        // and 1350 now gives 150. What is spent or earned after the battle button, for example on
        // the consumables page, is part of the figure, so it can be negative.
        m_battle->experience = ProfileInfo::Experience() - m_experienceBefore;
        m_battle->silver = ProfileInfo::Silver() - m_silverBefore;
        m_battles.push_back(*m_battle);
        m_battle.reset();
    } else if (!first) {
        return;
    }
    // Counts finished records, including a lesson battle the game started by itself. With battles
    // = 2 the sizes 0 and 1 lead to another battle, and size 2 goes on to the chat or to `then`;
    // with battles = 0 the first opening goes straight there.
    if (static_cast<int>(m_battles.size()) < battles) {
        m_pressBattle = true;
        m_buttonFor = 0.0f;
        return;
    }
    // The visit itself is driven from Update, which calls NextScene once the chat is done.
    if (chat && !chat->Done()) {
        m_chatting = true;
        return;
    }
    NextScene();
}

// Called by Update in each frame once m_buttonFor has reached kButtonDelay. A page that stands in
// the way gets one tap and m_buttonFor goes back to 0, so the next look comes a full delay later.
// m_pressBattle stays set meanwhile, until the battle button's turn comes.
void Autopilot::PressBattleButton() {
    if (ActivePage() == AfterBattleStatistic::kPageName) {
        // The results of the last battle come first; their OK button leads to the main menu.
        if (ui::UIItem* ok = ShownButton(AfterBattleStatistic::kOkButton)) {
            const AfterBattleStatistic* results = AfterBattleStatistic::Instance();
            const ui::TextMesh* line = results != nullptr ? results->lblBattleResult.Get() : nullptr;
            engine::Debug::Log("[Autopilot] after the battle: \"" + (line != nullptr ? line->text() : std::string()) + "\"");
            m_buttonFor = 0.0f;
            Tap(*ok);
            return;
        }
    }
    if (ActivePage() == LinkAccountPage::kPageName) {
        // The account-linking offer after the third battle: a player who links nothing goes back,
        // with the page's back button where it shows one, else the device's back key.
        m_buttonFor = 0.0f;
        if (ui::UIItem* back = ShownButton(HangarController::kBackButtonName)) {
            engine::Debug::Log("[Autopilot] account linking: back button");
            Tap(*back);
        } else {
            engine::Debug::Log("[Autopilot] account linking: back key");
            engine::Input::InjectKey(engine::KeyCode::Escape, true);
            // Tells the next update to send the key's release, so that press and release fall in
            // different frames.
            m_backKeyDown = true;
        }
        return;
    }
    if (ActivePage() == LevelUpAward::kPageName) {
        // An award waits: each step's OK leads on, the last one to the main menu.
        if (ui::UIItem* ok = ShownButton(LevelUpAward::kOkButton)) {
            engine::Debug::Log("[Autopilot] award");
            m_buttonFor = 0.0f;
            Tap(*ok);
            return;
        }
    }
    if (ActivePage() == DailyBonusPage::kPageName) {
        // The day's bonus waits: taking it leads to the main menu (a second tap while the request
        // is out sends nothing); with nothing to take, OK leads back.
        ui::UIItem* take = ProfileInfo::dailyBonusIsAvailable ? ShownButton("btnTakeBonus") : nullptr;
        if (ui::UIItem* button = take != nullptr ? take : ShownButton("btnOk")) {
            // The tap can repeat after every delay while the page stays open; the flag keeps the
            // log to one line.
            if (!m_dailyBonusTapped) engine::Debug::Log("[Autopilot] daily bonus");
            m_dailyBonusTapped = true;
            m_buttonFor = 0.0f;
            Tap(*button);
            return;
        }
    }
    // The order matters: tutorials first, then shopping, then the page notes, the last two only
    // when no tutorial is due. A helper that returns true is still busy; m_buttonFor is left as it
    // is, so that helper is called again in the next frame rather than after another delay.
    if (m_tutorials.Update(engine::Time::unscaledDeltaTime())) return;
    if (!HangarTutorialPilot::Due() && m_shopper.Update(engine::Time::unscaledDeltaTime())) return;
    if (!HangarTutorialPilot::Due() && m_pagesNotes.Update(engine::Time::unscaledDeltaTime())) return;
    m_pressBattle = false;
    ui::UIItem* button = ShownButton(HangarController::kBattleButtonName);
    if (button == nullptr) {
        GiveUp("the hangar shows no battle button (page: " + ActivePage() + ")");
        return;
    }
    engine::Debug::Log("[Autopilot] to battle");
    // The record must exist before the tap, since the tap starts the way to the battle and
    // OnSceneLoaded writes the map into it. It also stores experience and silver as they were
    // before leaving.
    BeginBattle();
    Tap(*button);
}

// An empty record also marks the phase: its empty map makes Update call WalkToTheBattle. The flags
// for shopping, holding and captures are left alone because they apply once a run, not once a
// battle.
void Autopilot::BeginBattle() {
    m_battle = BattleRecord{};
    m_ownDeathAt.reset();
    m_battleFor = 0.0f;
    m_leavingFor = 0.0f;
    m_buttonFor = 0.0f;
    m_experienceBefore = ProfileInfo::Experience();
    m_silverBefore = ProfileInfo::Silver();
}

bool Autopilot::WalkToTheBattle() {
    HangarController* hangar = HangarController::Instance();
    // With no hangar, or with the battle already being entered, there is nothing to tap. The
    // hangar's leave limit stands still here, but m_battleFor in Update keeps running and still
    // bounds the wait.
    if (hangar == nullptr || hangar->isBattleEntering) return true;
    // Waiting for a friend's platoon takes longer than leaving the hangar does; the pilot has its own limit.
    if (platoon && ActivePage() == RoomInfoManager::MAP_SELECTION_PAGE) {
        if (platoon->Update(engine::Time::unscaledDeltaTime())) return true;
        GiveUp(platoon->Failure());
        return false;
    }
    m_leavingFor += engine::Time::unscaledDeltaTime();
    if (m_leavingFor >= kMaxHangarLeaveSeconds) {
        GiveUp(fmt::format("the hangar did not lead to the battle within {0:.0f} s (page: {1})", kMaxHangarLeaveSeconds,
                           ActivePage()));
        return false;
    }
    const std::string page = ActivePage();
    ui::UIItem* next = nullptr;
    bool centring = false;
    if (page == RoomInfoManager::MAP_SELECTION_PAGE) {
        // A tap on a card away from the centre only brings it there; the first card is the one
        // taken.
        const auto* strip = engine::FindObjectOfType<MapSelectionScrollbar>();
        const auto* selection = engine::FindObjectOfType<MapSelection>();
        MapSelectorItem* card = strip != nullptr && strip->isCentered ? strip->SelectedMap() : nullptr;
        if (card == nullptr && selection != nullptr && !selection->MapSelectors().empty()) {
            card = selection->MapSelectors().front().Get();
            // The front card is tapped when the strip has not settled or has no selected map.
            // After another delay the centred card is tapped to take it, so this can need two
            // taps; the flag keeps the first one from being logged as the chosen map.
            centring = true;
        }
        next = card != nullptr ? card->UiItem() : nullptr;
    } else if (page == ConsumablesPage::kPageName) {
        // While the purchase is under way m_leavingFor keeps growing, so an answer that does not
        // come ends in the leave limit above.
        if (ShopOnTheConsumablesPage()) return true;
        if (HoldingTheBattle()) {
            // Waiting for the file does not use up the leave limit: once it exists, the full
            // kMaxHangarLeaveSeconds are available again. The wait is still bounded by
            // kMaxBattleSeconds, because m_battleFor goes on.
            m_leavingFor = 0.0f;
            return true;
        }
        next = ShownButton(HangarController::kBattleButtonName);
    }
    if (next == nullptr) {
        // The delay counts unbroken time with something to tap; a page change or a hidden button
        // starts it over.
        m_buttonFor = 0.0f;
        return true;
    }
    m_buttonFor += engine::Time::unscaledDeltaTime();
    // With a relay, the cards' room counts come with the lobby's first room list.
    const bool countsPending = page == RoomInfoManager::MAP_SELECTION_PAGE && net::Network::HasBackend() &&
                               !RoomInfoManager::IsReceivedRoomListUpdate() && m_buttonFor < kRoomCountsWait;
    if (m_buttonFor < kButtonDelay || countsPending) return true;
    m_buttonFor = 0.0f;
    if (page == ConsumablesPage::kPageName) {
        engine::Debug::Log("[Autopilot] consumables page: to battle");
    } else if (!centring) {
        engine::Debug::Log(fmt::format("[Autopilot] map card {0} ({1})", next->gameObject()->name(), RoomCount(*next)));
    }
    Tap(*next);
    return true;
}

// The last step before the battle scene waits, so that only its loading and the room's join stand
// between this player's battle clock and the first player's.
bool Autopilot::HoldingTheBattle() {
    // Applies to the first battle alone; a finished lesson battle already lifts it. The file is
    // looked for anew on each call, so the hold ends in the first frame after it appears.
    if (!m_battles.empty() || battleAfter.empty() || std::filesystem::exists(battleAfter)) return false;
    if (!m_holding) engine::Debug::Log("[Autopilot] holding the battle until " + battleAfter + " exists");
    m_holding = true;
    return true;
}

// Spread over several frames: one call taps the buy button, later calls return true while the page
// waits for the server, and the first call after the answer notes the result. False lets the walk
// go on to the battle button.
bool Autopilot::ShopOnTheConsumablesPage() {
    const ConsumablesPage* page = ConsumablesPage::Instance();
    // One return for two cases: no page gives false, a page waiting for its answer gives true.
    if (page == nullptr || page->IsWaitingServerAnswer()) return page != nullptr;
    if (m_buyingRepairKit) {
        m_buyingRepairKit = false;
        if (ProfileGarage::HaveConsumable(kRepairKit)) m_repairKitBought = true;
        engine::Debug::Log(fmt::format("[Autopilot] consumables page: repair-kit pack {0}",
                                       ProfileGarage::HaveConsumable(kRepairKit) ? "bought" : "not bought"));
        return false;
    }
    if (m_shopped || !page->consumablesFactory) return false;
    // Set only once the factory exists, so a page that is still being built is tried again in the
    // next frame. From here on the run makes no second attempt, whether or not the kit is on sale.
    m_shopped = true;
    auto* row = dynamic_cast<HangarConsumableItem*>(page->consumablesFactory->GetItemByUniqId(std::to_string(kRepairKit)));
    ui::UIItem* buy = row != nullptr && row->btnBuy ? row->btnBuy->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (buy == nullptr) {
        engine::Debug::Log("[Autopilot] consumables page: no repair kit on sale");
        return false;
    }
    engine::Debug::Log("[Autopilot] consumables page: buying a repair-kit pack");
    Tap(*buy);
    // A tap that started no request leaves this false, and the walk continues without waiting for
    // an answer.
    m_buyingRepairKit = page->IsWaitingServerAnswer();
    return m_buyingRepairKit;
}

// The shopper's list comes first because it runs before the battle button, while the repair kit is
// bought on the way to the battle.
std::vector<std::string> Autopilot::Purchases() const {
    std::vector<std::string> purchases = m_shopper.Purchases();
    if (m_repairKitBought) purchases.emplace_back("repair-kit pack");
    return purchases;
}

void Autopilot::OnBattleEnd(EventId /*id*/, EventInfo* info) {
    if (!m_battle) return;
    const auto* cause = dynamic_cast<EventInfo_I*>(info);
    // An event without the expected payload still gets a cause, "unknown". It must not stay empty,
    // because MissingPartOfTheBattle takes an empty cause for a battle that did not end.
    m_battle->cause = cause != nullptr ? EnumNames::Name(static_cast<BattleController::EndBattleCause>(cause->int1))
                                       : std::string("unknown");
    m_battle->seconds = engine::Time::time() - m_battleStartedAt;
}

void Autopilot::OnVehicleKilled(EventId /*id*/, EventInfo* info) {
    // Only kills that passed the battle's sender checks reach this last priority.
    const auto* killed = dynamic_cast<EventInfo_III*>(info);
    if (!m_battle || killed == nullptr) return;
    engine::Debug::Log(fmt::format("[Autopilot] kill: {0} by {1}", killed->int1, killed->int2));
    // int1 is the one killed, int2 the killer. The time is kept until OnVehicleRespawned pairs it
    // with the comeback.
    if (killed->int1 == BattleState::MyPlayerId()) m_ownDeathAt = engine::Time::time();
}

void Autopilot::OnVehicleRespawned(EventId /*id*/, EventInfo* info) {
    const auto* respawned = dynamic_cast<EventInfo_I*>(info);
    // An appearance without a noted death, such as the first one in a battle, is not a respawn. A
    // death at 42.0 and a return at 47.5 adds one and logs 5.5 s; the time is then cleared, so a
    // repeated event adds nothing.
    if (!m_battle || !m_ownDeathAt || respawned == nullptr || respawned->int1 != BattleState::MyPlayerId()) return;
    ++m_battle->respawns;
    engine::Debug::Log(fmt::format("[Autopilot] back in the battle {0:.1f} s after the death", engine::Time::time() - *m_ownDeathAt));
    m_ownDeathAt.reset();
}

void Autopilot::OnOwnVehicleAppeared(EventId /*id*/, EventInfo* /*info*/) {
    if (m_battle) engine::Debug::Log(fmt::format("[Autopilot] in battle as player {0}", BattleState::MyPlayerId()));
}

// Needs m_battle to be set; Update calls it only then. The wait starts once the end table is up
// with its button, and falls back to 0 if either goes away. After the press `left` keeps it from
// being pressed again.
void Autopilot::LeaveTheBattle() {
    StatTable* table = StatTable::Instance();
    if (m_battle->left || StatTable::State() != StatTable::TableState::BattleEnd || table == nullptr || !table->btnEnd) {
        m_buttonFor = 0.0f;
        return;
    }
    m_buttonFor += engine::Time::unscaledDeltaTime();
    if (m_buttonFor >= kButtonDelay * 0.5f) Capture("final_table.png", m_tableCaptured);
    if (m_buttonFor < kButtonDelay) return;
    m_buttonFor = 0.0f;
    // The final table as shown: it keeps the rows of the players whose battles ended first and who
    // have left the room since.
    m_battle->table.clear();
    for (const auto& [playerId, row] : table->ShownRows()) {
        if (row != nullptr) m_battle->table.push_back({playerId, row->playerName, row->kills, row->deaths, row->score});
    }
    // Set, like the copied rows, before the click, so the record is complete whatever the click
    // sets off.
    m_battle->left = true;
    engine::Debug::Log("[Autopilot] the battle is over: to the hangar");
    table->btnEnd->OnClick.Invoke();
}

// Checks the stages in the order they happen and names the first one missing: OnSceneLoaded sets
// the map, OnBattleEnd the cause, and the game server's answer comes last. An empty string means
// the battle counts. Needs m_battle to be set.
std::string Autopilot::MissingPartOfTheBattle() const {
    if (m_battle->map.empty()) return "back in the hangar, but the battle did not open";
    if (m_battle->cause.empty()) return "back in the hangar before the battle on " + m_battle->map + " ended";
    // The lesson battle is the client's own; the game server knows of no other battle's end then.
    if (m_battle->cause == EnumNames::Name(BattleController::EndBattleCause::FinishedTutorial)) return {};
    const Http::BattleServer* report = Http::BattleServer::Instance();
    if (report == nullptr || !report->IsBattleEndAnswered())
        return "the battle on " + m_battle->map + " ended, but the game server did not take its report";
    return {};
}

// Callers ask in each frame past their moment. The flag they pass stays set for the rest of the
// run, so later battles do not overwrite the first one's pictures.
void Autopilot::Capture(const char* name, bool& taken) {
    if (taken || screens.empty()) return;
    taken = true;
    engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(screens) / name).string());
    engine::Debug::Log(fmt::format("[Autopilot] screen capture {0}", name));
}

// Replaces an earlier stop reason. The callers return right after it, so that nothing more is done
// for a run that has failed.
void Autopilot::GiveUp(const std::string& reason) {
    m_stopReason = reason;
    engine::Debug::LogError("[Autopilot] " + m_stopReason);
    engine::Application::Quit(1);
}

void Autopilot::OnSceneLoaded(engine::Scene scene) {
    // Looked up again for each scene, so the reference does not outlast its scene's window.
    // Whether the window is showing is left to ChooseServer.
    m_chooser = engine::FindObjectOfType<Kroval::Loading::ServerChooser>(true);
    if (!m_battle && !m_then && m_hangar && BattleController::Instance() != nullptr) {
        // A new player's lesson battle starts from the hangar without the battle button.
        engine::Debug::Log("[Autopilot] taken to battle");
        // The waiting press is called off, or Update would go on looking for the hangar's battle
        // button during the battle.
        m_pressBattle = false;
        BeginBattle();
    }
    // Both ways into a battle meet here. Setting the map switches Update from the hangar walk to
    // the battle, and the start time is the base for the battle's length and its capture.
    if (m_battle && BattleController::Instance() != nullptr) {
        m_battle->map = scene.name();
        m_battleStartedAt = engine::Time::time();
    }
    // The loading scenes are only a passage to the scene asked for, so their opening does not
    // count as its arrival.
    if (m_then && scene.name() != Loading::kLoadingScene && scene.name() != Loading::kLoadingSceneVY) NextScene();
}

// The first call starts at entry 0 because m_then is empty. With two entries the calls go to 0 and
// 1, and the third finds 2 >= 2 and quits; an empty list quits on the first call.
void Autopilot::NextScene() {
    const std::size_t next = m_then ? *m_then + 1 : 0;
    if (next >= then.size()) {
        // Cleared so that the timer in Update does not call this again while the application is
        // closing.
        m_then.reset();
        engine::Application::Quit(0);
        return;
    }
    m_then = next;
    m_thenFor = 0.0f;
    engine::Debug::Log("[Autopilot] then " + then[next]);
    if (then[next] == kWhateverItHolds) {
        Loading::GotoLoadingScene();
    } else {
        Loading::LoadScene(then[next]);
    }
}

// Keeps the first name found. As long as the downloader is absent or names no bundle, the next
// call looks again.
void Autopilot::NoteMissingBundle() {
    if (!m_missingBundle.empty()) return;
    const auto* downloader = engine::FindObjectOfType<AssetBundleDownloader>();
    if (downloader != nullptr) m_missingBundle = downloader->MissingBundle();
}

std::string Autopilot::StopReason() const {
    // Covers a start-up that ended with no message and no give-up: the noted bundle alone is
    // enough to give a reason.
    if (m_stopReason.empty() && !m_missingBundle.empty()) return AssetBundleDownloader::kCantDownload + MissingBundleNote();
    return m_stopReason;
}

std::string Autopilot::MissingBundleNote() const {
    // The start-up's own texts are the same for every missing set; the run names which.
    return m_missingBundle.empty() ? std::string() : " (missing bundle " + m_missingBundle + ")";
}

void Autopilot::Update() {
    m_runningFor += engine::Time::unscaledDeltaTime();
    // Comes before anything that could press the key again in this update.
    if (m_backKeyDown) {
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        m_backKeyDown = false;
    }
    if (!m_hangar) NoteMissingBundle();
    // A reason that is already there, for example from a critical message, is more telling than
    // the time limit and is not overwritten.
    if (!m_hangar && m_runningFor >= kMaxStartupSeconds && m_stopReason.empty()) {
        GiveUp("the start-up did not reach the hangar within 60 s" + MissingBundleNote());
        return;
    }
    if (m_pressBattle) {
        m_buttonFor += engine::Time::unscaledDeltaTime();
        // With a delay of 1 s the capture is asked for at 0.5 s and the button is pressed at 1 s,
        // so the picture is taken before the page changes.
        if (m_buttonFor >= kButtonDelay * 0.5f) Capture("hangar.png", m_hangarCaptured);
        if (m_buttonFor >= kButtonDelay) PressBattleButton();
    }
    if (m_battle) {
        // Game time, unlike the button and leave timers, and counted from the battle button, so
        // the walk through the hangar is included. The message tells by the map whether the battle
        // ever opened.
        m_battleFor += engine::Time::deltaTime();
        if (m_battleFor >= kMaxBattleSeconds) {
            GiveUp(m_battle->map.empty() ? "the battle did not open" : "the battle on " + m_battle->map + " did not end");
            return;
        }
        if (m_battle->map.empty()) {
            if (!WalkToTheBattle()) return;
        } else {
            if (engine::Time::time() - m_battleStartedAt >= kBattleCaptureAfter) Capture("battle.png", m_battleCaptured);
            LeaveTheBattle();
            if (platoon) platoon->NoteRoom();
        }
    }
    if (m_chatting) {
        // m_chatting is set only when a chat pilot exists, so no further test is needed here.
        if (!chat->Update(engine::Time::unscaledDeltaTime())) {
            GiveUp(chat->Failure());
            return;
        }
        if (chat->Done()) {
            m_chatting = false;
            NextScene();
            return;
        }
    }
    if (m_then) {
        m_thenFor += engine::Time::unscaledDeltaTime();
        // A scene that does not open in time is passed over and the run goes on with the next;
        // this alone does not make it fail.
        if (m_thenFor >= kThenSeconds) {
            engine::Debug::Log("[Autopilot] " + then[*m_then] + " did not open");
            NextScene();
            return;
        }
    }
    if (m_pendingAnswer) {
        const std::string button = *m_pendingAnswer;
        // Cleared before the button is pushed: the push may bring up another message, whose answer
        // would be lost if the slot were emptied afterwards. If the box has gone by now, the
        // answer is dropped.
        m_pendingAnswer.reset();
        if (MessageBox* box = MessageBox::Instance()) box->OnButtonPushed(FindButton(*box, button));
        return;
    }
    ChooseServer();
}

// Goes through the rows in order and clicks a recommended one in the frame it is seen, wherever it
// stands. The first row is remembered for the case that none is recommended for
// kRecommendationWait seconds; that time starts over when the window is hidden.
void Autopilot::ChooseServer() {
    Kroval::Loading::ServerChooser* chooser = m_chooser.Get();
    if (chooser == nullptr || !chooser->gameObject()->activeInHierarchy() || !chooser->wrapper || !chooser->wrapper->activeSelf() || !chooser->factory) {
        m_windowOpenFor = 0.0f;
        return;
    }
    m_windowOpenFor += engine::Time::unscaledDeltaTime();
    ChooseServerButton* first = nullptr;
    for (const Factory::Entry& entry : chooser->factory->Items()) {
        IItem* item = entry.Get();
        auto* row = dynamic_cast<ChooseServerButton*>(item);
        // Factory entries that are not server rows are passed over and cannot become the fallback.
        if (row == nullptr) continue;
        if (first == nullptr) first = row;
        if (row->IsRecommended()) {
            engine::Debug::Log("[Autopilot] choosing the recommended server " + row->GetUniqId());
            row->OnClick();
            return;
        }
    }
    if (first != nullptr && m_windowOpenFor >= kRecommendationWait) {
        engine::Debug::Log("[Autopilot] no server recommended; choosing " + first->GetUniqId());
        first->OnClick();
    }
}

}  // namespace client
