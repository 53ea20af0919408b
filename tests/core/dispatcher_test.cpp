/*
 * Checks the event bus through its static Subscribe, Unsubscribe and SendLocalEvent calls, then
 * the byte envelope that carries an event over the network. The handler table is shared by the
 * whole class and is emptied when a Dispatcher component is made, so the fixture makes one before
 * each test body. Handlers write names into a list, and the order of that list is what most tests
 * compare. Refusals and handler exceptions show up as captured log lines, while envelope problems
 * come back in the adapter's readError.
 */
#include "src/core/dispatcher.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/test_room.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/hex.h"

namespace {

using ::testing::ElementsAre;
using Handler = Dispatcher::EventSubscribeHandler;
using Target = Dispatcher::EventTargetType;
using kr_test::FromHex;
using kr_test::Hex;

// The order of construction matters: the component must exist before a test subscribes, because
// making one later would drop the handlers already in the table.
class DispatcherTest : public kr_test::EngineTest {
protected:
    DispatcherTest() { engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>(); }

    // A handler that writes `name` into `calls` when it runs.
    Handler Named(std::string name) {
        // `name` is copied into the closure, but `this` is a bare pointer, so a handler made here
        // may run only while its fixture is alive.
        return Handler([this, name](EventId, EventInfo*) { calls.push_back(name); });
    }

    std::vector<std::string> calls;
};

// Five subscriptions arrive out of order. Priority 0 runs first although it came third, the two at
// 3 keep their order of arrival, and the handler under the other id is not reached.
TEST_F(DispatcherTest, PrioritiesRunInOrderAndSubscriptionOrderWithinOne) {
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("4a"), 4);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("3a"), 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("0a"), 0);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("3b"), 3);
    Dispatcher::Subscribe(EventId::SilverAcquired, Named("other id"), 3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_THAT(calls, ElementsAre("0a", "3a", "3b", "4a"));
}

TEST_F(DispatcherTest, BadPrioritiesAreRefused) {
    // The two values lie just outside the accepted range, whose ends, 0 and 4, are both used by
    // the test above.
    for (const int order : {-1, 5}) {
        Dispatcher::Subscribe(EventId::GoldAcquired, Named("bad"), order);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 fmt::format("Dispatcher: incorrect subscribe priority ({0})!", order)));
    }
    // A refusal does not throw, so a send is needed to show that nothing was stored under either
    // priority.
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, IdsOutsideTheTableAreRefusedAndFindNoHandlers) {
    // The table covers ids 0 to 65535, so these are the nearest values outside it on each side.
    for (const int id : {-1, 65536}) {
        Dispatcher::Subscribe(static_cast<EventId>(id), Named("out of range"), 3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, fmt::format("Dispatcher: event id {0} is out of range!", id)));
        // Sending checks the range as well: an id outside the table must end quietly, without
        // indexing it.
        Dispatcher::SendLocalEvent(static_cast<EventId>(id));
    }
    // The highest id and one never subscribed beside it.
    Dispatcher::Subscribe(static_cast<EventId>(65535), Named("last"), 3);
    // The neighbour 65534 has no handlers, so this send adds nothing and "last" appears once, from
    // the send after it.
    Dispatcher::SendLocalEvent(static_cast<EventId>(65534));
    Dispatcher::SendLocalEvent(static_cast<EventId>(65535));
    EXPECT_THAT(calls, ElementsAre("last"));
}

// Cancelling takes effect at once, even within a priority: "3 later" shares priority 3 with the
// handler that cancels and still does not run.
TEST_F(DispatcherTest, CancellingStopsAfterTheHandlerThatCancels) {
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("2"), 2);
    Dispatcher::Subscribe(EventId::GoldAcquired, Handler([this](EventId, EventInfo* info) {
                              calls.push_back("cancel");
                              info->CancelForNextPriority();
                          }),
                          3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("3 later"), 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("4"), 4);
    // The payload belongs to the test and outlives both sends, so the cancelled mark set during
    // the first one is still there for the second.
    EventInfo_I info(5);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired, &info);
    EXPECT_THAT(calls, ElementsAre("2", "cancel"));

    // Cancelled before the send: the first handler still gets it, no other does.
    calls.clear();
    // The mark is looked at after a handler has run, not before the walk begins, which is why "2"
    // is still called.
    Dispatcher::SendLocalEvent(EventId::GoldAcquired, &info);
    EXPECT_THAT(calls, ElementsAre("2"));
}

TEST_F(DispatcherTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
    // The throwing handler is subscribed first, so "after" can only run if the exception is caught
    // around each single handler and not around the whole walk.
    Dispatcher::Subscribe(EventId::GoldAcquired, Handler([](EventId, EventInfo*) { throw std::runtime_error("boom"); }), 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("after"), 3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_THAT(calls, ElementsAre("after"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Dispatcher event exception (GoldAcquired).\nboom\n"));
}

// Traced: the list is first, second, third. While place 0 runs, "late" is appended and "first" is
// removed, which leaves second, third, late. The walk goes on at place 1, so it calls "third" and
// then "late".
TEST_F(DispatcherTest, SubscribingAndUnsubscribingDuringDelivery) {
    const Handler late = Named("late");
    Handler first;
    // `first` is declared before it is assigned because the closure captures it by reference and
    // needs the finished handler in order to unsubscribe it.
    first = Handler([&](EventId, EventInfo*) {
        calls.push_back("first");
        Dispatcher::Subscribe(EventId::GoldAcquired, late, 3);
        Dispatcher::Unsubscribe(EventId::GoldAcquired, first);
    });
    Dispatcher::Subscribe(EventId::GoldAcquired, first, 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("second"), 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("third"), 3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    // The walk is not a copy: the appended handler runs in the same delivery, and the removal moved
    // "second" into the place already walked.
    EXPECT_THAT(calls, ElementsAre("first", "third", "late"));
    // The second send shows the settled list: "second" was passed over for one delivery only, and
    // "late" is there once because the handler that added it has gone.
    calls.clear();
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_THAT(calls, ElementsAre("second", "third", "late"));
}

// The running handler removes itself and grows its list past any reserve, then reads its own
// captures: they must still be the ones it was made with, and be let go once the delivery ends.
TEST_F(DispatcherTest, AHandlerThatRemovesItselfAndGrowsItsListKeepsItsCaptures) {
    const std::string tag(64, 'x');  // long enough to live on the heap
    // The shared count serves as a probe: each living copy of the closure holds one reference, so
    // a copy left behind in the dispatcher would raise it.
    const auto held = std::make_shared<int>(0);
    Handler self;
    self = Handler([this, tag, held, &self](EventId, EventInfo*) {
        // From here on the table no longer holds this handler, so the closure that is running must
        // be kept alive by the delivery itself.
        Dispatcher::Unsubscribe(EventId::GoldAcquired, self);
        // A hundred additions force the list to move its storage while the outer walk is still
        // inside it.
        for (int i = 0; i < 100; ++i) Dispatcher::Subscribe(EventId::GoldAcquired, Handler([](EventId, EventInfo*) {}), 3);
        // A send inside a send must not release what the outer delivery keeps alive; `tag` is read
        // only after the nested one has returned.
        Dispatcher::SendLocalEvent(EventId::SilverAcquired);
        calls.push_back(tag);
    });
    Dispatcher::Subscribe(EventId::SilverAcquired, Named("nested"), 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, self, 3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    // By now just the empty handlers are left under this id, so the second send adds neither
    // "nested" nor the tag.
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_THAT(calls, ElementsAre("nested", tag));
    EXPECT_EQ(held.use_count(), 2);  // here and in `self`, no longer in the dispatcher
}

// Equal handlers are not merged. The first send runs both entries, one unsubscribe takes away a
// single entry, and the second send runs the other: 2 + 1 = 3 calls.
TEST_F(DispatcherTest, TwiceSubscribedRunsTwiceAndOneUnsubscribeRemovesOne) {
    const Handler h = Named("h");
    Dispatcher::Subscribe(EventId::GoldAcquired, h, 3);
    Dispatcher::Subscribe(EventId::GoldAcquired, h, 3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    Dispatcher::Unsubscribe(EventId::GoldAcquired, h);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_THAT(calls, ElementsAre("h", "h", "h"));
}

TEST_F(DispatcherTest, ANewInstanceEmptiesTheTable) {
    Dispatcher::Subscribe(EventId::GoldAcquired, Named("h"), 3);
    engine::GameObject::Create("Second")->AddComponent<Dispatcher>();
    Dispatcher::SendLocalEvent(EventId::GoldAcquired);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, DebugLinesOnlyForListedIdsWhileSwitchedOn) {
    // This must come before the component is made, since outside a development build creation
    // turns showEventSent off.
    engine::Debug::SetDebugBuild(true);
    auto* bus = engine::GameObject::Create("Debug bus")->AddComponent<Dispatcher>();
    bus->showEventSent = true;
    bus->eventsToLog = {EventId::GoldAcquired};
    EventInfo_I info(3);
    Dispatcher::SendLocalEvent(EventId::GoldAcquired, &info);
    Dispatcher::SendLocalEvent(EventId::SilverAcquired, &info);
    // Only the start of the line is compared, up to " at ", so the test does not depend on what is
    // written after it.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log,
                                 "<color=\"green\">Sending Event (GoldAcquired). EventInfo = EventInfo_I: int1 = 3 at "));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Log, "SilverAcquired"));

    // Outside development builds the switch goes off when the bus is made.
    engine::Debug::SetDebugBuild(false);
    auto* release = engine::GameObject::Create("Release bus")->AddComponent<Dispatcher>();
    EXPECT_FALSE(release->showEventSent);
}

TEST(NetEventAdapterTest, EnvelopeBytes) {
    // Captures from the start, so the count on the last line covers each read in this test.
    kr_test::LogCapture log;
    // id 1501 LE | an object array of one Int 5.
    const Dispatcher::NetEventAdapter adapter(1501, std::make_shared<EventInfo_U>(net::ObjectArray{net::Value(int32_t{5})}));
    // 1501 is 0x05DD, hence DD 05 00 00. The array that follows writes its count and its int
    // big-endian, so the two byte orders meet in one message.
    EXPECT_EQ(Hex(Dispatcher::NetEventAdapter::SerializeAdapter(adapter)), "DD 05 00 00 0F 00 00 00 01 04 00 00 00 05");
    // The simple event travels as its id alone.
    EXPECT_EQ(Hex(Dispatcher::NetEventAdapter::SerializeAdapter({11, std::make_shared<EventInfo_SimpleEvent>()})),
              "0B 00 00 00");

    const auto simple = Dispatcher::NetEventAdapter::DeserializeAdapter(FromHex("0B 00 00 00"));
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->eventId, 11);
    EXPECT_EQ(typeid(*simple->eventInfo), typeid(EventInfo_SimpleEvent));
    // C8 is 200, an id in the two-int range, and the ints behind the little-endian id are
    // big-endian.
    const auto ii = Dispatcher::NetEventAdapter::DeserializeAdapter(FromHex("C8 00 00 00 00 00 00 01 00 00 00 02"));
    ASSERT_TRUE(ii);
    EXPECT_EQ(ii->eventInfo->ToString(), "EventInfo_II: int1 = 1, int2 = 2");

    // A payload that does not read leaves the id for the dispatcher to judge, with the reason.
    const auto unknown = Dispatcher::NetEventAdapter::DeserializeAdapter(FromHex("08 07 00 00"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->eventId, 1800);
    EXPECT_EQ(unknown->eventInfo, nullptr);
    EXPECT_EQ(unknown->readError, "no payload class for event id 1800");
    // Id 11 takes no payload bytes, so the single FF is left over and the whole payload is
    // refused.
    const auto trailing = Dispatcher::NetEventAdapter::DeserializeAdapter(FromHex("0B 00 00 00 FF"));
    ASSERT_TRUE(trailing);
    EXPECT_EQ(trailing->eventInfo, nullptr);
    EXPECT_EQ(trailing->readError, "1 bytes after the payload");
    // Two bytes cannot hold the four-byte id, so here there is no adapter at all, unlike the cases
    // above that keep the id and a reason.
    EXPECT_FALSE(Dispatcher::NetEventAdapter::DeserializeAdapter(FromHex("0B 00")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
