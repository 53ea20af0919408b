/*
 * Checks that a BonusBoardLink passes on the dispatcher's registered bonuses in order, with their
 * view ids and taken flags. One board is read before and after the dispatcher appears, so it
 * cannot settle for what it found when it was constructed.
 */
#include "src/bots/bonus_board_link.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_item.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

BonusItem* Item(int viewId) {
    auto* item = engine::GameObject::Create("Bonus")->AddComponent<BonusItem>();
    item->NetView().ViewId = viewId;
    BonusDispatcher::RegisterBonusItem(*item);
    return item;
}

TEST_F(EngineTest, TheBrainsSeeTheDispatchersBonusesWithTheirIdsAndTakes) {
    BonusBoardLink board;
    EXPECT_TRUE(board.Bonuses().empty()) << "no dispatcher, no bonuses";
    engine::GameObject::Create("Bonuses")->AddComponent<BonusDispatcher>();
    BonusItem* first = Item(7);
    BonusItem* second = Item(9);
    second->SetIsTaken(true);

    const auto bonuses = board.Bonuses();
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0], first);
    EXPECT_EQ(board.Id(*bonuses[1]), 9);
    EXPECT_FALSE(board.IsTaken(*first));
    EXPECT_TRUE(board.IsTaken(*second));
    // A component that is no BonusItem still gets an answer: id -1, and not taken.
    const auto* other = engine::GameObject::Create("Rock")->AddComponent<physics::BoxCollider>();
    EXPECT_EQ(board.Id(*other), -1);
    EXPECT_FALSE(board.IsTaken(*other));
}

}  // namespace
