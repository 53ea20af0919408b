// The arrows toward enemies out of view: the five nearest with falling opacity, places in the count
// taken by enemies in view, placement on the ellipse, hiding on death, the highlighted launcher
// and friends that joined before the own vehicle.
#include "src/hud/indicators/enemy_pointers.h"

#include <gtest/gtest.h>

#include "platform/ui/base_sprite.h"
#include "tests/hud/indicators/indicator_battle.h"

namespace {

// A pointer object with its sprite on a child named "Arrow", so the arrow can be scaled and
// coloured apart from the pointer's own transform.
constexpr const char* kPointer =
    R"({"objects": [{"name": "Pointer", "components": [{"type": "EnemyPointer"}],
        "children": [{"name": "Arrow", "components": [{"type": "Sprite"}]}]}]})";

// Builds the pointers with an ellipse of 300 by 200 and adds the own vehicle. Enemies come in
// through Enemy, and arrows are shown or hidden by a selection, for which the tests run three
// frames.
class EnemyPointersTest : public kr_test::IndicatorBattle {
protected:
    EnemyPointersTest() {
        SetMode(2);
        pointers = Make<EnemyPointers>("Pointers", [](EnemyPointers& p) {
            p.pointerPrefab = Template(kPointer);
            p.fieldSize = {300.0f, 200.0f};
        });
        Mine();
    }
    // An enemy of team 1 at `position` with its arrow.
    EnemyPointer* Enemy(std::int32_t playerId, engine::Vector3 position) {
        // The vehicle is spawned and placed before the join is announced, because the announcement
        // is what leads to its arrow, which is then looked up by player id.
        Place(SpawnBot(playerId, 1), position);
        Joined(playerId);
        return pointers->GetPointer(playerId);
    }
    static bool Shown(const EnemyPointer* pointer) { return pointer->gameObject()->activeSelf(); }
    static float Alpha(const EnemyPointer* pointer) { return pointer->Sprite()->color().a; }

    EnemyPointers* pointers = nullptr;
};

TEST_F(EnemyPointersTest, SixEnemiesBehindShowFiveArrowsFadingFromOneToPointSix) {
    std::vector<EnemyPointer*> arrows;
    // Distances run from 60 for 901 down to 10 for 906, so the order of joining is the reverse of
    // the order of nearness.
    for (int i = 0; i < 6; ++i) arrows.push_back(Enemy(901 + i, {0.0f, 0.0f, -10.0f * static_cast<float>(6 - i)}));
    Frames(3);  // a selection
    // 906 is nearest (10 behind), 901 the farthest.
    const float expected[] = {0.0f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    // 901 is the sixth nearest and falls outside the five places.
    EXPECT_FALSE(Shown(arrows[0]));
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(Shown(arrows[i])) << i;
        // Opacity drops by 0.1 with each place: 906 has 1.0, 905 has 0.9, down to 0.6 for 902.
        EXPECT_NEAR(Alpha(arrows[i]), expected[i], 1e-5f) << i;
    }
}

TEST_F(EnemyPointersTest, AnEnemyInViewTakesAPlaceWithoutAnArrow) {
    // Five units ahead, this enemy is in view and also nearer than all the others, so it takes the
    // first of the five places.
    EnemyPointer* inView = Enemy(901, {0.0f, 0.0f, 5.0f});
    std::vector<EnemyPointer*> behind;
    for (int i = 0; i < 5; ++i) behind.push_back(Enemy(902 + i, {0.0f, 0.0f, -10.0f - 10.0f * static_cast<float>(i)}));
    Frames(3);
    EXPECT_FALSE(Shown(inView));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(behind[i])) << i;
        // The nearest enemy behind still gets full opacity. The one in view uses up a place but
        // does not start the fading.
        EXPECT_NEAR(Alpha(behind[i]), 1.0f - 0.1f * static_cast<float>(i), 1e-5f) << i;
    }
    EXPECT_FALSE(Shown(behind[4])) << "the sixth nearest shows none";
}

TEST_F(EnemyPointersTest, ArrowsSitOnTheEllipseTowardTheirEnemy) {
    EnemyPointer* right = Enemy(901, {40.0f, 0.0f, 0.0f});
    // Ahead of the vehicle but high enough to be out of view, so its arrow belongs at the top of
    // the ellipse.
    EnemyPointer* above = Enemy(902, {0.0f, 30.0f, 20.0f});
    Frames(1);
    // The horizontal half-axis is fieldSize.x, 300, and the vertical one fieldSize.y, 200; the
    // enemy's own distance of 40 does not matter.
    EXPECT_NEAR(right->transform()->localPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(right->transform()->localPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(above->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(above->transform()->localPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR((right->transform()->rotation() * engine::Vector3::up()).x, 1.0f, 1e-4f) << "points outward";
}

TEST_F(EnemyPointersTest, ADestroyedEnemyHidesAtOnceAndReturnsOnlyWithASelection) {
    EnemyPointer* arrow = Enemy(901, {0.0f, 0.0f, -20.0f});
    Frames(3);
    ASSERT_TRUE(Shown(arrow));
    // The flag is changed before the event is sent, so that handlers and later selections agree on
    // the vehicle's state.
    BattleState::allVehicles[901]->isAvailable = false;
    Availability(901, false);
    // Checked with no frame in between: the event itself hides the arrow, without waiting for a
    // selection.
    EXPECT_FALSE(Shown(arrow));
    Frames(3);
    EXPECT_FALSE(Shown(arrow)) << "unavailable enemies are not selected";
    BattleState::allVehicles[901]->isAvailable = true;
    Availability(901, true);
    // Becoming available again shows nothing by itself; the arrow returns with the selection in
    // the frames that follow.
    EXPECT_FALSE(Shown(arrow));
    Frames(3);
    EXPECT_TRUE(Shown(arrow));
}

TEST_F(EnemyPointersTest, TheLaunchWithThePlayerHighlightsAndAForgedLaunchDoesNot) {
    EnemyPointer* four = Enemy(904, {0.0f, 0.0f, -20.0f});
    EnemyPointer* six = Enemy(906, {0.0f, 0.0f, -30.0f});
    // Kept from before the highlight, to check both the 1.25 enlargement and the exact return to
    // the old size.
    const engine::Vector3 scale = four->Sprite()->transform()->localScale();
    Launch(904, battle->myPlayerId);
    EXPECT_TRUE(four->IsMain());
    EXPECT_EQ(four->Sprite()->color(), EnemyPointer::MAIN_ENEMY_COLOR);
    EXPECT_NEAR(four->Sprite()->transform()->localScale().x, scale.x * 1.25f, 1e-5f);
    four->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(Alpha(four), 1.0f) << "a highlighted arrow does not fade";
    // The own player is now the launcher. The highlight goes to the other party in either
    // direction, and only one arrow has it at a time.
    Launch(battle->myPlayerId, 906);
    EXPECT_FALSE(four->IsMain());
    EXPECT_EQ(four->Sprite()->transform()->localScale(), scale);
    EXPECT_TRUE(six->IsMain());
    Launch(904, 906);  // between others
    EXPECT_TRUE(six->IsMain());

    // Gives the peer's own player an arrow too, so that a launch it sends for itself has something
    // to highlight.
    Enemy(peer->Actor(), {0.0f, 0.0f, -40.0f});
    // The first number names 904 as the launcher while the sender is the peer. The two do not
    // match, so the highlight stays on 906 and an error is logged.
    FromPeer(EventId::SecondaryWeaponUsed, EventInfo_IIIV(904, 0, battle->myPlayerId, {}));
    EXPECT_TRUE(six->IsMain()) << "the peer does not launch for 904";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "SecondaryWeaponUsed (600) from player"));
    // The same event with the peer's own id as launcher is accepted, so the rejection above came
    // from the id and not from the event being remote.
    FromPeer(EventId::SecondaryWeaponUsed, EventInfo_IIIV(peer->Actor(), 0, battle->myPlayerId, {}));
    EXPECT_TRUE(pointers->GetPointer(peer->Actor())->IsMain());
}

TEST_F(EnemyPointersTest, FriendsThatJoinedBeforeTheOwnVehicleLoseTheirArrows) {
    // With no own vehicle there is no team to compare with, so even 701 of team 0 gets an arrow
    // when it joins.
    battle->myVehicle = nullptr;
    Place(SpawnBot(701, 0), {0.0f, 0.0f, -20.0f});
    Joined(701);
    ASSERT_NE(pointers->GetPointer(701), nullptr) << "no own vehicle: friend or foe is unknown";
    Enemy(901, {0.0f, 0.0f, -30.0f});
    // The own vehicle already exists in allVehicles and is only made the player's again. From then
    // on the teams can be compared, and the next frame drops the arrow of 701 and keeps that of
    // 901.
    MakeMine(static_cast<kr_test::TestVehicle*>(BattleState::allVehicles[battle->myPlayerId]));
    Frames(1);
    EXPECT_EQ(pointers->GetPointer(701), nullptr);
    EXPECT_NE(pointers->GetPointer(901), nullptr);
}

}  // namespace
