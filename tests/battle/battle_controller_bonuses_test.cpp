// The bonuses a client receives from the master's event 3: made from the title's templates, a map
// bonus shown at its appearance time (at once for a late joiner), a refused announcement making
// nothing, the client's own share of the takes, and the master's removal ending the bonus here.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/net/custom_types.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_info.h"
#include "src/weapons/bonus_item.h"
#include "tests/vehicles/support/shell_bundle.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// An id that belongs to the room and not to a player; the refusal test sets 200001 against it.
constexpr int kViewId = 7;

// Takes both parts as they come and checks nothing, so that tests can also build contents the
// receiver must refuse.
net::Value Announcement(net::Value viewId, net::ObjectArray data) {
    return net::Value(net::Hashtable{{"bonusNetId", std::move(viewId)}, {"data", net::Value(std::move(data))}});
}

// The receiver expects these four elements in this order: template name, position, map bonus flag,
// record.
net::Value Bonus(const char* name, bool mapBonus, const BonusInfo& info, int viewId = kViewId) {
    return Announcement(net::Value(viewId), {net::Value(std::string(name)), net::Value(engine::Vector3{5, 0, 5}),
                                             net::Value(mapBonus), net::CustomTypes::Make(info)});
}

class BattleBonusesTest : public kr_test::VehicleTest {
protected:
    // The serializers come first because Bonus() packs a BonusInfo as a custom type, which has to
    // be registered by then.
    BattleBonusesTest() {
        GameData::NetSerializersRegistration();
        kr_test::OpenTitleBundles(dataDir, {"vehicles"});
        Frames(1);
        dispatcher = engine::GameObject::Create("Bonuses")->AddComponent<BonusDispatcher>();
    }
    // The master announces as the bonus dispatcher does: to all, kept in the room's cache.
    static void Announce(net::ScriptedPeer& master, const net::Value& content) {
        // The room cache is what lets a client that joins later still receive the announcement.
        net::RaiseEventOptions options;
        options.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
        master.RaiseEvent(BonusDispatcher::BONUS_SPAWN_EVENT, content, options);
    }
    // Messages move before the frame in each step of 0.05 s, so a frame already sees what arrived
    // in its own step.
    void Advance(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.05) {
            Run(0.05);
            runtime.RunFrames(1, 0.05f);
        }
    }
    // Null while there is no bonus, otherwise the first one, so it suits tests with a single
    // announcement.
    BonusItem* Made() const {
        return dispatcher->BonusItems().empty() ? nullptr : dispatcher->BonusItems().front();
    }
    // A bonus that waits for its time already exists and is listed; only its layer tells it from a
    // visible one.
    static bool Shown(const BonusItem& item) {
        return item.gameObject()->layer() == engine::LayerMask::NameToLayer("Bonus");
    }

    BonusDispatcher* dispatcher = nullptr;
};

TEST_F(BattleBonusesTest, AMapBonusAnnouncedAtHundredShowsAtHundredTen) {
    Join(true);
    // Brings the clock to 100, the time written in the record. The bonus is made but hidden at
    // 109.5 and shown by 110.3, which brackets its appearance at 110.
    Run(100.0 - now);
    Announce(*peer, Bonus("Bonus_Fuel", true, BonusInfo(0, 2, 100.0, 0)));
    Advance(9.5);
    BonusItem* fuel = Made();
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->bonusType, BonusType::Fuel);
    EXPECT_FALSE(Shown(*fuel));
    Advance(0.8);
    EXPECT_TRUE(Shown(*fuel));
}

TEST_F(BattleBonusesTest, AJoinerAtHundredThirtySeesItAtOnce) {
    peer = &room.AddPeer("a", "app", "v1");
    net::Network::Connect("v1");
    peer->CreateRoom("r", net::RoomOptions{});
    Run(100.0);
    Announce(*peer, Bonus("Bonus_Fuel", true, BonusInfo(0, 2, 100.0, 0)));
    // The clock is at 130 when this client joins, 20 s past the appearance at 110, so the cached
    // announcement must give a visible bonus without a further wait.
    Run(30.0);
    net::Network::JoinRoom("r");
    Advance(0.3);
    BonusItem* fuel = Made();
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(Shown(*fuel));
}

TEST_F(BattleBonusesTest, AnAnnouncementThatDoesNotFitMakesNothing) {
    Join(true);
    // Joins after the room's creator and so is a plain member, whose announcement has to be
    // refused whatever it holds.
    net::ScriptedPeer& other = room.AddPeer("b", "app", "v1");
    other.JoinRoom("r");
    Run(0.1);
    const BonusInfo gold(1, 0, 0.0, 0);
    struct Case {
        const char* what;
        net::ScriptedPeer* sender;
        net::Value content;
        const char* why;
    };
    // Each case spoils one thing and keeps the rest valid, so the logged reason shows which check
    // refused it. The three-element case leaves out the record; the one after it has four elements
    // but a plain number in the record's place.
    const std::vector<Case> cases{
        {"not the master", &other, Bonus("Bonus_Gold", false, gold), "the sender is not the master"},
        {"another title's", peer, Bonus("CL_Bonus_Gold", false, gold), "is no bonus of this title"},
        {"no template of bonuses", peer, Bonus("Tank_T", false, gold), "is no bonus of this title"},
        {"a player's view", peer, Bonus("Bonus_Gold", false, gold, 200001), "is no room view id"},
        {"three elements", peer,
         Announcement(net::Value(kViewId), {net::Value(std::string("Bonus_Gold")), net::Value(engine::Vector3{}),
                                            net::Value(false)}),
         "data is not an array of 4 elements"},
        {"no record", peer,
         Announcement(net::Value(kViewId), {net::Value(std::string("Bonus_Gold")), net::Value(engine::Vector3{}),
                                            net::Value(false), net::Value(3)}),
         "(record) not a bonus record"},
        {"no table", peer, net::Value(3), "the content is not a table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this an error from an earlier case could satisfy a later one.
        log.Clear();
        Announce(*c.sender, c.content);
        Advance(0.2);
        EXPECT_EQ(Made(), nullptr);
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, c.why));
    }
}

TEST_F(BattleBonusesTest, OnlyABoostIsCreditedByTheTakersOwnClient) {
    Join(true);
    const std::int32_t me = net::Network::LocalPlayer().ActorNumber;
    kr_test::TestVehicle* mine = Spawn(me);
    MakeMine(mine);
    int credits = 0;
    Dispatcher::Subscribe(EventId::ItemTaken,
                          Dispatcher::EventSubscribeHandler([&](EventId, EventInfo*) { ++credits; }),
                          Dispatcher::NORMAL_PRIORITY);
    // The two bonuses need different view ids, 7 and 8, because the requests below name the bonus
    // by its id.
    Announce(*peer, Bonus("Bonus_Gold", false, BonusInfo(1, 0, 0.0, 0), 7));
    Announce(*peer, Bonus("Bonus_Health", true, BonusInfo(0, 1, 0.0, 0), 8));
    Advance(0.3);
    ASSERT_EQ(dispatcher->BonusItems().size(), 2u);
    for (const int viewId : {7, 8}) {
        // Both requests name this client as the taker, so the kind of bonus is the only difference
        // that can decide the credit.
        EventInfo_II request(viewId, me);
        Dispatcher::Send(EventId::TryingTakeItem, &request, Dispatcher::EventTargetType::ToAll);
    }
    Advance(0.2);
    EXPECT_EQ(credits, 1) << "the gold waits for the master's word";
    // Both count as taken at once; what the gold still lacks is the credit, not the mark.
    for (BonusItem* item : dispatcher->BonusItems()) EXPECT_TRUE(item->IsTaken());
}

TEST_F(BattleBonusesTest, TheMastersRemovalEndsTheBonusHere) {
    Join(true);
    Announce(*peer, Bonus("Bonus_Health", true, BonusInfo(0, 1, 0.0, 0)));
    Advance(0.3);
    ASSERT_NE(Made(), nullptr);
    // Sends the network layer's own destroy event for the view, not a bonus event. Afterwards the
    // item must be gone from the dispatcher's list and its id from the view table, since either
    // one left over would point to a removed bonus.
    peer->Send(net::RaiseEventRequest{net::kDestroyEventCode, net::MakeDestroyContent(kViewId), {}, true});
    Advance(0.2);
    EXPECT_EQ(Made(), nullptr);
    EXPECT_EQ(net::Network::FindView(kViewId), nullptr);
}

}  // namespace
