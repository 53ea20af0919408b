// Takes on the master with two scripted peers: a money bonus is credited once, to the first request
// the master handled, and removed once with its announcement leaving the room's cache; a boost is
// credited by its taker's own client; a request for another player counts nothing; a new master
// removes what was taken but not removed; clanmates get less of a kill bonus.
#include "src/weapons/bonus_dispatcher.h"

#include "platform/net/internal_events.h"
#include "platform/net/room_messages.h"
#include "src/battle_state/battle_state.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/weapons/bonus_fixture.h"

namespace {

using kr_test::BonusTest;
using kr_test::SendFromPeer;

// The event code is tested first, because the content is a view id to be read only in a removal
// event.
int Removals(const net::ScriptedPeer& peer, int viewId) {
    int removals = 0;
    for (const net::EventMessage& event : peer.Events()) {
        if (event.Code == net::kDestroyEventCode && net::ReadDestroyContent(event.Content) == viewId) ++removals;
    }
    return removals;
}

class BonusTakesTest : public BonusTest {};

TEST_F(BonusTakesTest, AMoneyBonusTouchedByTwoIsCreditedOnceToTheFirstRequest) {
    BonusItem* gold = DropGold();
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->syncByMaster);
    const int viewId = gold->Id();
    // The one cached event is the bonus's own spawn, which a later joiner would be sent.
    EXPECT_EQ(CachedEvents(), 1u);
    // Both requests are sent before time moves on, so the master finds the bonus untaken for the
    // first and already taken for the second. The credit goes to peer A alone, while the removal
    // reaches both peers.
    SendFromPeer(*peer, EventId::TryingTakeItem, EventInfo_II(viewId, kPeerA));
    SendFromPeer(*peerB, EventId::TryingTakeItem, EventInfo_II(viewId, kPeerB));
    Advance(0.2);

    EXPECT_EQ(Count(EventIds(*peer), EventId::ItemTaken), 1);
    EXPECT_EQ(Count(EventIds(*peerB), EventId::ItemTaken), 0);
    EXPECT_EQ(Removals(*peer, viewId), 1);
    EXPECT_EQ(Removals(*peerB, viewId), 1);
    EXPECT_EQ(CachedEvents(), 0u) << "a joiner no longer makes the taken bonus";
    EXPECT_TRUE(dispatcher->BonusItems().empty());
}

TEST_F(BonusTakesTest, ABoostIsCreditedByItsTakersOwnClient) {
    BonusItem* health = PlaceHealth();
    ASSERT_NE(health, nullptr);
    ASSERT_FALSE(health->syncByMaster);
    int ownCredits = 0;
    // Counts the credits this client gets for itself. In this event int3 is the taker, and the
    // cast skips a payload of another shape.
    Dispatcher::Subscribe(EventId::ItemTaken, Dispatcher::EventSubscribeHandler([&](EventId, EventInfo* info) {
                              const auto* taken = dynamic_cast<EventInfo_III*>(info);
                              if (taken != nullptr && taken->int3 == kMe) ++ownCredits;
                          }),
                          Dispatcher::NORMAL_PRIORITY);
    SendFromPeer(*peer, EventId::TryingTakeItem, EventInfo_II(health->Id(), kPeerA));
    Advance(0.2);
    // The master still removes the boost, as the empty cache shows. What it leaves out is the
    // credit, which would otherwise reach the taker twice.
    EXPECT_EQ(Count(EventIds(*peer), EventId::ItemTaken), 0) << "the peer's own client credits it";
    EXPECT_EQ(CachedEvents(), 0u);

    BonusItem* second = PlaceHealth();
    ASSERT_NE(second, nullptr);
    EventInfo_II own(second->Id(), kMe);
    // Sent to all, so this client handles its own request both as the master and as the taker. It
    // credits itself once, and the peer hears of no credit.
    Dispatcher::Send(EventId::TryingTakeItem, &own, Dispatcher::EventTargetType::ToAll);
    Advance(0.2);
    EXPECT_EQ(ownCredits, 1);
    EXPECT_EQ(Count(EventIds(*peer), EventId::ItemTaken), 0);
}

TEST_F(BonusTakesTest, ARequestForAnotherPlayerTakesNothing) {
    BonusItem* gold = DropGold();
    ASSERT_NE(gold, nullptr);
    // Peer B sends the request but names peer A as the taker. A request counts only for the player
    // who sent it, so the bonus stays untaken and its spawn stays cached.
    SendFromPeer(*peerB, EventId::TryingTakeItem, EventInfo_II(gold->Id(), kPeerA));
    Advance(0.2);
    EXPECT_FALSE(gold->IsTaken());
    EXPECT_EQ(Count(EventIds(*peer), EventId::ItemTaken), 0);
    EXPECT_EQ(CachedEvents(), 1u);
}

TEST_F(BonusTakesTest, ANewMasterRemovesWhatWasTakenButNotRemoved) {
    BonusItem* gold = DropGold();
    ASSERT_NE(gold, nullptr);
    // Leaves the bonus as a master would who marked it taken and left before removing it.
    gold->SetIsTaken(true);
    // Without this the new master could drop bonuses of its own, and the empty list expected below
    // would not show that the taken one was removed.
    options->bonusesInRoom = 0;  // no round of its own
    EventInfo_B passedOn(false);
    Dispatcher::SendLocalEvent(EventId::NowImMaster, &passedOn);
    Advance(0.2);
    EXPECT_TRUE(dispatcher->BonusItems().empty());
    EXPECT_EQ(CachedEvents(), 0u);
}

TEST_F(BonusTakesTest, ClanmatesGetLessOfAKillBonus) {
    struct Case {
        BonusType type;
        std::int32_t amount;
        std::int32_t clanmates;
        std::int32_t strangers;
    };
    // With both ratios at 0.5 a clanmate's share is halved and then cut down to its step: silver
    // 230 gives 115 and then 100, experience 47 gives 23.5 and then 20. Gold is not scaled, so 1
    // stays 1.
    GameData::ClanmateSilverBonusRatio = 0.5f;
    GameData::ClanmateScoreBonusRatio = 0.5f;
    BonusItem* item = DropGold();
    ASSERT_NE(item, nullptr);
    BattleState::allVehicles[kPeerA]->data->clanName = "Wolves";
    BattleState::allVehicles[kPeerB]->data->clanName = "Wolves";
    for (const Case& c : {Case{BonusType::Silver, 230, 100, 230}, Case{BonusType::Experience, 47, 20, 47},
                          Case{BonusType::Gold, 1, 1, 1}}) {
        SCOPED_TRACE(EnumNames::Name(c.type));
        item->bonusType = c.type;
        item->info.amount = c.amount;
        item->info.ownerId = kPeerA;
        EXPECT_EQ(BonusDispatcher::RecalcBonusValueForItem(*item, kPeerB), c.clanmates);
        // This client's vehicle was given no clan here, so it gets the amount as it stands, not
        // even brought to a step: 230 and 47.
        EXPECT_EQ(BonusDispatcher::RecalcBonusValueForItem(*item, kMe), c.strangers);
    }
    // With owner 0 there is no vehicle to share a clan with, so peer B gets the full 230 although
    // it still wears the clan's name.
    item->info.ownerId = 0;  // a map bonus
    item->info.amount = 230;
    item->bonusType = BonusType::Silver;
    EXPECT_EQ(BonusDispatcher::RecalcBonusValueForItem(*item, kPeerB), 230);
}

}  // namespace
