// A bonus object's life on the master: its set-up (point locked, name, place above the terrain,
// hidden until 10 s after its announcement), its pick-up request, and its removal (point freed, "bc" lowered, the
// bots told); a bonus with no terrain below is removed at once.
#include "src/weapons/bonus_item.h"

#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/quality_settings.h"
#include "src/battle_state/battle_state.h"
#include "src/core/event_payloads.h"
#include "tests/weapons/bonus_fixture.h"

namespace {

using kr_test::BonusTest;

class BonusItemTest : public BonusTest {
protected:
    static double RoomBonusCount() { return BonusDispatcher::RoomBonusCount(); }
};

// Follows one health bonus from its announcement to its removal. Its point stays locked for as
// long as the object exists, and destroying the object is what frees the point, lowers the room's
// count and sends the event.
TEST_F(BonusItemTest, AMapBonusStandsOnItsPointUntilItGoes) {
    BonusItem* health = PlaceHealth();
    ASSERT_NE(health, nullptr);
    const std::int32_t point = health->Info().pointIndex;
    EXPECT_GE(point, 1);
    EXPECT_EQ(BonusPoints::Occupied(), std::vector<std::int32_t>{point});
    EXPECT_EQ(health->gameObject()->name(), "Bonus_" + std::to_string(health->Id()));
    EXPECT_EQ(health->transform()->parent(), dispatcher->transform());
    EXPECT_NEAR(health->transform()->position().y, 0.8f, 1e-4f) << "its levitation height above the ground";
    EXPECT_TRUE(health->IsMapBonus());
    EXPECT_EQ(health->gameObject()->layer(), BattleState::ParallelWorldLayer()) << "hidden until it appears";
    EXPECT_EQ(RoomBonusCount(), 1);
    // PlaceHealth() has already run 0.2 s, so these ten seconds end just past the moment of
    // appearing.
    Advance(10.0);
    EXPECT_EQ(health->gameObject()->layer(), engine::LayerMask::NameToLayer("Bonus")) << "10 s after its announcement";

    std::vector<std::pair<std::int32_t, std::int32_t>> destroyed;
    Dispatcher::Subscribe(EventId::BonusDestroyed, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo* info) {
                              const auto* gone = dynamic_cast<EventInfo_II*>(info);
                              destroyed.emplace_back(gone->int1, gone->int2);
                          }),
                          Dispatcher::NORMAL_PRIORITY);
    // Read before the object is destroyed, as it is needed for the comparison afterwards.
    const std::int32_t id = health->Id();
    engine::Object::Destroy(health->gameObject());
    // The clean-up is checked only after further frames and messages, since the lowered count is a
    // room property and has to pass through the network.
    Advance(0.1);
    EXPECT_TRUE(BonusPoints::Occupied().empty());
    EXPECT_EQ(RoomBonusCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                             {static_cast<std::int32_t>(BonusType::Health), id}}));
    EXPECT_TRUE(dispatcher->BonusItems().empty());
}

// Index 0 is also what a kill bonus carries, so the removal cannot use the index alone to decide
// whether a point has to be freed. The new root takes over from the fixture's Point1 to Point3,
// and its single point makes the last placing possible only if point 0 was really freed.
TEST_F(BonusItemTest, AMapBonusOnPointZeroFreesItWhenItGoes) {
    engine::GameObject* points = engine::GameObject::Create("ZeroBasedPoints");
    points->SetActive(false);
    engine::GameObject::Create("Point0")->transform()->SetParent(points->transform());
    points->AddComponent<BonusPoints>();
    points->SetActive(true);
    BonusItem* health = PlaceHealth();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->Info().pointIndex, 0);
    EXPECT_EQ(BonusPoints::Occupied(), std::vector<std::int32_t>{0});
    engine::Object::Destroy(health->gameObject());
    Advance(0.1);
    EXPECT_TRUE(BonusPoints::Occupied().empty());
    EXPECT_NE(PlaceHealth(), nullptr) << "drawn again";
}

TEST_F(BonusItemTest, AKillBonusShowsAtOnceAndWithoutTerrainIsRemoved) {
    BonusItem* gold = DropGold();
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->IsMapBonus());
    EXPECT_EQ(gold->gameObject()->layer(), engine::LayerMask::NameToLayer("Bonus"));
    EXPECT_EQ(gold->Info().pointIndex, 0);

    // The ground is 400 units wide around the origin and so ends at 200; a wreck at 1000 has
    // nothing below it.
    bot->transform()->SetPosition({1000, 0, 1000});
    BonusDispatcher::GenerateKillBonus(bot, mine);
    Advance(0.3);
    EXPECT_EQ(dispatcher->BonusItems().size(), 1u) << "only the first stays";
    // The removal must not look like a pick-up to the others.
    EXPECT_EQ(Count(EventIds(*peer), EventId::ItemTaken), 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "has no terrain below"));
}

TEST_F(BonusItemTest, AtQualityOneOnlyAKillBonusKeepsItsShadowOnTheGround) {
    // Set before the bonuses are made, because the shadow is laid at set-up.
    render::QualitySettings::SetQualityLevel(1);
    BonusItem* gold = DropGold();
    BonusItem* health = PlaceHealth();
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(health, nullptr);
    // The health bonus has to have appeared by now; otherwise its missing shadow could be due to
    // its still being hidden. The ground's top is at y = 0, so the gold's shadow lies 0.05 above
    // it.
    Advance(10.5);
    ASSERT_TRUE(gold->shadow && health->shadow);
    EXPECT_TRUE(gold->shadow->gameObject()->activeSelf());
    EXPECT_NEAR(gold->shadow->position().y, 0.05f, 1e-4f) << "laid on the terrain at set-up";
    EXPECT_EQ(health->gameObject()->layer(), engine::LayerMask::NameToLayer("Bonus"));
    EXPECT_FALSE(health->shadow->gameObject()->activeSelf());
}

// Three touches by the player's own vehicle: while it is unavailable, with its body on the
// parallel-world layer, and in its normal state. Only the last may send a request, carrying the
// bonus id and the player's id.
TEST_F(BonusItemTest, ATouchAsksEveryoneForTheTake) {
    BonusItem* gold = DropGold();
    ASSERT_NE(gold, nullptr);
    engine::GameObject* body = engine::GameObject::Create("Body");
    // The collider sits on a child, so the bonus has to find the vehicle through the collider's
    // ancestors.
    body->transform()->SetParent(mine->transform());
    auto* collider = body->AddComponent<physics::BoxCollider>();
    const std::int32_t id = gold->Id();
    int requests = 0;
    Dispatcher::Subscribe(EventId::TryingTakeItem, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo* info) {
                              const auto* request = dynamic_cast<EventInfo_II*>(info);
                              if (request->int1 == id && request->int2 == kMe) ++requests;
                          }),
                          Dispatcher::NORMAL_PRIORITY);

    mine->SetIsAvailable(false);
    // The trigger is called directly, which keeps the test independent of where the bodies lie.
    gold->OnTriggerEnter(*collider);
    mine->SetIsAvailable(true);
    body->SetLayer(BattleState::ParallelWorldLayer());
    gold->OnTriggerEnter(*collider);
    EXPECT_EQ(requests, 0);

    body->SetLayer(BattleState::PlayerLayer());
    gold->OnTriggerEnter(*collider);
    Advance(0.1);
    // Counted after the messages have moved, so this 1 also shows that the two refused touches
    // sent nothing late. The peer's copy proves that the request went to the others as well as to
    // this client.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(Count(EventIds(*peer), EventId::TryingTakeItem), 1);
}

}  // namespace
