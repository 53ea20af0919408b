// The small modules of a team battle in the test room: the team score from the players' reported
// scores, the bad-connection sign around the battle's end and the development ping label.
#include <gtest/gtest.h>

#include "platform/engine/debug.h"
#include "platform/net/scripted_peer.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/hud/shell/module_bad_internet_sign.h"
#include "src/hud/shell/module_team_count.h"
#include "src/hud/shell/ping_show.h"
#include "tests/hud/table/stat_table_fixture.h"

namespace {

// A team battle with two further players, one on each side. The score test relies on mate counting
// as ours and peer as the enemy, so the team numbers given here decide which label gets which
// score.
class BattleModulesTest : public kr_test::StatTableTest {
protected:
    BattleModulesTest() {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        StartBattle(GameData::GameMode::Team, 0);
        mate = &room.AddPeer("b", "app", "v1");
        mate->JoinRoom("r");
        // The join has to pass through the room before the new peer's actor number is used for
        // spawning.
        Run(0.1);
        Spawn(mate->Actor(), 0, "", mate->Actor());
        Spawn(peer->Actor(), 1, "", peer->Actor())->statistics->teamId = 1;
    }

    // The labels and the table flag are set before the object is activated, and one frame then
    // runs so that the module has started when the caller gets it.
    Module_TeamCount* MakeTeamCount() {
        auto* module = kr_test::MakeModule<Module_TeamCount>("TeamCount");
        module->ourTeamCountLabels = {kr_test::At(module->gameObject(), "Wrapper/Ours")->AddComponent<ui::TextMesh>()};
        module->enemyTeamCountLabels = {kr_test::At(module->gameObject(), "Wrapper/Theirs")->AddComponent<ui::TextMesh>()};
        module->hideIfStatTableAppears = true;
        module->gameObject()->SetActive(true);
        Frames(1);
        return module;
    }
    // The payload lives on the stack for the length of the call. That suffices because the sign
    // reacts inside SendLocalEvent, as the tests' checks straight afterwards show.
    void HighPing(bool alarm) {
        EventInfo_B info(alarm);
        Dispatcher::SendLocalEvent(EventId::HighPingAlarm, &info);
    }

    // Points at a peer held by the room, so it must not be deleted here.
    net::ScriptedPeer* mate = nullptr;
};

TEST_F(BattleModulesTest, TheTeamScoreShowsEachTeamsReportedScoresAndHidesUnderTheTable) {
    Module_TeamCount* module = MakeTeamCount();
    // Different scores, 12 and 7, make swapped labels show up. They are set by the remote players,
    // so the room has to run before the labels can change.
    mate->SetProperties({{"sc", 12}});
    peer->SetProperties({{"sc", 7}});
    Run(0.2);
    EXPECT_EQ(module->ourTeamCountLabels[0]->text(), "12");
    EXPECT_EQ(module->enemyTeamCountLabels[0]->text(), "7");
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    EXPECT_TRUE(module->IsActive()) << "a team battle shows the score";
    // No frame runs between showing or hiding the table and the checks, so the module must respond
    // at once.
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, StatTable::TableState::Quit);
    EXPECT_FALSE(module->IsActive());
    StatTable::Hide();
    EXPECT_TRUE(module->IsActive());
}

TEST_F(BattleModulesTest, TheBadConnectionSignFollowsTheAlarmUntilTheBattleEnds) {
    auto* sign = kr_test::MakeModule<Module_BadInternetSign>("BadInternet");
    sign->gameObject()->SetActive(true);
    HighPing(true);
    EXPECT_TRUE(sign->IsActive());
    HighPing(false);
    EXPECT_FALSE(sign->IsActive());
    HighPing(true);
    // The finished flag is set before the event and stays set, which is what the last alarm meets.
    // The alarm raised just before makes the sign visible, so its hiding is a real change.
    battle->isBattleFinished = true;
    Dispatcher::SendLocalEvent(EventId::BattleEnd);
    EXPECT_FALSE(sign->IsActive());
    HighPing(true);
    EXPECT_FALSE(sign->IsActive()) << "an alarm after the end stays hidden";
}

TEST_F(BattleModulesTest, ThePingLabelShowsOnlyInDevelopmentBuildsAndEmptiesWithinASecondOfADisconnect) {
    for (const bool development : {false, true}) {
        // The build kind is set before the object wakes, since the label's object switches itself
        // off in a build that is not for development.
        engine::Debug::SetDebugBuild(development);
        engine::GameObject* object = engine::GameObject::Create("Ping");
        object->SetActive(false);
        auto* ping = object->AddComponent<PingShow>();
        ping->textMesh = kr_test::At(object, "Label")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
        Frames(1);
        EXPECT_EQ(object->activeSelf(), development);
        if (!development) continue;
        // A search limited to position 0 that returns 0 means the text starts with the prefix; the
        // number after it is left unchecked.
        EXPECT_EQ(ping->textMesh->text().rfind("PING: ", 0), 0u) << ping->textMesh->text();
        // Cutting the client is left to the last round, as nothing reconnects it. The label may
        // lag behind, so half a second of the room and one more second pass before it must be
        // empty.
        room.CutClient();
        Run(0.5);
        For(1.0f);
        EXPECT_EQ(ping->textMesh->text(), "");
    }
}

}  // namespace
