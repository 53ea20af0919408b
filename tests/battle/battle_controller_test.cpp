/*
 * Runs a BattleController frame by frame and checks its clocks, how the battle ends, its static
 * accessors, and what it sets up and takes down with its own lifetime. Each test starts in
 * deathmatch with a fake connection installed. A test that needs another mode, duration or title
 * changes the global data first and then calls Restart. Time comes from two sources, the frame
 * length given to RunFrames and the room clock `now`; Frames moves both, and a test can also move
 * just one. Expectations on elapsed time need StartClocks first, since both clocks stand at zero
 * until then.
 */
#include "src/battle/battle_controller.h"

#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/ui/text_mesh.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/input.h"
#include "platform/input/input_manager.h"
#include "src/battle/battle_connection_state.h"
#include "src/battle/gold_rush.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_hud.h"
#include "src/hud/table/stat_table.h"
#include "src/core/dispatcher.h"
#include "src/core/input.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/fx/audio/music_box.h"
#include "src/hud/shell/battle_gui.h"
#include "src/tutorials/tutorials_controller.h"
#include "src/weapons/shell_hit_dispatcher.h"
#include "src/weapons/shell_pool_manager.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Mode = GameData::GameMode;

// Stands in for the battle's connection, so a test can imitate a reconnect by flipping `inBattle`
// without touching the network.
class FakeConnection : public BattleConnectionState {
public:
    bool InBattle() const override { return inBattle; }
    bool inBattle = true;
};

class BattleControllerTest : public kr_test::VehicleTest {
protected:
    BattleControllerTest() {
        SetMode(static_cast<std::int32_t>(Mode::Deathmatch));
        // The link gets the address of a fixture member, so it has to be emptied before that
        // member is destroyed.
        UpwardLink<BattleConnectionState>::Install(&connection);
    }
    // This body runs before `connection` is destroyed, so the link never points at a dead object.
    // The base fixture's own teardown then runs with no connection installed.
    ~BattleControllerTest() override { UpwardLink<BattleConnectionState>::Install(nullptr); }

    // A fresh controller, so that it takes the battle's mode and duration as they are now.
    void Restart() {
        // The old controller has to be gone at once: one added while another lives stays inert and
        // does not become the Instance.
        engine::Object::DestroyImmediate(battle->gameObject());
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
    }
    // Frames of 0.1 s, the room clock moving with them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The room clock moves before the frame runs, so that frame already sees the 0.1 s
            // step.
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    // The own vehicle comes into play and a vehicle joins: the clocks run.
    void StartClocks() {
        // The own vehicle has to exist before the join event is sent; without it the event leaves
        // the clocks stopped.
        MakeMine(Spawn(1));
        Dispatcher::Send(EventId::TankJoinedBattle, nullptr, Dispatcher::EventTargetType::Local);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(battle->roomWasFulled);
    }

    FakeConnection connection;
};

TEST_F(BattleControllerTest, WithoutAControllerTheAccessorsAnswerDefaults) {
    const kr_test::ValueScope<std::int32_t> team(BattleState::myPlayerTeamId);
    // Both values differ from the defaults expected below, so the answers -1 and 0 cannot be
    // leftovers of the destroyed controller.
    battle->myPlayerId = 3;
    BattleState::myPlayerTeamId = 1;
    engine::Object::DestroyImmediate(battle->gameObject());
    EXPECT_EQ(BattleController::Instance(), nullptr);
    EXPECT_EQ(BattleController::MyPlayerId(), -1);
    EXPECT_EQ(BattleController::MyVehicle(), nullptr);
    EXPECT_EQ(BattleController::MyPlayerTeamId(), 0);
    // Without a controller the battle counts as finished, not as one still to begin, and nobody
    // counts as being in it.
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_FALSE(BattleController::PlayerInBattle());
    EXPECT_EQ(BattleController::TimeInBattleNet(), 0.0f);
    EXPECT_EQ(BattleState::myPlayerTeamId, 1) << "the team is kept for the next battle scene";
}

TEST_F(BattleControllerTest, ASecondControllerStaysInert) {
    auto* second = engine::GameObject::Create("Battle2")->AddComponent<BattleController>();
    EXPECT_EQ(BattleController::Instance(), battle);
    // Destroying the inert controller must not clear the Instance that belongs to the first one.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(BattleController::Instance(), battle);
}

TEST_F(BattleControllerTest, TheClocksCountOnlyInBattleAndSkipJumps) {
    Frames(5);
    EXPECT_EQ(battle->timeInBattleEngine, 0.0f) << "before the clocks start";
    StartClocks();
    Frames(10);
    EXPECT_NEAR(battle->timeInBattleEngine, 1.0f, 1e-4f);
    EXPECT_NEAR(battle->timeInBattleNet, 1.0f, 1e-4f);

    connection.inBattle = false;
    // The room clock goes on by 3 s here while the connection is out of battle, and neither clock
    // may take any of it.
    Frames(30);
    EXPECT_NEAR(battle->timeInBattleEngine, 1.0f, 1e-4f) << "a reconnect adds nothing";
    EXPECT_NEAR(battle->timeInBattleNet, 1.0f, 1e-4f);
    connection.inBattle = true;
    // Only the engine gets a frame, so its clock goes from 1.0 to 1.1. Any part of the 3 s stretch
    // still waiting to be counted would now show up in the network clock.
    runtime.RunFrames(1, 0.1f);  // the room clock stands still: the stretch left no step behind
    EXPECT_NEAR(battle->timeInBattleNet, 1.0f, 1e-4f);
    EXPECT_NEAR(battle->timeInBattleEngine, 1.1f, 1e-4f);

    // Frames(1) adds its own 0.1, so the controller sees one step of reconnectTimeout + 1.1 s and
    // drops it whole instead of cutting it to the limit.
    now += GameData::reconnectTimeout + 1.0;
    Frames(1);
    EXPECT_NEAR(battle->timeInBattleNet, 1.0f, 1e-4f) << "a jump above reconnectTimeout adds 0";
    // An ordinary step counts again and brings 1.0 to 1.1, so the dropped jump still moved the
    // point from which the next step is measured.
    Frames(1);
    EXPECT_NEAR(battle->timeInBattleNet, 1.1f, 1e-4f);
}

TEST_F(BattleControllerTest, AVehicleJoiningStartsTheClocksOnceAndClearsTheStatusLine) {
    engine::GameObject* label = engine::GameObject::Create("Status");
    engine::GameObject::Create("BattleGUI")->AddComponent<BattleGUI>()->lblStatusBar = label->AddComponent<ui::TextMesh>();
    // The same event that StartClocks sends, but with no own vehicle: the clocks stay stopped and
    // the label stays visible.
    Dispatcher::Send(EventId::TankJoinedBattle, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(battle->roomWasFulled) << "not without the own vehicle";
    EXPECT_TRUE(label->activeSelf());
    StartClocks();
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(BattleControllerTest, TheNavalTitlesVehiclesPassThroughTheWaterForTheBattle) {
    const std::int32_t water = engine::LayerMask::NameToLayer("Water");
    const std::int32_t player = engine::LayerMask::NameToLayer("Player");
    const std::int32_t bot9 = engine::LayerMask::NameToLayer("Bot9");
    EXPECT_FALSE(physics::Physics::GetIgnoreLayerCollision(water, player)) << "a ground title";
    // The title has to change before Restart, because the controller sets up the layers for the
    // title it finds when it is created.
    GameData::SetCurrentGame(Game::Dolquay);
    Restart();
    EXPECT_TRUE(physics::Physics::GetIgnoreLayerCollision(water, player));
    EXPECT_TRUE(physics::Physics::GetIgnoreLayerCollision(water, bot9));
    // Ignored layer pairs are global physics state, so the controller has to restore them when it
    // goes, or they would carry over into whatever runs next.
    engine::Object::DestroyImmediate(battle->gameObject());
    battle = nullptr;
    EXPECT_FALSE(physics::Physics::GetIgnoreLayerCollision(water, player));
    EXPECT_FALSE(physics::Physics::GetIgnoreLayerCollision(water, bot9));
}

TEST_F(BattleControllerTest, TheBattleEndsByTheNetworkClock) {
    // Set before Restart, since a running controller keeps the duration it was created with.
    GameData::battleDuration = 2.0f;
    Restart();
    StartClocks();
    battle->playerInBattle = true;
    Frames(5);
    // Five frames use 0.5 s of the 2 s; the 1.5 s left are answered as 1, so the fraction is
    // dropped and not rounded up.
    EXPECT_EQ(BattleController::TimeRemaining(), 1);
    EXPECT_FALSE(BattleController::IsBattleFinished());
    // Brings the total to 2.5 s, past the duration of 2 s.
    Frames(20);
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_TRUE(BattleController::BattleAccomplished());
    EXPECT_FALSE(battle->enabled()) << "its per-frame work stops";
}

TEST_F(BattleControllerTest, TheBattleTutorialNeverEndsByTime) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    Restart();
    // The largest int32 means no time limit, and it is answered even before the clocks have
    // started.
    EXPECT_EQ(BattleController::TimeRemaining(), std::numeric_limits<std::int32_t>::max());
    StartClocks();
    battle->playerInBattle = true;
    Frames(20);
    EXPECT_FALSE(BattleController::IsBattleFinished());
}

TEST_F(BattleControllerTest, TheBattleTutorialGetsItsControllerAndWaitsForItsLessons) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    Restart();
    runtime.RunFrames(3, 0.1f);
    engine::GameObject* holder = engine::GameObject::Find("TutorialsController");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->GetComponent<TutorialsController>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("BattleTutorial"), nullptr) << "its lessons wait for the tutorials bundle";
}

TEST_F(BattleControllerTest, BeforeReconnectingEmptiesTheRegistryAndKeepsTheClocks) {
    StartClocks();
    Frames(3);
    // Set by hand, to show that the id outlives the reconnect while the vehicle pointer and the
    // registry are emptied.
    battle->myPlayerId = 1;
    Dispatcher::Send(EventId::BeforeReconnecting, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(BattleState::allVehicles.empty());
    EXPECT_EQ(battle->myVehicle, nullptr);
    EXPECT_EQ(battle->myPlayerId, 1);
    EXPECT_TRUE(battle->roomWasFulled);
    EXPECT_NEAR(battle->timeInBattleEngine, 0.3f, 1e-4f);
}

TEST_F(BattleControllerTest, VehicleListsLeaveOutBotsAndInTeamModeTheOtherTeam) {
    using Set = BattleController::VehiclesSet;
    // Players 1 and 3 are in team 0 and player 2 is in team 1. The bot shares the own team, so its
    // absence from the lists comes from being a bot and not from its team.
    const auto build = [this] {
        MakeMine(Spawn(1, 0));
        Spawn(2, 1);
        Spawn(3, 0);
        SpawnBot(905, 0);
    };
    build();
    const std::vector<std::int32_t> all{1, 2, 3};
    EXPECT_EQ(BattleController::GetVehiclesIdList(Set::AllExcludeBots), all);
    // In deathmatch the team is ignored, so player 2 of team 1 is listed too.
    EXPECT_EQ(BattleController::GetVehiclesIdList(Set::AllInDeathMatchOrYourTeamExcludeBots), all);
    // For a number that selects no set the list is empty, although three players are registered.
    EXPECT_TRUE(BattleController::GetVehiclesIdList(static_cast<Set>(7)).empty());

    SetMode(static_cast<std::int32_t>(Mode::Team));
    // The mode is taken at creation, so the controller is made anew after SetMode and the vehicles
    // are spawned again for it.
    Restart();
    build();
    EXPECT_TRUE(battle->IsTeamMode());
    EXPECT_EQ(BattleController::GetVehiclesIdList(Set::AllExcludeBots), all);
    // The own vehicle is in team 0, which leaves 1 and 3; player 2 drops out by team and 905 as a
    // bot.
    EXPECT_EQ(BattleController::GetVehiclesIdList(Set::AllInDeathMatchOrYourTeamExcludeBots),
              (std::vector<std::int32_t>{1, 3}));
}

TEST_F(BattleControllerTest, TheGoldRushAndTheMusicEndWithTheBattle) {
    // Has to be set before Restart, as the gold rush is activated while the new controller starts.
    GameData::IsGoldRushEnabled = true;
    Restart();
    EXPECT_TRUE(GoldRush::Activated());
    ASSERT_NE(GoldRush::Instance(), nullptr);
    EXPECT_EQ(GoldRush::Instance()->leader, 0);

    engine::GameObject* music = engine::GameObject::Create("Music");
    auto* source = music->AddComponent<audio::AudioSource>();
    source->SetClip(audio::AudioClip::Create("battle", 60.0f));
    music->AddComponent<MusicBox>();
    MusicBox::Play();
    // The source has to be playing here, or its silence after the controller's end would prove
    // nothing.
    EXPECT_TRUE(source->isPlaying());

    engine::Object::DestroyImmediate(battle->gameObject());
    EXPECT_FALSE(GoldRush::Activated());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BattleControllerTest, TheBattleBatchesShellHitsPreloadsTheShellsAndForgetsThemAtItsEnd) {
    Frames(1);
    ASSERT_NE(ShellHitDispatcher::Instance(), nullptr);
    // The dispatcher sits on the controller's own game object, so destroying that object takes it
    // along.
    EXPECT_EQ(ShellHitDispatcher::Instance()->gameObject(), battle->gameObject());
    MakeMine(Spawn(1));
    for (const char* name : {"Shell_MachineGun", "Shell_1", "Shell_2", "Shell_3"}) {
        EXPECT_NE(ShellPoolManager::Find(name), nullptr) << name;
    }
    // The shell pools are looked up by a static call, so they have to be emptied when the battle
    // ends and not be left to the next one.
    engine::Object::DestroyImmediate(battle->gameObject());
    EXPECT_EQ(ShellPoolManager::Find("Shell_1"), nullptr);
    EXPECT_EQ(ShellHitDispatcher::Instance(), nullptr);
}

TEST_F(BattleControllerTest, TheMasksAreTheBattlesLayers) {
    // PlayerLayer is a layer index and is compared with NameToLayer, while the masks are bit sets
    // and are compared with GetMask.
    EXPECT_EQ(BattleState::PlayerLayer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(BattleState::TerrainLayerMask(), engine::LayerMask::GetMask({"Terrain"}));
    EXPECT_NE(BattleState::HitMask() & engine::LayerMask::GetMask({"CritZone", "Bot9", "Water"}), 0);
    const std::int32_t common = BattleState::CommonVehicleMask();
    EXPECT_EQ(common, engine::LayerMask::GetMask({"Player", "Enemy", "Friend"}) | BattleState::BotLayersMask());
}

// A battle interface with the battle settings and the quick chat open; each closes once.
class OpenWindowsHud : public BattleHud {
public:
    // std::exchange hands back the old flag and clears it: the first call answers true, the next
    // false. That answer tells the back key whether it has closed something or should go on to the
    // next step.
    bool CloseBattleSettings() override { return std::exchange(settingsShown, false); }
    bool HideQuickChat() override { return std::exchange(quickChatShown, false); }
    bool settingsShown = true;
    bool quickChatShown = true;
};

TEST_F(BattleControllerTest, TheBackKeyClosesTheSettingsThenTheQuickChatThenOpensTheTableToQuit) {
    // The key reaches the game only through the whole chain: an action, a player that owns the
    // keyboard, and a map tying Escape to that action in the category of the current interface.
    input::InputManager inputs;
    const std::int32_t back = inputs.AddAction("Back", input::ActionType::Button);
    input::Player& player = inputs.AddPlayer("Player0");
    player.AddController(inputs.keyboard());
    player.AddMap({std::string(Kroval::Input::CategoryOf(TitleLookup::CurInterface())), "Default",
                   input::ControllerType::Keyboard, 0, false,
                   {{back, input::ElementType::Button, input::KeyboardController::ButtonOf(engine::KeyCode::Escape),
                     input::AxisContribution::Positive}}});
    StatTable* table = engine::GameObject::Create("Table")->AddComponent<StatTable>();
    OpenWindowsHud hud;
    UpwardLink<BattleHud>::Install(&hud);
    const auto pressBack = [&] {
        // One tap followed by two frames, so each call counts as a single press that has been
        // handled and let go.
        engine::Input::InjectKeyTap(engine::KeyCode::Escape);
        Frames(2);
    };

    pressBack();
    EXPECT_FALSE(StatTable::OnScreen()) << "no own vehicle: nothing to quit";
    // The press without a vehicle may already have closed a window, so both are opened again and
    // the sequence starts from a known state.
    hud.settingsShown = hud.quickChatShown = true;
    MakeMine(Spawn(1));
    // One press closes one thing: the settings go first, and the quick chat has to stay open until
    // the next press.
    pressBack();
    EXPECT_FALSE(hud.settingsShown);
    EXPECT_TRUE(hud.quickChatShown);
    EXPECT_FALSE(StatTable::OnScreen());
    pressBack();
    EXPECT_FALSE(hud.quickChatShown);
    EXPECT_FALSE(StatTable::OnScreen());
    pressBack();
    EXPECT_EQ(StatTable::State(), StatTable::TableState::Quit);
    EXPECT_EQ(table->ShownRows().size(), BattleState::GameStat.size());
    // No new tap is sent, so two further frames must leave the table as it is.
    Frames(2);
    EXPECT_EQ(StatTable::State(), StatTable::TableState::Quit) << "held or untouched, the key does nothing more";
    // `hud` is a local object, so the link has to be emptied before the test returns.
    UpwardLink<BattleHud>::Install(nullptr);
}

TEST_F(BattleControllerTest, ItsEndEmptiesTheNetworkCallbackTargetsItWasGiven) {
    // Both listeners count the same callback and differ only in how they are registered: `added`
    // through the connection manager, `own` directly with the network.
    struct Listener : net::NetCallbacks {
        void OnRoomPropertiesChanged(const net::Hashtable&) override { ++heard; }
        int heard = 0;
    } added, own;
    Join(false);
    BattleConnectManager::AddNetMessageTarget(&added);
    net::Network::AddCallbackTarget(&own);  // as the dispatcher's receiver is
    net::Network::SetRoomProperties({{"stake", 4}});
    Run(0.5);
    // Shows that `added` was reached at all; without this the unchanged count after the battle's
    // end would mean nothing.
    ASSERT_EQ(added.heard, 1);
    engine::Object::DestroyImmediate(battle->gameObject());
    // A second change after the controller is gone: `added` stays at 1 while `own` goes from 1 to
    // 2.
    net::Network::SetRoomProperties({{"stake", 5}});
    Run(0.5);
    EXPECT_EQ(added.heard, 1);
    EXPECT_EQ(own.heard, 2) << "a receiver the connection manager was not given stays";
    // `own` lives on the stack and the controller's end left it registered, so the test has to
    // take it out itself.
    net::Network::RemoveCallbackTarget(&own);
}

}  // namespace
