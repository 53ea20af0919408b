// Bots across clients in the in-process test room: the cache a late joiner reads, and a master that
// leaves its bots to this client.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/spawn_messages.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/bot_room.h"

namespace kr_test {
namespace {

// The view ids of the bots that event 2 announces in `events`.
std::set<std::int32_t> Announced(const std::vector<net::EventMessage>& events) {
    std::set<std::int32_t> ids;
    for (const net::EventMessage& event : events) {
        if (event.Code != BotSpawnAnnouncement::kCode) continue;
        // An event without a content table, or with a `botNetId` that is no int32, is passed over.
        // The set folds repeats together, so a bot announced twice counts once here; repeats show
        // in `spawnEvents.size()` instead.
        const net::Hashtable* content = event.Content.Get<net::Hashtable>();
        const net::Value* id = content != nullptr ? content->Find("botNetId") : nullptr;
        if (id != nullptr && id->Get<std::int32_t>() != nullptr) ids.insert(*id->Get<std::int32_t>());
    }
    return ids;
}

class BotCache : public BotRoomTest {
protected:
    // This client's room, filled with its bots, none of them engaging yet.
    void MasterWithBots() {
        // The wait before further bots is far longer than a test runs, so none joins those of the
        // fill-up and the bot counts stay exact.
        GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
        StartAsMaster();
        StartFilling();
        Step(2.0f);
    }
    // Another player of the app joins this client's room "r".
    net::ScriptedPeer& JoinAs(const char* name) {
        net::ScriptedPeer& other = room.AddPeer(name, "app", "v1");
        Run(0.1);
        other.JoinRoom("r");
        Run(0.2);
        return other;
    }
};

TEST_F(BotCache, ALateJoinerGetsEveryBotPresentAndNoneRemoved) {
    MasterWithBots();
    ASSERT_EQ(Bots(), 3);
    // Read before the removal, which takes this entry out of `AllBots`. The replacement has to
    // come under a new id, else the last check would find the removed bot's id among the
    // announcements.
    const std::int32_t kicked = dispatcher->AllBots().begin()->first;
    BotDispatcher::RemoveBot(*dispatcher->AllBots().begin()->second, false);
    Step(2.0f);
    ASSERT_EQ(Bots(), 3);
    std::set<std::int32_t> present;
    // The player id less 900 is the view id that an announcement carries: 907 belongs to view 7.
    for (const auto& [playerId, bot] : dispatcher->AllBots()) present.insert(playerId - 900);

    net::ScriptedPeer& late = JoinAs("late");
    EXPECT_EQ(Announced(late.Events()), present);
    EXPECT_FALSE(Announced(late.Events()).contains(kicked - 900));
}

TEST_F(BotCache, APlayerWhoLeavesLeavesTheBotsAndTheirRoomCacheAlone) {
    MasterWithBots();
    ASSERT_EQ(Bots(), 3);
    // A copy, since a reference to the dispatcher's own map would be compared with itself below.
    // The comparison takes in the pointers, so a new vehicle under an old id fails as well.
    const std::map<std::int32_t, VehicleController*> bots = dispatcher->AllBots();
    std::set<std::int32_t> present;
    for (const auto& [playerId, bot] : bots) present.insert(playerId - 900);

    net::ScriptedPeer& guest = JoinAs("guest");
    // Counted after the guest has come in, so that the comparison covers the leaving alone.
    const std::size_t announcements = spawnEvents.size();
    guest.LeaveRoom();
    Step(2.0f);
    EXPECT_EQ(dispatcher->AllBots(), bots) << "the same bots, neither dropped nor rebuilt";
    for (const auto& [playerId, bot] : bots) EXPECT_EQ(BattleState::allVehicles.at(playerId), bot);
    EXPECT_EQ(spawnEvents.size(), announcements) << "no bot announced again";

    // The dispatcher's map says nothing about the cache; what a newcomer is sent does, so another
    // peer joins after the guest has gone.
    EXPECT_EQ(Announced(JoinAs("late").Events()), present) << "the room cache still holds every bot";
}

// The peer starts as master, and the role reaches this client when the peer leaves the room. The
// dispatcher is in place before the announcements come, and the first two bots stem from those
// alone.
class MasterLeaves : public BotRoomTest {
protected:
    // The peer made the room and announced two bots; this client keeps their lists.
    void JoinThePeersBattle() {
        engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
        Join(true);
        mine = Spawn(battle->myPlayerId);
        battle->myVehicle = mine.Get();
        dispatcher = engine::GameObject::Create("BotDispatcher")->AddComponent<BotDispatcher>();
        Step(0.1f);
        for (const std::int32_t viewId : {7, 8}) {
            BotSpawnEvent bot;
            bot.botNetId = viewId;
            bot.templateName = "01_UG_bot";
            auto record = std::make_shared<TankData>();
            // Views 7 and 8 become players 907 and 908, with -907 and -908 as their profile ids.
            record->playerId = viewId + 900;
            record->profileId = -record->playerId;
            bot.record = record;
            net::RaiseEventOptions options;
            options.Receivers = net::ReceiverGroup::All;
            options.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
            peer->RaiseEvent(BotSpawnAnnouncement::kCode, net::Value(BotSpawnAnnouncement::Content(bot)), options);
        }
        // The room's count agrees with the two announcements; a client that is not master has to
        // leave it at 2.
        peer->SetRoomProperties({{"rp", 0}, {"bcn", 2}, {"lv", 1}});
        Step(0.5f);
    }
};

TEST_F(MasterLeaves, TheNewMasterFillsUpAndRespawnsEachDeadBotOnce) {
    GameData::maxBotEngageDelay = GameData::minBotEngageDelay = 1000;
    JoinThePeersBattle();
    ASSERT_EQ(Bots(), 2);
    EXPECT_FALSE(BotDispatcher::IsPlayerBot(907));
    StartFilling();
    Step(1.0f);
    EXPECT_EQ(Bots(), 2);
    // 908 is down before the role changes hands, so the new master has to find it among the bots
    // it takes over. 907 stays alive and must not turn up in `respawned`.
    BattleState::allVehicles.at(908)->SetIsAvailable(false);

    peer->LeaveRoom();
    Step(3.0f);
    ASSERT_TRUE(net::Network::IsMasterClient());
    EXPECT_EQ(respawns.respawned, std::vector<std::int32_t>{908});
    // Three bots in all: the two taken over and one made up to `minBotCount`, none twice.
    EXPECT_EQ(Bots(), 3);
    // Two announcements by the peer and one by this client: a bot that is taken over is not
    // announced again.
    EXPECT_EQ(spawnEvents.size(), 3u);
    std::set<std::int32_t> ids;
    for (const auto& [playerId, bot] : dispatcher->AllBots()) ids.insert(playerId);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(ids.contains(907) && ids.contains(908));
}

TEST_F(MasterLeaves, AClientThatIsNotMasterCountsNothing) {
    JoinThePeersBattle();
    StartFilling();
    Step(30.0f);
    // After 30 s these are still the peer's two, though a master would have made a third to reach
    // `minBotCount`.
    EXPECT_EQ(spawnEvents.size(), 2u);
    EXPECT_EQ(RoomInt("bcn"), 2);
    // A refused removal leaves an error line and no other trace: 907 stays in the list.
    BotDispatcher::RemoveBot(*BattleState::allVehicles.at(907), false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only master can add/remove bots"));
    EXPECT_EQ(Bots(), 2);
}

}  // namespace
}  // namespace kr_test
