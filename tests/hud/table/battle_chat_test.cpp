// Quick commands and the battle chat with three clients in the test room, team battle: this client
// and its team mate (scripted peer "b") on team 0, the other scripted peer "a" on team 1, and a bot.
#include "src/hud/table/battle_chat_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/net/scripted_peer.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/hud/shell/module_window_buttons.h"
#include "src/hud/table/battle_chat_commands.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/hud/table/stat_table_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

using Id = BattleChatCommands::Id;

// A chat line as the panel's item template, parsed from text. The numbers in "ref" point to the
// "id" of an object or component further down, so each pair must be changed together. The cast
// yields null if the text gives another kind of resource.
std::shared_ptr<engine::ObjectTemplate> ItemTemplate() {
    constexpr const char* kItem = R"({"objects": [{"name": "Item", "components": [
        {"type": "BattleChatPanelItem", "fields": {"wrapper": {"ref": 2}, "sprFlag": {"ref": 11}, "sprIcon": {"ref": 12},
            "lblPlayerNick": {"ref": 13}, "lblMessage": {"ref": 14}}}],
        "children": [{"id": 2, "name": "Wrapper", "children": [
            {"name": "Flag", "components": [{"id": 11, "type": "Sprite"}]},
            {"name": "Icon", "components": [{"id": 12, "type": "Sprite"}]},
            {"name": "Nick", "components": [{"id": 13, "type": "TextMesh", "fields": {"maxChars": 64}}]},
            {"name": "Message", "components": [{"id": 14, "type": "TextMesh", "fields": {"maxChars": 64}}]}]}]}]})";
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(kItem, typeid(engine::ObjectTemplate), "chat item"));
}

// Each module is created, given its fields and only then activated, so that it wakes complete. The
// short player names let the tests tell who stands in which column.
class BattleChatTest : public kr_test::StatTableTest {
protected:
    BattleChatTest() {
        StartBattle(GameData::GameMode::Team, 0);
        battle->myVehicle->data->playerName = "Me";
        mate = &room.AddPeer("b", "app", "v1");
        mate->JoinRoom("r");
        // Lets the mate's joining go through before its actor number is used for a tank.
        Run(0.1);
        mateVehicle = Spawn(mate->Actor(), 0, "", mate->Actor());
        mateVehicle->data->playerName = "Mate";
        foeVehicle = Spawn(peer->Actor(), 1, "", peer->Actor());
        foeVehicle->data->playerName = "Foe";
        SpawnBot(905, 0)->data->playerName = "Bot";

        commands = kr_test::MakeModule<BattleChatCommands>("ChatCommands");
        engine::GameObject* help = kr_test::At(commands->gameObject(), "Wrapper/HelpMe");
        helpButton = help->AddComponent<ui::UIItem>();
        // The item sits on the same object as the clickable element, so a click on that element
        // stands for choosing this command.
        help->AddComponent<BattleChatCommandItem>()->id = Id::HelpMe;
        commands->gameObject()->SetActive(true);

        panel = kr_test::MakeModule<BattleChatPanel>("ChatPanel");
        panel->itemsParent = panel->transform();
        panel->itemTemplate = ItemTemplate();
        // Only the usual shell has an icon of its own here. Any other weapon falls back to
        // "bonus_kill", which the kill test uses with the machine gun.
        panel->shellsData = {{ShellType::Usual, "kill_gun"}};
        panel->gameObject()->SetActive(true);
        auto icons = std::make_shared<ui::SpriteCollection>();
        // Holds every sprite name the tests can bring up. The slots start on "xx", so a name read
        // later shows that the panel really changed the sprite.
        for (const char* name : {"xx", "kill_gun", "bonus_kill"}) icons->Add(name, {10.0f, 10.0f, 0.0f});
        for (int k = 0; k < 3; ++k) {
            panel->Slot(k)->sprIcon->SetSprite(icons, "xx");
            panel->Slot(k)->sprFlag->SetSprite(icons, "xx");
        }

        button = kr_test::MakeModule<Module_ButtonOpenBattleCommands>("CommandsButton");
        engine::GameObject* look = kr_test::At(button->gameObject(), "Wrapper/Look");
        look->AddComponent<ui::UIItem>();
        button->activationScript = look->AddComponent<ActivatedUpDownButton>();
        button->delayProgressBar = kr_test::At(button->gameObject(), "Wrapper/Bar")->AddComponent<ProgressBar>();
        button->gameObject()->SetActive(true);
        // Drops what the peers received during the set-up, so that Heard answers for the test body
        // only.
        for (net::ScriptedPeer* each : {peer, mate}) each->ClearReceived();
    }

    static bool Heard(const net::ScriptedPeer& who) {
        const std::vector<std::int32_t> ids = EventIds(who);
        return std::find(ids.begin(), ids.end(), static_cast<std::int32_t>(EventId::BattleChatCommand)) != ids.end();
    }
    std::string Nick(int k) const { return panel->Slot(k)->lblPlayerNick->text(); }
    std::string Message(int k) const { return panel->Slot(k)->lblMessage->text(); }
    std::string Icon(int k) const { return panel->Slot(k)->sprIcon->CurrentSprite()->name; }
    bool Shown(int k) const { return panel->Slot(k)->wrapper->activeSelf(); }
    // The payload puts the victim before the killer, the reverse of the order on screen. The event
    // comes from peer "a", whoever the killer is.
    void Kill(std::int32_t victim, std::int32_t killer, ShellType shell) {
        FromPeer(EventId::TankKilled, EventInfo_III(victim, killer, static_cast<std::int32_t>(shell)));
    }

    net::ScriptedPeer* mate = nullptr;
    kr_test::TestVehicle* mateVehicle = nullptr;
    kr_test::TestVehicle* foeVehicle = nullptr;
    BattleChatCommands* commands = nullptr;
    ui::UIItem* helpButton = nullptr;
    BattleChatPanel* panel = nullptr;
    Module_ButtonOpenBattleCommands* button = nullptr;
};

TEST_F(BattleChatTest, ACommandReachesTheTeamMateAndThisClientButNotTheOtherTeam) {
    commands->OpenChatCommands();
    ASSERT_TRUE(BattleChatCommands::OnScreen());
    Click(helpButton);
    // The peers receive the command only once the network has run, so both checks of who heard it
    // wait for this.
    Run(0.1);
    EXPECT_FALSE(BattleChatCommands::OnScreen()) << "a chosen command closes the panel";
    EXPECT_TRUE(Heard(*mate));
    EXPECT_FALSE(Heard(*peer));
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(Nick(0), "Me");
    EXPECT_EQ(panel->Slot(0)->Data()->messageId, Id::HelpMe);
    EXPECT_FALSE(panel->Slot(0)->sprIcon->gameObject()->activeSelf()) << "a command has no weapon icon";
}

// The bar shows the share of the 15 s that has passed: 7.5 / 15 = 0.5. After 7.6 s more, 15.1 s in
// all, the wait is over, the button is free and the bar is back at 0.
TEST_F(BattleChatTest, TheOpenButtonWaitsTheCommandIntervalWithItsBarFilling) {
    commands->OpenChatCommands();
    Click(helpButton);
    EXPECT_FALSE(button->activationScript->Activated());
    commands->OpenChatCommands();
    EXPECT_FALSE(BattleChatCommands::OnScreen()) << "no second command within 15 s";
    For(7.5f);
    EXPECT_NEAR(button->delayProgressBar->Percentage(), 0.5f, 0.01f);
    For(7.6f);
    EXPECT_TRUE(button->activationScript->Activated());
    EXPECT_FLOAT_EQ(button->delayProgressBar->Percentage(), 0.0f);
    commands->OpenChatCommands();
    EXPECT_TRUE(BattleChatCommands::OnScreen());
}

// Records every fill it is given.
class FillRecordingBar : public ProgressBar {
public:
    // Still passes the value on, so the bar behaves as usual while its fills are kept.
    void SetPercentage(float value) override {
        fills.push_back(value);
        ProgressBar::SetPercentage(value);
    }
    std::vector<float> fills;
};

TEST_F(BattleChatTest, AnIntervalOfZeroFreesTheOpenButtonAtOnceAndNeverDividesByIt) {
    // The interval is static; the scope puts the old value back when the test ends, so later tests
    // keep their wait.
    const kr_test::ValueScope keepInterval(GameData::battleChatMessageSendInterval);
    GameData::battleChatMessageSendInterval = 0;
    auto* bar = kr_test::At(button->gameObject(), "Wrapper/Bar")->AddComponent<FillRecordingBar>();
    // Put in place before the click, so that it sees each fill of the wait from its start.
    button->delayProgressBar = bar;
    commands->OpenChatCommands();
    Click(helpButton);
    // Even with no interval the click blocks the button first, and the next frame frees it.
    EXPECT_FALSE(button->activationScript->Activated());
    Frames(1);
    EXPECT_TRUE(button->activationScript->Activated());
    // A share worked out as time over an interval of 0 would be infinite or not a number, and
    // either would fail here.
    for (const float fill : bar->fills) EXPECT_TRUE(std::isfinite(fill)) << fill;
}

// The sender and the named player are both real but differ, so the message is refused. The button
// stays free as well: a refused command must not start this client's wait.
TEST_F(BattleChatTest, ACommandNamingTheTeamMateButSentByTheOtherPeerIsRefused) {
    FromPeer(EventId::BattleChatCommand, EventInfo_U({net::Value(mate->Actor()), net::Value(std::int32_t{0})}));
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(button->activationScript->Activated());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "refused: it speaks for player"));
}

TEST_F(BattleChatTest, AKillShowsKillerWeaponIconAndVictimAndAFourthMessagePushesTheOldestOut) {
    // Peer "a" reports its own tank as the victim, which it may do; the line then reads killer,
    // icon, victim.
    Kill(peer->Actor(), mate->Actor(), ShellType::Usual);
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(Nick(0), "Mate");
    EXPECT_EQ(Icon(0), "kill_gun");
    EXPECT_EQ(Message(0), "Foe");
    // The victim is now bot 905, for which this peer may not speak, so the first kill stays the
    // newest line and no second one appears.
    FromPeer(EventId::TankKilled, EventInfo_III(905, peer->Actor(), static_cast<std::int32_t>(ShellType::MachineGun)));
    EXPECT_FALSE(Shown(1)) << "only the master speaks for a bot";
    EXPECT_EQ(Nick(0), "Mate");
    // Sent directly and not through the panel, so the two commands can follow each other without
    // the 15 s wait.
    commands->SendChatMessage(battle->myPlayerId, Id::Thanks);
    commands->SendChatMessage(battle->myPlayerId, Id::Attack);
    Kill(peer->Actor(), battle->myPlayerId, ShellType::MachineGun);
    EXPECT_EQ(Icon(0), "bonus_kill") << "a weapon without an icon";
    EXPECT_EQ(Nick(0), "Me");
    // The newest line is slot 0 and the others move down: the kill, then Attack, then Thanks. The
    // first kill was the fourth from the top and has dropped out.
    EXPECT_EQ(panel->Slot(1)->Data()->messageId, Id::Attack);
    EXPECT_EQ(panel->Slot(2)->Data()->messageId, Id::Thanks);
    EXPECT_TRUE(Shown(2));
}

// Other players name themselves: a colour code in a name styles nothing of the panel.
TEST_F(BattleChatTest, ColourCodesInTheNamesOfKillerAndVictimAreNotShown) {
    // A code is "^C" and eight hex digits; taking out both leaves "Ma" and "te".
    mateVehicle->data->playerName = "^CFF0000FFMa^C00FF00FFte";
    // One code inside another. Removing the inner "^CFF0000FF" leaves "Fo^C0000FFFFe", where the
    // rest has joined into a new code, so the name must be stripped until no code is left to reach
    // "Foe".
    foeVehicle->data->playerName = "Fo^C^CFF0000FF0000FFFFe";
    Kill(peer->Actor(), mate->Actor(), ShellType::Usual);
    ASSERT_TRUE(Shown(0));
    EXPECT_EQ(Nick(0), "Mate");
    EXPECT_EQ(Message(0), "Foe");
}

TEST_F(BattleChatTest, AMessageExpiresAfterTenSecondsOfRealTime) {
    commands->SendChatMessage(battle->myPlayerId, Id::Attack);
    // The two waits lie on either side of the limit: 9.8 s is still shown, 10.2 s is not.
    For(9.8f);
    EXPECT_TRUE(Shown(0));
    For(0.4f);
    EXPECT_FALSE(Shown(0));
    // A new message after the expiry takes slot 0 alone. Had the old one only been hidden and not
    // dropped, it would come back in slot 1.
    commands->SendChatMessage(battle->myPlayerId, Id::Negative);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1)) << "an expired message is not shown again";
}

TEST_F(BattleChatTest, ThePanelHidesWhileAWindowIsShownAndAfterTheBattleEnd) {
    panel->SetActive(true);
    commands->OpenChatCommands();
    EXPECT_FALSE(BattleChatPanel::OnScreen());
    // The second call closes the command panel again. No command was chosen, so the 15 s wait does
    // not come into it.
    commands->OpenChatCommands();
    EXPECT_TRUE(BattleChatPanel::OnScreen());
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, StatTable::TableState::Quit);
    EXPECT_FALSE(BattleChatPanel::OnScreen());
    StatTable::Hide();
    EXPECT_TRUE(BattleChatPanel::OnScreen());
    // The flag is set before the event goes out, so that handlers asking the battle for its state
    // already find it finished.
    battle->isBattleFinished = true;
    Dispatcher::SendLocalEvent(EventId::BattleEnd);
    EXPECT_FALSE(BattleChatPanel::OnScreen());
}

}  // namespace
