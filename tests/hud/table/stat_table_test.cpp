// The stat table in a battle of the test room: its columns filled from the room's score rows, its
// states and footers, the countdowns and the exit flow.
#include "src/hud/table/stat_table.h"

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/hud/table/stat_table_fixture.h"

namespace {

using TableState = StatTable::TableState;

class StatTableStatesTest : public kr_test::StatTableTest {
protected:
    // The peer's 7 beats the own 5, so in tests that add no other rows the peer is first and the
    // own player second.
    StatTableStatesTest() {
        StartBattle(GameData::GameMode::Deathmatch);
        Stat(battle->myPlayerId, 0, 5);
        Stat(peer->Actor(), 0, 7);
    }

public:
    // Handlers of the event read its simple payload.
    void OnFled(EventId /*id*/, EventInfo* info) { fled += dynamic_cast<EventInfo_SimpleEvent*>(info) != nullptr; }

protected:
    // Counts only events that carry the simple payload: the cast gives null for a missing or
    // different one, which adds 0.
    int fled = 0;
};

// StartBattle's default team is 0, so score rows of team 0 are the player's own side and those of
// team 1 the enemy's.
class StatTableTeamTest : public kr_test::StatTableTest {
protected:
    StatTableTeamTest() { StartBattle(GameData::GameMode::Team); }
};

TEST_F(StatTableTeamTest, TheColumnsShowTheOwnRowAtItsTrueRankBeyondAFullColumn) {
    table->friendEmptyRow = table->enemyEmptyRow = std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(R"({"objects": [{"name": "Empty"}]})", typeid(engine::ObjectTemplate), "filler"));
    // Drops whatever joining the room may have put there, so that the ranks below follow from the
    // listed rows alone.
    BattleState::GameStat.clear();
    // Players 10 to 15 get 60, 50, 40, 30, 20 and 10 points. The own 5 points make rank 7, but the
    // column has five places: it shows ranks 1 to 4 and then the own row with its true rank, and
    // leaves out p14 and p15.
    for (std::int32_t i = 0; i < 6; ++i) Stat(10 + i, 0, 60 - 10 * i);
    Stat(battle->myPlayerId, 0, 5);
    Stat(20, 1, 3);
    Stat(21, 1, 9);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::Quit);
    const std::string me = "p" + std::to_string(battle->myPlayerId);
    EXPECT_EQ(Column(table->tableBody.Get()), "1 p10, 2 p11, 3 p12, 4 p13, 7 " + me);
    EXPECT_EQ(Column(table->tableBody2.Get()), "1 p21, 2 p20");
    int fillers = 0;
    for (const auto& filler : table->FriendEmptyRows()) fillers += filler->activeSelf() ? 1 : 0;
    EXPECT_EQ(fillers, 1) << "four places of five hold other players";
    // The fifth place has index 4, so y is -4 x 40 = -160 even though the row's rank is 7.
    EXPECT_FLOAT_EQ(table->MainRow()->transform()->localPosition().y, -4 * 40.0f) << "the last of five places";
}

// p34 leads with 20 points despite no kills and 9 deaths. Among the three with 10 points, p33 and
// p32 have 2 kills and come before p31 with 1; p33 has 1 death against 3 and so goes ahead of p32.
// The own player with 0 points is fifth.
TEST_F(StatTableStatesTest, ADeathmatchRanksByScoreThenKillsThenDeaths) {
    BattleState::GameStat.clear();
    Stat(31, 0, 10, 1, 0);
    Stat(32, 0, 10, 2, 3);
    Stat(33, 0, 10, 2, 1);
    Stat(34, 0, 20, 0, 9);
    Stat(battle->myPlayerId, 0, 0);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    EXPECT_EQ(Column(table->tableBody.Get()), "1 p34, 2 p33, 3 p32, 4 p31, 5 p" + std::to_string(battle->myPlayerId));
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 5) << "a fill at the battle's end gives the place";
    EXPECT_TRUE(StatTablePlace::IsEnoughPlayers);
}

// Joining the room builds the rows while the table is hidden; they are filled all the same.
TEST_F(StatTableStatesTest, RowsBuiltWhileTheTableIsHiddenAreFilledWhenItShows) {
    StatTable::Hide();
    // Raised while the table is hidden, so the rows are built then; the Show below has to fill
    // them.
    Dispatcher::SendLocalEvent(EventId::NetJoinedRoom, nullptr);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    EXPECT_EQ(Column(table->tableBody.Get()), "1 p" + std::to_string(peer->Actor()) + ", 2 p" + std::to_string(battle->myPlayerId));
}

TEST_F(StatTableStatesTest, APlayerRemovedForInactivityKeepsThatPlaceInTheEndTable) {
    // The mark is set before the table is shown, as the fill at the battle's end would otherwise
    // write the own rank, which is 2 here.
    StatTablePlace::MyVehicleRank = StatTablePlace::kRemovedForInactivity;
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    EXPECT_EQ(Column(table->tableBody.Get()), "1 p" + std::to_string(peer->Actor()) + ", 2 p" +
                                                  std::to_string(battle->myPlayerId));
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 101) << "the end report carries the removal, not the rank";
}

// The end table holds the battle's results, those whose battles ended first among them: the room
// changing afterwards, while the client is still in it, refills nothing.
TEST_F(StatTableStatesTest, TheEndTableKeepsItsRowsWhileTheRoomGoesOnChanging) {
    // With 9 points player 40 ranks above the peer with 7 and the own player with 5, so a refill
    // after the erase would visibly shift every rank.
    Stat(40, 0, 9);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    const std::string results = Column(table->tableBody.Get());
    BattleState::GameStat.erase(40);
    StatTable::Refresh(BattleState::GameStat);
    EXPECT_EQ(Column(table->tableBody.Get()), results);
    EXPECT_EQ(table->ShownRows().size(), 3u);
}

TEST_F(StatTableStatesTest, EachShowAnnouncesItselfAndAnAfterDeathRequestCannotReplaceTheEnd) {
    std::vector<bool> announced;
    // The handler dereferences the cast result, so it relies on this event carrying an
    // EventInfo_B.
    struct Recorder {
        std::vector<bool>* into;
        void On(EventId, EventInfo* info) { into->push_back(dynamic_cast<EventInfo_B*>(info)->bool1); }
    } recorder{&announced};
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, {&recorder, &Recorder::On}, 3);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    // The request is refused as a whole: the state and the visible part stay as they were, and no
    // event is raised. That is why the list below holds one true, from the first Show, and one
    // false, from Hide.
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    EXPECT_EQ(StatTable::State(), TableState::BattleEnd);
    EXPECT_TRUE(table->battleEndPart->activeSelf());
    EXPECT_FALSE(table->afterDeathPart->activeSelf());
    StatTable::Hide();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
    // The subscription holds the address of a local object, so it must be removed before the test
    // returns, with the same pair it was made with.
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility, {&recorder, &Recorder::On});
}

TEST_F(StatTableStatesTest, TheRespawnCountdownRaisesItsEventAfterTenSeconds) {
    int stopped = 0;
    StatTable::OnStopRespawnCounter += [&stopped] { ++stopped; };
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    EXPECT_TRUE(table->afterDeathPart->activeSelf());
    // The two steps bracket the ten seconds: nothing may happen by 9.5 s, and exactly one event
    // must have come by 10.5 s.
    For(9.5f);
    EXPECT_EQ(stopped, 0);
    For(1.0f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(StatTableStatesTest, ABattleEndDuringTheExitCountdownShowsNoEndTableAndTheCountdownStillLeaves) {
    // OnFled is public because a test body is a derived class, and C++ does not let it form
    // &StatTableStatesTest::OnFled for a protected member.
    Dispatcher::Subscribe(EventId::PlayerFled, {this, &StatTableStatesTest::OnFled}, 3);
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::Quit);
    table->OnExitToHangarClick();
    EXPECT_EQ(StatTable::State(), TableState::ExitWaiting);
    // The battle's end is refused while the exit is being waited for, but it must not stop the
    // countdown: the flight event still arrives between 9.5 and 10.5 s after the click.
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::BattleEnd);
    EXPECT_EQ(StatTable::State(), TableState::ExitWaiting);
    EXPECT_FALSE(table->battleEndPart->activeSelf());
    For(9.5f);
    EXPECT_EQ(fled, 0);
    For(1.0f);
    EXPECT_EQ(fled, 1) << "the exit waits at most the respawn time";
    Dispatcher::Unsubscribe(EventId::PlayerFled, {this, &StatTableStatesTest::OnFled});
}

TEST_F(StatTableStatesTest, QuitCancelBringsBackTheAfterDeathTableRequestedDuringTheWait) {
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::Quit);
    table->OnExitToHangarClick();
    // The own vehicle is out of action when the after-death table is asked for. The exit wait
    // keeps that table from showing, yet the request is not lost: QuitCancel shows it and stops
    // the exit countdown.
    battle->myVehicle->isAvailable = false;
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    EXPECT_EQ(StatTable::State(), TableState::ExitWaiting);
    table->QuitCancel();
    EXPECT_TRUE(StatTable::OnScreen());
    EXPECT_EQ(StatTable::State(), TableState::AfterDeath);
    EXPECT_FALSE(table->exitCounter->IsActive());
}

// The same call opens the table and closes it again, but it closes only in the Quit state. A table
// shown for another reason ignores it.
TEST_F(StatTableStatesTest, TheBackKeyClosesOnlyTheTableShownToQuit) {
    battle->ShowStatTable();
    EXPECT_EQ(StatTable::State(), TableState::Quit);
    battle->ShowStatTable();
    EXPECT_FALSE(StatTable::OnScreen());
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    battle->ShowStatTable();
    EXPECT_TRUE(StatTable::OnScreen()) << "the table of the own death stays";
}

// The price doubles with each bonus bought, 1, then 2, then 4, and is shared by both kinds. Gold
// therefore goes from 10 to 9 and then to 7.
TEST_F(StatTableStatesTest, ABonusCostsOneThenTwoAndBothCostFourAfterTheRespawn) {
    ProfileInfo::gold = 10;
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    EXPECT_EQ(table->lblAttackBonusPrice->text(), "1");
    Click(attackItem);
    EXPECT_EQ(ProfileInfo::Gold(), 9);
    EXPECT_FALSE(table->btnBuyBonusAttack->Activated()) << "bought until the respawn";
    EXPECT_EQ(table->lblAttackBonusPrice->text(), "1") << "the label keeps the price paid";
    EXPECT_EQ(table->lblReloadBonusPrice->text(), "2");
    Click(reloadItem);
    EXPECT_EQ(ProfileInfo::Gold(), 7);
    // The attack bonus was already bought in this death, so the click must cost nothing although 7
    // gold would cover the next price.
    Click(attackItem);
    EXPECT_EQ(ProfileInfo::Gold(), 7) << "a blocked bonus is not sold twice";
    // The respawn unblocks both bonuses, and only then does the attack label move on from the
    // price paid to the current one.
    Dispatcher::SendLocalEvent(EventId::MyTankRespawned);
    EXPECT_EQ(table->lblAttackBonusPrice->text(), "4");
    EXPECT_EQ(table->lblReloadBonusPrice->text(), "4");
    EXPECT_TRUE(table->btnBuyBonusAttack->Activated());
}

TEST_F(StatTableStatesTest, ABonusButtonWithAWrongNameBuysNothing) {
    ProfileInfo::gold = 10;
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, TableState::AfterDeath);
    // The names are changed after the table has woken, so the test also shows that the name is
    // read at the click. This one has the expected beginning but leaves "Armor", which is no bonus
    // type.
    attackItem->gameObject()->SetName("btnBuyBonusArmor");
    Click(attackItem);
    // Here the beginning is missing altogether, which gives the second, different error although
    // "Reload" would be a valid type.
    reloadItem->gameObject()->SetName("Reload");
    Click(reloadItem);
    EXPECT_EQ(ProfileInfo::Gold(), 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown bonus type from button name (btnBuyBonusArmor = Armor)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Incorrect button name for buying bonus"));
}

}  // namespace
