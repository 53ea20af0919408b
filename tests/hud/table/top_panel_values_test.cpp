/*
 * Drives the battle interface's top panel through events and static calls and reads back its
 * labels, using two fixtures. The gold rush fixture wires only the section and the award label,
 * then changes pot, leader and permission through GoldRush. The other fixture gives the panel its
 * clock, offer, name, money and experience widgets inside the test room's battle. Both assign the
 * widgets before an event is sent or a frame is run, since the panel writes straight into them.
 */
#include "src/hud/table/top_panel_values.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/battle/gold_rush.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/hud/gold_rush_marks_link.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/hud/hud_tree.h"
#include "tests/testing/engine_fixture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Keeps the battle state entered for as long as the object lives, so a fixture holding it as a
// member also leaves the battle when a test stops early at a failed assertion.
class Battle : public BattleState {
public:
    Battle() { EnterBattle(); }
    ~Battle() { LeaveBattle(); }
};

// The own player has id 4, so in these tests leader 4 is the player himself and leader 7 is
// somebody else. The members are built before the constructor body runs, so the battle is already
// entered when the dispatcher is created.
class TopPanelGoldRushTest : public kr_test::EngineTest {
protected:
    TopPanelGoldRushTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        UpwardLink<GoldRushMarks>::Install(&marks);
        battle.myPlayerId = 4;
        section = engine::GameObject::Create("GoldRush");
        // The section starts hidden, so finding it active later means that something showed it.
        section->SetActive(false);
        panel = engine::GameObject::Create("TopPanel")->AddComponent<TopPanelValues>();
        panel->goldRushSection = section;
        panel->goldRushAward = engine::GameObject::Create("Award")->AddComponent<ui::TextMesh>();
        GoldRush::ActivateForBattle();
    }
    // The body runs before the members are destroyed: the gold rush ends while the battle still
    // exists, and the link is cleared before marks, which it points to, goes away.
    ~TopPanelGoldRushTest() override {
        GoldRush::Disactivate();
        UpwardLink<GoldRushMarks>::Install(nullptr);
    }

    GoldRushMarksLink marks;
    Battle battle;
    engine::GameObject* section = nullptr;
    TopPanelValues* panel = nullptr;
};

// The section needs three things at once: the own player leading, permission given and a pot above
// zero. The label follows the pot alone, so "60" is already written while the section is still
// hidden.
TEST_F(TopPanelGoldRushTest, ThePotShowsAndTheSectionOnlyForAnOwnLeaderAllowedToWin) {
    GoldRush::SetTotalStake(60);
    EXPECT_EQ(panel->goldRushAward->text(), "60");
    GoldRush::SetLeader(4);
    EXPECT_FALSE(section->activeSelf()) << "no permission yet";
    GoldRush::SetAwardPermission(true);
    EXPECT_TRUE(section->activeSelf());
    GoldRush::SetLeader(7);
    EXPECT_FALSE(section->activeSelf());
    GoldRush::SetLeader(4);
    // With leader 4 back and the permission still granted, the empty pot is the one condition left
    // that can hide the section.
    GoldRush::SetTotalStake(0);
    EXPECT_EQ(panel->goldRushAward->text(), "0");
    EXPECT_FALSE(section->activeSelf()) << "the pot was paid";
}

TEST_F(TopPanelGoldRushTest, TheOwnVehiclesAppearanceShowsTheState) {
    // The fields are written directly, not through the setters used above, so the panel has to
    // pick up the 30 when the event below arrives.
    GoldRush::Instance()->currentStake = 30;
    GoldRush::Instance()->leader = 4;
    GoldRush::Instance()->awardPermission = true;
    // The event carries no payload, so the values shown must come from the gold rush state.
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_EQ(panel->goldRushAward->text(), "30");
    EXPECT_TRUE(section->activeSelf());
}

}  // namespace

namespace {

// The clock and the prolongation offer in a battle of the test room.
class TopPanelTest : public kr_test::VehicleTest {
protected:
    // The object stays inactive while the component is added and its widgets are assigned, so the
    // panel first becomes active with all of these fields set.
    TopPanelTest() {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        engine::GameObject* object = engine::GameObject::Create("TopPanel");
        object->SetActive(false);
        panel = object->AddComponent<TopPanelValues>();
        panel->timer = kr_test::At(object, "Timer")->AddComponent<ui::TextMesh>();
        panel->lblProlongGamePrice = kr_test::At(object, "Prolong/Price")->AddComponent<ui::TextMesh>();
        panel->btnProlongGame = kr_test::At(object, "Prolong");
        panel->sprProlongGame = kr_test::At(object, "Prolong/Sprite")->AddComponent<ui::Sprite>();
        panel->earnedExperience = kr_test::At(object, "Experience")->AddComponent<ui::TextMesh>();
        panel->earnedSilver = kr_test::At(object, "Silver")->AddComponent<ui::TextMesh>();
        panel->earnedGold = kr_test::At(object, "Gold")->AddComponent<ui::TextMesh>();
        panel->nickName = kr_test::At(object, "Nick")->AddComponent<ui::TextMesh>();
        object->SetActive(true);
    }

    TopPanelValues* panel = nullptr;
};

TEST_F(TopPanelTest, TheClockShowsMinutesAndSecondsLeftAndKeepsTheLastTimeWhenItRunsOut) {
    // 125 seconds are 2 x 60 + 5, hence "02:05". A negative duration leaves that text alone, and
    // 59 then gives "00:59", which proves that the clock still runs afterwards. Each change needs
    // a frame before the text is read.
    battle->battleDuration = 125.0f;
    Frames(1);
    EXPECT_EQ(TopPanelValues::Timer(), "02:05");
    battle->battleDuration = -5.0f;
    Frames(1);
    EXPECT_EQ(TopPanelValues::Timer(), "02:05") << "never a negative time";
    battle->battleDuration = 59.0f;
    Frames(1);
    EXPECT_EQ(TopPanelValues::Timer(), "00:59");
}

TEST_F(TopPanelTest, TheOfferPulsesTheButtonButNotTheUgrastanPriceAndGoesWhenTakenDown) {
    TopPanelValues::ShowCriticalTime(true, 4);
    Frames(1);
    EXPECT_TRUE(panel->btnProlongGame->activeSelf());
    EXPECT_EQ(panel->lblProlongGamePrice->text(), "4");
    EXPECT_EQ(panel->timer->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Both alphas are sampled in the same frame. Three frames later the sprite's must differ while
    // the price's must be exactly the same.
    const float priceAlpha = panel->lblProlongGamePrice->color().a;
    const float first = panel->sprProlongGame->color().a;
    Frames(3);
    EXPECT_NE(panel->sprProlongGame->color().a, first) << "the sprite pulses";
    EXPECT_EQ(panel->lblProlongGamePrice->color().a, priceAlpha);
    TopPanelValues::ShowCriticalTime(false, 8);
    Frames(2);
    EXPECT_FALSE(TopPanelValues::CriticalTime());
    EXPECT_FALSE(panel->btnProlongGame->activeSelf());
    EXPECT_TRUE(panel->timer->enabled());
}

TEST_F(TopPanelTest, TheOwnVehicleBringsItsPlayersNameAndTheProfilesMoney) {
    ProfileInfo::silver = 12500;
    ProfileInfo::gold = 7;
    // The money and the name are set before the vehicle becomes the main one. No frame runs
    // between that call and the checks, so the panel must fill its labels during the call.
    kr_test::TestVehicle* mine = Spawn(battle->myPlayerId);
    mine->data->playerName = "Ace";
    battle->SetMainVehicle(*mine);
    EXPECT_EQ(TopPanelValues::NickName(), "Ace");
    EXPECT_EQ(panel->earnedSilver->text(), MiscTools::GetCultureSpecificFormatOfNumber(12500));
    EXPECT_EQ(panel->earnedGold->text(), "7");
}

TEST_F(TopPanelTest, ExperienceAddsUpWithThousandsSeparators) {
    // Neither 600 nor 700 reaches a thousand, but their sum 1300 does, so this checks both adding
    // and grouping. The payload lives for one pass of the loop only, so a listener must not keep
    // its pointer.
    for (const std::int32_t amount : {600, 700}) {
        EventInfo_I acquired(amount);
        Dispatcher::SendLocalEvent(EventId::ExperienceAcquired, &acquired);
    }
    EXPECT_EQ(panel->earnedExperience->text(), MiscTools::GetCultureSpecificFormatOfNumber(1300));
}

}  // namespace
