/*
 * Drives a RoomService in process, with no network and no real time. Requests go in through Handle
 * as if from numbered sessions, and what the service answers comes back through Deliver, where it
 * piles up per session in order of sending. Tests then search those piles for the newest message
 * of a type, or for all of them. Time stands still until a test moves the clock by hand, and work
 * that depends on it, such as room expiry and gathered lobby updates, is then set off with Update.
 * A derived fixture starts from a populated room to check who may change what.
 */
#include "platform/net/room_service.h"

#include <gtest/gtest.h>

#include "platform/net/value_codec.h"
#include "tests/testing/log_capture.h"

namespace net {
namespace {

// Sessions 1 and 2 talk to a service directly; the sink keeps what each was sent.
class RoomServiceTest : public ::testing::Test, public RoomServiceSink {
protected:
    void Deliver(SessionId session, Delivery delivery) override { sent[session].push_back(std::move(delivery)); }

    // Switches caching alone and leaves the other settings at their defaults.
    std::unique_ptr<RoomService> Make(bool cache) {
        RoomService::Settings settings;
        settings.CacheEvents = cache;
        return Make(settings);
    }
    // The service keeps a way back to this fixture, as its sink and through the clock's captured
    // this, so the fixture has to outlive it. Sessions 1 and 2 are connected but in no room on
    // return; a test that uses further sessions connects them itself.
    std::unique_ptr<RoomService> Make(const RoomService::Settings& settings) {
        auto service = std::make_unique<RoomService>(*this, [this] { return now; }, settings);
        service->Handle(1, ConnectRequest{"app", "v1", "a", "a"});
        service->Handle(2, ConnectRequest{"app", "v1", "b", "b"});
        return service;
    }
    // Replayed and live events both count, since both arrive as EventMessage.
    int EventsOf(SessionId session) {
        int n = 0;
        for (const Delivery& d : sent[session]) n += std::holds_alternative<EventMessage>(d);
        return n;
    }
    // The pointers lead into the session's vector, so a later delivery to the same session may
    // reallocate it and leave them dangling. Collect them after the last request that could answer
    // that session, or call again.
    template <class T>
    std::vector<const T*> All(SessionId session) {
        std::vector<const T*> all;
        for (const Delivery& d : sent[session])
            if (const T* m = std::get_if<T>(&d)) all.push_back(m);
        return all;
    }
    // Searches from the newest delivery back and gives null if the session holds no T. An earlier
    // message of the type still counts, which is why some tests clear the session's pile before
    // checking that nothing came.
    template <class T>
    const T* Last(SessionId session) {
        for (auto it = sent[session].rbegin(); it != sent[session].rend(); ++it)
            if (const T* m = std::get_if<T>(&*it)) return m;
        return nullptr;
    }

    // In seconds, while EmptyRoomTtl is in milliseconds. The service's clock reads this field at
    // each call, so changing it is enough to move time.
    double now = 50.0;
    std::map<SessionId, std::vector<Delivery>> sent;
};

// Session 2 joins after the event was raised, so an event reaching it could come only from the
// cache. The request asks for caching, but the service's setting overrules it.
TEST_F(RoomServiceTest, WithoutCachingAJoinerGetsNothingOfThePast) {
    auto service = Make(false);
    service->Handle(1, CreateRoomRequest{"r", {}, {}});
    RaiseEventOptions cached;
    cached.CachingOption = EventCaching::AddToRoomCacheGlobal;
    service->Handle(1, RaiseEventRequest{2, Value(), cached, true});
    service->Handle(2, JoinRoomRequest{"r", {}});
    EXPECT_EQ(EventsOf(2), 0);
    EXPECT_EQ(service->CachedEventCount("app", "v1", "r"), 0u);
}

TEST_F(RoomServiceTest, JoinRandomMatchesLobbyPropertiesOnly) {
    auto service = Make(true);
    RoomOptions options;
    options.CustomRoomProperties = {{"mp", Value(int32_t{801})}, {"ct", Value(3.0)}};
    options.CustomRoomPropertiesForLobby = {"mp"};
    service->Handle(1, CreateRoomRequest{"r", options, {}});
    // The room does have ct = 3.0, but that key is not among its lobby properties, so the filter
    // finds no room.
    service->Handle(2, JoinRandomRoomRequest{Hashtable{{"ct", Value(3.0)}}, 0, {}});
    EXPECT_NE(Last<JoinFailedMessage>(2), nullptr);
    service->Handle(2, JoinRandomRoomRequest{Hashtable{{"mp", Value(int32_t{801})}}, 0, {}});
    ASSERT_NE(Last<JoinedRoomMessage>(2), nullptr);
    // The creator is actor 1; the failed attempt before this used up no actor number.
    EXPECT_EQ(Last<JoinedRoomMessage>(2)->LocalActor, 2);
}

TEST_F(RoomServiceTest, AnEmptyRoomLivesForItsLifetime) {
    auto service = Make(true);
    RoomOptions options;
    options.EmptyRoomTtl = 1000;
    service->Handle(1, CreateRoomRequest{"", options, {}});
    // The name is taken from the reply, and copied, because later deliveries to session 1 may move
    // the message it sits in.
    const std::string name = Last<JoinedRoomMessage>(1)->Name;
    service->Handle(1, LeaveRoomRequest{});
    // Half of the 1000 ms lifetime: the room left at 50.0 must still be there at 50.5, and whoever
    // enters it empty becomes its master.
    now += 0.5;
    service->Update();
    service->Handle(2, JoinRoomRequest{name, {}});
    ASSERT_NE(Last<JoinedRoomMessage>(2), nullptr);
    EXPECT_EQ(Last<JoinedRoomMessage>(2)->MasterClient, 2);
    service->Handle(2, LeaveRoomRequest{});
    // Left again at 50.5, the room reaches exactly one lifetime at 51.5, and that is already
    // enough for Update to drop it.
    now += 1.0;
    service->Update();
    service->Handle(1, JoinRoomRequest{name, {}});
    EXPECT_EQ(Last<JoinFailedMessage>(1)->Message, "the room does not exist");
}

TEST_F(RoomServiceTest, RequestsOutOfPlaceAreRefused) {
    auto service = Make(true);
    // Session 9 never connected, whereas session 1 below is connected but in no room; each gets
    // the error for its own stage.
    service->Handle(9, RaiseEventRequest{});
    EXPECT_EQ(Last<ErrorMessage>(9)->Text, "not connected");
    service->Handle(1, RaiseEventRequest{});
    EXPECT_EQ(Last<ErrorMessage>(1)->Text, "not in a room");
    service->Handle(3, ConnectRequest{"", "v1", "c", "c"});
    // A refused connect is answered with a DisconnectedMessage and its cause, not with an
    // ErrorMessage.
    EXPECT_EQ(Last<DisconnectedMessage>(3)->Cause, DisconnectCause::InvalidAppId);
}

// AddToRoomCache ties the event to its sender, so it leaves the cache when the sender leaves the
// room. The code 3 is the "event 3" in the refusal texts below.
RaiseEventRequest CachedEvent(Value content) {
    RaiseEventOptions cached;
    cached.CachingOption = EventCaching::AddToRoomCache;
    return RaiseEventRequest{3, std::move(content), cached, true};
}

// A cached event charged `bytes`: a byte array, which holds its cell and its bytes, more than it encodes to.
RaiseEventRequest CachedOf(size_t bytes) { return CachedEvent(Value(ByteArray(bytes - sizeof(Value)))); }

// Two budgets apply to each cached event: 1000 bytes for its room and 1500 for all rooms together.
// An event that would pass either is dropped from the cache whole, and its sender is told which
// one.
TEST_F(RoomServiceTest, CacheByteBudgetsRefuseWithAnErrorAndFreeWithTheCache) {
    RoomService::Settings settings;
    settings.MaxRoomCacheBytes = 1000;
    settings.MaxCacheBytes = 1500;
    auto service = Make(settings);
    service->Handle(1, CreateRoomRequest{"r", {}, {}});
    service->Handle(2, CreateRoomRequest{"s", {}, {}});
    // Sizes given to CachedOf must be at least sizeof(Value), or its unsigned subtraction wraps
    // round to a huge array. The second event would bring room r to 1200 of 1000 bytes.
    service->Handle(1, CachedOf(600));
    service->Handle(1, CachedOf(600));
    EXPECT_EQ(Last<ErrorMessage>(1)->Text,
              "the room cache would pass its budget of 1000 bytes; event 3 of 600 bytes dropped");
    // Room s reaches 800 bytes and all rooms 600 + 800 = 1400, so both events fit.
    service->Handle(2, CachedOf(600));
    service->Handle(2, CachedOf(200));
    EXPECT_EQ(Last<ErrorMessage>(2), nullptr);
    // Room r itself would hold just 800 bytes, but the total would be 1600, so this time the
    // shared budget refuses.
    service->Handle(1, CachedOf(200));
    EXPECT_EQ(Last<ErrorMessage>(1)->Text,
              "the caches of all rooms would pass their budget of 1500 bytes; event 3 of 200 bytes dropped");
    EXPECT_EQ(service->CachedEventCount("app", "v1", "r"), 1u);
    EXPECT_EQ(service->CachedBytes(), 1400u);

    // The leaver's events go with it, and their bytes are free again.
    service->Handle(1, LeaveRoomRequest{});
    EXPECT_EQ(service->CachedBytes(), 800u);
    // Clears the two earlier refusals, so that the null check below speaks for the new room alone.
    sent[1].clear();
    service->Handle(1, CreateRoomRequest{"t", {}, {}});
    service->Handle(1, CachedOf(600));
    EXPECT_EQ(Last<ErrorMessage>(1), nullptr);
    EXPECT_EQ(service->CachedBytes(), 1400u);
}

TEST_F(RoomServiceTest, ACacheIsChargedTheMemoryItsEventsHoldAndARefusalIsLoggedOnceAClient) {
    kr_test::LogCapture log;
    RoomService::Settings settings;
    settings.MaxRoomCacheBytes = 100 * 1024;
    auto service = Make(settings);
    service->Handle(1, CreateRoomRequest{"r", {}, {}});
    const Value nulls(ObjectArray(16000));
    // Guards the premise: by encoded size, both arrays together would fit the budget of 102400
    // bytes, so a refusal can come only from the memory their 16000 cells hold.
    ASSERT_LT(EncodeValue(nulls).size(), 17000u);
    service->Handle(1, CachedEvent(nulls));
    service->Handle(1, CachedEvent(nulls));
    // The client hears of each refusal, but the log gets one warning for both, so a client that
    // keeps trying does not flood it.
    EXPECT_EQ(All<ErrorMessage>(1).size(), 2u);
    EXPECT_EQ(service->CachedBytes(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "player 1 of room r: the room cache would pass its budget"));

    // Text of the same encoded size holds about that much, and fits.
    service->Handle(1, CachedEvent(Value(std::string(16000, 'x'))));
    EXPECT_EQ(service->CachedEventCount("app", "v1", "r"), 1u);
    EXPECT_EQ(All<ErrorMessage>(1).size(), 2u);
}

// Session 1 makes room "r" keeping the keys that start with "bt", and "lm" itself, for its master; 2 and 3 join; 2 caches a removable
// event of code 4 and 1 a global one of code 2.
class RoomServiceRulesTest : public RoomServiceTest {
protected:
    // The order of joins makes actor numbers equal session numbers, which the error texts rely on.
    // Session 3 joins last, after both events were cached, so it receives them as replays.
    void SetUp() override {
        service = Make(true);
        service->Handle(3, ConnectRequest{"app", "v1", "c", "c"});
        RoomOptions options;
        options.MasterOnlyPropertyPrefixes = {"bt"};
        options.MasterOnlyPropertyKeys = {"lm"};
        service->Handle(1, CreateRoomRequest{"r", options, {}});
        service->Handle(2, JoinRoomRequest{"r", {}});
        RaiseEventOptions own;
        own.CachingOption = EventCaching::AddToRoomCache;
        service->Handle(2, RaiseEventRequest{4, Value(Hashtable{{"netId", 200001}}), own, true});
        RaiseEventOptions global;
        global.CachingOption = EventCaching::AddToRoomCacheGlobal;
        service->Handle(1, RaiseEventRequest{2, Value(Hashtable{{"botNetId", 7}}), global, true});
        service->Handle(3, JoinRoomRequest{"r", {}});
    }
    // A removal is itself a raised event: its content is the filter that cached events of the same
    // code are matched against. An empty filter matches every event of that code.
    void Remove(SessionId session, uint8_t code, Hashtable filter) {
        RaiseEventOptions remove;
        remove.CachingOption = EventCaching::RemoveFromRoomCache;
        service->Handle(session, RaiseEventRequest{code, Value(std::move(filter)), remove, true});
    }
    // Declared in the derived class, so it is destroyed before the clock and the message piles of
    // the base that it refers to.
    std::unique_ptr<RoomService> service;
};

TEST_F(RoomServiceRulesTest, ACachedEventLeavesTheCacheOnlyByItsSenderOrTheMaster) {
    // Player 3 neither sent these events nor is the master, so both removals fail and the cache
    // keeps its two events.
    Remove(3, 4, {{"netId", 200001}});
    Remove(3, 2, {});
    EXPECT_EQ(All<ErrorMessage>(3).size(), 2u);
    // The first number is how many events matched, the second is their code.
    EXPECT_EQ(Last<ErrorMessage>(3)->Text, "player 3 may not remove 1 cached events 2 of other players");
    EXPECT_EQ(service->CachedEventCount("app", "v1", "r"), 2u);
    Remove(2, 4, {{"netId", 200001}});
    Remove(1, 2, {{"botNetId", 7}});
    EXPECT_EQ(Last<ErrorMessage>(2), nullptr);
    EXPECT_EQ(Last<ErrorMessage>(1), nullptr);
    EXPECT_EQ(service->CachedEventCount("app", "v1", "r"), 0u);
}

TEST_F(RoomServiceRulesTest, AReplayTellsWhetherItsSenderWasTheMasterThen) {
    // The master hands its role on and leaves; the global spawn stays, still the master's word.
    service->Handle(1, SetMasterClientRequest{2});
    // Players 2 and 3 keep the room alive, and the global event outlasts its sender where an
    // ordinary cached one would go.
    service->Handle(1, LeaveRoomRequest{});
    sent[1].clear();
    service->Handle(1, JoinRoomRequest{"r", {}});
    // Replays come in the order of caching: player 2's event, then player 1's. The flag was fixed
    // when each was raised, so it is false for 2, who is master now, and true for 1, who no longer
    // is.
    const std::vector<const EventMessage*> replays = All<EventMessage>(1);
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_TRUE(replays[0]->Replayed);
    EXPECT_EQ(replays[0]->Sender, 2);
    EXPECT_FALSE(replays[0]->SenderWasMaster);
    EXPECT_EQ(replays[1]->Sender, 1);
    EXPECT_TRUE(replays[1]->SenderWasMaster);
    // A live event says so too.
    service->Handle(2, RaiseEventRequest{9, Value(), {}, true});
    EXPECT_TRUE(Last<EventMessage>(3)->SenderWasMaster);
}

TEST_F(RoomServiceRulesTest, OnlyTheMasterWritesItsPropertiesAndOpensOrClosesTheRoom) {
    // One forbidden key refuses the whole update, so cntr is not written either, though anyone may
    // write it alone.
    service->Handle(2, SetRoomPropertiesRequest{{{"cntr", 1}, {"bthl903", 9999}}});
    EXPECT_EQ(Last<ErrorMessage>(2)->Text, "player 2 is not the master and may not write room property bthl903");
    service->Handle(2, SetRoomPropertiesRequest{{{"lm", 2}}});
    service->Handle(2, SetRoomStateRequest{false, false});
    EXPECT_EQ(Last<ErrorMessage>(2)->Text, "player 2 is not the master and may not open, close or hide the room");
    EXPECT_EQ(All<ErrorMessage>(2).size(), 3u);
    // Nothing of the refused updates reached the others; the rest of the room is everyone's, a
    // key that only starts like a master's key too.
    EXPECT_EQ(Last<RoomPropertiesMessage>(3), nullptr);
    service->Handle(2, SetRoomPropertiesRequest{{{"cntr", 1}}});
    service->Handle(2, SetRoomPropertiesRequest{{{"lmx", 1}}});
    service->Handle(1, SetRoomPropertiesRequest{{{"bthl903", 500}, {"lm", 1}}});
    service->Handle(1, SetRoomStateRequest{false, true});
    // Two updates by player 2, one by the master and the change of state, which travels in a
    // RoomPropertiesMessage too.
    EXPECT_EQ(All<RoomPropertiesMessage>(3).size(), 4u);
    EXPECT_FALSE(Last<RoomPropertiesMessage>(3)->IsOpen);
    EXPECT_EQ(All<ErrorMessage>(1).size(), 0u);
}

TEST_F(RoomServiceTest, TheLobbyGetsRoomListChangesGatheredOverTheInterval) {
    RoomService::Settings settings;
    settings.RoomListInterval = 0.1;
    auto service = Make(settings);
    service->Handle(1, CreateRoomRequest{"a", {}, {}});  // the first change after a quiet time goes at once
    ASSERT_EQ(All<RoomListChangesMessage>(2).size(), 1u);
    EXPECT_EQ(All<RoomListChangesMessage>(2)[0]->Changed[0].Name, "a");
    service->Handle(3, ConnectRequest{"app", "v1", "c", "c"});
    // From here the clock stands still, so these changes are held back: room b appears and is
    // hidden, and room a gains a player.
    service->Handle(3, CreateRoomRequest{"b", {}, {}});
    service->Handle(3, SetRoomStateRequest{true, false});
    service->Handle(4, ConnectRequest{"app", "v1", "d", "d"});
    service->Handle(4, JoinRoomRequest{"a", {}});
    EXPECT_EQ(All<RoomListChangesMessage>(2).size(), 1u);

    now += 0.1;
    service->Update();
    ASSERT_EQ(All<RoomListChangesMessage>(2).size(), 2u);
    const RoomListChangesMessage& update = *All<RoomListChangesMessage>(2)[1];
    // Each room is reported once, by its state at the time of sending. Room b was made and hidden
    // within the interval, so it shows up just as a removal.
    ASSERT_EQ(update.Changed.size(), 1u);
    EXPECT_EQ(update.Changed[0].Name, "a");
    EXPECT_EQ(update.Changed[0].PlayerCount, 2);
    EXPECT_EQ(update.Removed, std::vector<std::string>{"b"});  // hidden
    EXPECT_TRUE(All<RoomListChangesMessage>(1).empty());        // in a room: no lobby news

    // A leaver back in the lobby gets the whole list, then only changes.
    service->Handle(4, LeaveRoomRequest{});
    ASSERT_NE(Last<RoomListMessage>(4), nullptr);
    EXPECT_EQ(Last<RoomListMessage>(4)->Rooms.size(), 1u);
    // The last player leaves room a, whose default lifetime is zero. Session 2 gets this and the
    // earlier departure of session 4 in a single third message.
    service->Handle(1, LeaveRoomRequest{});
    now += 0.1;
    service->Update();
    EXPECT_EQ(Last<RoomListChangesMessage>(4)->Removed, std::vector<std::string>{"a"});
    EXPECT_EQ(All<RoomListChangesMessage>(2).size(), 3u);
}

TEST_F(RoomServiceTest, ARoomListUpdateCarriesNoMoreThanItsBound) {
    RoomService::Settings settings;
    settings.RoomListInterval = 0.1;
    // A listing here encodes to 24 bytes: 4 + 6 for the name, 4 + 4 for the player counts, 2 flags
    // and 4 for an empty table. Two would take 48, over the bound.
    settings.MaxRoomListUpdateBytes = 40;  // a little over one short listing
    auto service = Make(settings);
    for (SessionId id = 3; id < 7; ++id) {
        service->Handle(id, ConnectRequest{"app", "v1", "p", "p"});
        service->Handle(id, CreateRoomRequest{"room " + std::to_string(id), {}, {}});
    }
    // Room 3 was announced at once when it was made; the three rooms left over need one interval
    // each.
    for (int update = 0; update < 3; ++update) {
        now += 0.1;
        service->Update();
    }
    std::vector<std::string> listed;
    for (const RoomListChangesMessage* m : All<RoomListChangesMessage>(2)) {
        EXPECT_EQ(m->Changed.size(), 1u);
        for (const RoomInfo& room : m->Changed) listed.push_back(room.Name);
    }
    // Rooms that did not fit wait for the next update, in the order they changed, and none is lost
    // or sent twice.
    EXPECT_EQ(listed, (std::vector<std::string>{"room 3", "room 4", "room 5", "room 6"}));
}

}  // namespace
}  // namespace net
