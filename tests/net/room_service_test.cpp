#include "platform/net/room_service.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// Sessions 1 and 2 talk to a service directly; the sink keeps what each was sent.
class RoomServiceTest : public ::testing::Test, public RoomServiceSink {
protected:
    void Deliver(SessionId session, Delivery delivery) override { sent[session].push_back(std::move(delivery)); }

    std::unique_ptr<RoomService> Make(bool cache) {
        RoomService::Settings settings;
        settings.CacheEvents = cache;
        auto service = std::make_unique<RoomService>(*this, [this] { return now; }, settings);
        service->Handle(1, ConnectRequest{"app", "v1", "a", "a"});
        service->Handle(2, ConnectRequest{"app", "v1", "b", "b"});
        return service;
    }
    int EventsOf(SessionId session) {
        int n = 0;
        for (const Delivery& d : sent[session]) n += std::holds_alternative<EventMessage>(d);
        return n;
    }
    template <class T>
    const T* Last(SessionId session) {
        for (auto it = sent[session].rbegin(); it != sent[session].rend(); ++it)
            if (const T* m = std::get_if<T>(&*it)) return m;
        return nullptr;
    }

    double now = 50.0;
    std::map<SessionId, std::vector<Delivery>> sent;
};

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
    service->Handle(2, JoinRandomRoomRequest{Hashtable{{"ct", Value(3.0)}}, 0, {}});
    EXPECT_NE(Last<JoinFailedMessage>(2), nullptr);
    service->Handle(2, JoinRandomRoomRequest{Hashtable{{"mp", Value(int32_t{801})}}, 0, {}});
    ASSERT_NE(Last<JoinedRoomMessage>(2), nullptr);
    EXPECT_EQ(Last<JoinedRoomMessage>(2)->LocalActor, 2);
}

TEST_F(RoomServiceTest, AnEmptyRoomLivesForItsLifetime) {
    auto service = Make(true);
    RoomOptions options;
    options.EmptyRoomTtl = 1000;
    service->Handle(1, CreateRoomRequest{"", options, {}});
    const std::string name = Last<JoinedRoomMessage>(1)->Name;
    service->Handle(1, LeaveRoomRequest{});
    now += 0.5;
    service->Update();
    service->Handle(2, JoinRoomRequest{name, {}});
    ASSERT_NE(Last<JoinedRoomMessage>(2), nullptr);
    EXPECT_EQ(Last<JoinedRoomMessage>(2)->MasterClient, 2);
    service->Handle(2, LeaveRoomRequest{});
    now += 1.0;
    service->Update();
    service->Handle(1, JoinRoomRequest{name, {}});
    EXPECT_EQ(Last<JoinFailedMessage>(1)->Message, "the room does not exist");
}

TEST_F(RoomServiceTest, RequestsOutOfPlaceAreRefused) {
    auto service = Make(true);
    service->Handle(9, RaiseEventRequest{});
    EXPECT_EQ(Last<ErrorMessage>(9)->Text, "not connected");
    service->Handle(1, RaiseEventRequest{});
    EXPECT_EQ(Last<ErrorMessage>(1)->Text, "not in a room");
    service->Handle(3, ConnectRequest{"", "v1", "c", "c"});
    EXPECT_EQ(Last<DisconnectedMessage>(3)->Cause, DisconnectCause::InvalidAppId);
}

}  // namespace
}  // namespace net
