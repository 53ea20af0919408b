#include "src/hud/table/top_panel_values.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/gold_rush.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/hud/gold_rush_marks_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

class Battle : public BattleState {
public:
    Battle() { EnterBattle(); }
    ~Battle() { LeaveBattle(); }
};

class TopPanelGoldRushTest : public kr_test::EngineTest {
protected:
    TopPanelGoldRushTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        UpwardLink<GoldRushMarks>::Install(&marks);
        battle.myPlayerId = 4;
        section = engine::GameObject::Create("GoldRush");
        section->SetActive(false);
        panel = engine::GameObject::Create("TopPanel")->AddComponent<TopPanelValues>();
        panel->goldRushSection = section;
        panel->goldRushAward = engine::GameObject::Create("Award")->AddComponent<ui::TextMesh>();
        GoldRush::ActivateForBattle();
    }
    ~TopPanelGoldRushTest() override {
        GoldRush::Disactivate();
        UpwardLink<GoldRushMarks>::Install(nullptr);
    }

    GoldRushMarksLink marks;
    Battle battle;
    engine::GameObject* section = nullptr;
    TopPanelValues* panel = nullptr;
};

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
    GoldRush::SetTotalStake(0);
    EXPECT_EQ(panel->goldRushAward->text(), "0");
    EXPECT_FALSE(section->activeSelf()) << "the pot was paid";
}

TEST_F(TopPanelGoldRushTest, TheOwnVehiclesAppearanceShowsTheState) {
    GoldRush::Instance()->currentStake = 30;
    GoldRush::Instance()->leader = 4;
    GoldRush::Instance()->awardPermission = true;
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_EQ(panel->goldRushAward->text(), "30");
    EXPECT_TRUE(section->activeSelf());
}

}  // namespace
