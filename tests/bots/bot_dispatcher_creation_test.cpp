/*
 * Runs a BotDispatcher in a test room and reads back the spawn announcements gathered in
 * spawnEvents. The room tests set the game, level or tutorial flag, start as master or client,
 * then step time so that filling and creation can proceed. The draws of modules, bodykits,
 * behaviours and levels are called directly as static functions. Much of the input is static state
 * such as GameData and ProfileInfo, so each test sets what it depends on before the call that
 * reads it.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/battle/spawn_messages.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/json_prefs.h"
#include "src/core/misc_tools.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/module_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/tutorials.h"
#include "src/data/user_vehicle.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/bot_room.h"

namespace kr_test {
namespace {

using Parameter = VehicleInfo::VehicleParameter;

template <class Record>
std::shared_ptr<Record> Make(const Json& json) {
    // The prefs point at the caller's temporary Json, which is gone after the call, so a record
    // must take its values while it is being constructed.
    return std::make_shared<Record>(JsonPrefs(&json));
}

TEST_F(BotRoomTest, TheRoomLevelPicksTheVehicleGroup) {
    StartAsMaster();
    // Levels 2 and 7 lead to groups 2 and 3, while 100, 0, -4 and a text value all end in group 1.
    // The same dispatcher goes through all the rows, so an earlier group must also be replaced.
    for (const auto& [level, group] : std::vector<std::pair<net::Value, std::int32_t>>{
             {100, 1}, {0, 1}, {-4, 1}, {2, 2}, {7, 3}, {"x", 1}}) {
        net::Network::SetRoomProperties({{"lv", level}});
        Step(0.1f);
        EXPECT_EQ(dispatcher->RoomLevelGroup(), group);
    }
}

TEST_F(BotRoomTest, ABotsAnnouncementHoldsItsVehicleRecordAndPose) {
    StartAsMaster();
    net::Network::SetRoomProperties({{"lv", 2}});
    Step(0.1f);
    // With a minimum of one bot, the filling is expected to send exactly one announcement.
    GameData::minBotCount = 1;
    StartFilling();
    Step(2.0f);
    ASSERT_EQ(spawnEvents.size(), 1u);
    const net::Hashtable& content = spawnEvents[0];
    ASSERT_NE(content.Find("botNetId"), nullptr);
    // Get returns null for a value of another type, so these assertions turn a wrong type into a
    // failure before the pointer is dereferenced.
    ASSERT_NE(content.Find("botNetId")->Get<std::int32_t>(), nullptr);
    const std::int32_t viewId = *content.Find("botNetId")->Get<std::int32_t>();
    EXPECT_GE(viewId, 1);
    EXPECT_LT(viewId, 100000);
    const net::ObjectArray& data = *content.Find("data")->Get<net::ObjectArray>();
    // The order is fixed: prefab name, vehicle record, behaviour, end of life, vehicle id,
    // position, rotation. Moving an entry breaks the reads below.
    ASSERT_EQ(data.size(), 7u);
    ASSERT_NE(data[0].Get<std::string>(), nullptr);
    EXPECT_EQ(*data[0].Get<std::string>(), (*GameData::vehicleInfos)[2]->PrefabNameBot());
    const std::shared_ptr<const TankData> record = data[1].GetCustom<TankData>();
    ASSERT_NE(record, nullptr);
    // Both ids derive from the view id: view 5 gives player 905 and profile -905.
    EXPECT_EQ(record->playerId, viewId + 900);
    EXPECT_EQ(record->profileId, -(viewId + 900));
    EXPECT_EQ(record->maxArmor, 100);
    EXPECT_EQ(record->playerName, "tutorialBotName 1");
    EXPECT_EQ(record->country, "xx");
    EXPECT_FALSE(record->newbie);
    EXPECT_FALSE(record->hideMyFlag);
    ASSERT_NE(data[2].Get<std::int32_t>(), nullptr);
    EXPECT_EQ(*data[2].Get<std::int32_t>(), static_cast<std::int32_t>(BotBehaviours::Target));
    ASSERT_NE(data[3].Get<double>(), nullptr);
    // The end of life is an absolute network time. At least 90% of the lifetime must remain, less
    // 5 for the time stepped since creation: a lifetime of 200 must end no earlier than 175 from
    // now.
    EXPECT_GE(*data[3].Get<double>(), net::Network::Time() + 0.9 * GameData::botLifetime - 5.0);
    ASSERT_NE(data[4].Get<std::int32_t>(), nullptr);
    EXPECT_EQ(*data[4].Get<std::int32_t>(), 2);
    EXPECT_NE(data[5].Get<engine::Vector3>(), nullptr);
    EXPECT_NE(data[6].Get<engine::Quaternion>(), nullptr);

    // The same content goes through the message reader, so writer and reader must agree on the
    // layout.
    BotSpawnEvent read;
    std::string error;
    EXPECT_TRUE(SpawnMessages::ReadBotSpawn(net::Value(content), read, error)) << error;
    EXPECT_EQ(read.botNetId, viewId);
    EXPECT_EQ(read.vehicleId, 2);
}

TEST_F(BotRoomTest, AClientThatIsNotMasterCreatesNothing) {
    Join(true);
    dispatcher = engine::GameObject::Create("BotDispatcher")->AddComponent<BotDispatcher>();
    Step(0.1f);
    StartFilling();
    // Creation is also requested directly, so both the filling and an explicit call must come to
    // nothing, and the task must still finish.
    const engine::Task<> creating = dispatcher->CreateBot(BotBehaviours::Fighter, true);
    Step(2.0f);
    EXPECT_TRUE(creating.isDone());
    EXPECT_TRUE(spawnEvents.empty());
}

TEST_F(BotRoomTest, TheBattleTutorialsBotIsVehicleOneWithPlaceholderNameAndLongLife) {
    StartAsMaster();
    // The unfinished tutorial is what selects the tutorial bot, so the flag is cleared before the
    // creation call.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    dispatcher->tutorialBotNames = BotNames::GetDummyNames();
    const engine::Task<> creating = dispatcher->CreateBotForCurrentProject();
    Step(1.0f);
    ASSERT_EQ(spawnEvents.size(), 1u);
    const net::ObjectArray& data = *spawnEvents[0].Find("data")->Get<net::ObjectArray>();
    EXPECT_EQ(*data[4].Get<std::int32_t>(), 1);
    EXPECT_EQ(*data[2].Get<std::int32_t>(), static_cast<std::int32_t>(BotBehaviours::Tutorial));
    // The tolerance of 5 absorbs the network time that passes during the step.
    EXPECT_NEAR(*data[3].Get<double>() - net::Network::Time(), 100000.0, 5.0);
    EXPECT_EQ(data[1].GetCustom<TankData>()->playerName, "tutorialBotName 1");
}

TEST_F(BotRoomTest, CorvellHasNoDispatcherOutsideItsTutorial) {
    // Set before the start, because the dispatcher decides then whether it stays.
    GameData::SetCurrentGame(Game::Corvell);
    StartAsMaster();
    EXPECT_EQ(BotDispatcher::Instance(), nullptr);
    EXPECT_EQ(dispatcher, nullptr) << "it removed itself";
    StartFilling();
    Step(2.0f);
    EXPECT_TRUE(spawnEvents.empty());
}

TEST_F(BotRoomTest, DunmireCreatesNoBot) {
    GameData::SetCurrentGame(Game::Dunmire);
    StartAsMaster();
    const engine::Task<> creating = dispatcher->CreateBotForCurrentProject();
    // No step comes between the call and this check, so the task must finish at once.
    EXPECT_TRUE(creating.isDone());
    StartFilling();
    Step(2.0f);
    EXPECT_TRUE(spawnEvents.empty());
}

class BotModules : public BotRoomTest {
protected:
    // Vehicle 9: 100 armour steps, step n adding n armour.
    BotModules() {
        Json steps = Json::array();
        for (int n = 1; n <= 100; ++n) steps.push_back({{"primaryGain", n}});
        (*GameData::vehicleInfos)[9] = Make<VehicleInfo>({{"id", 9}, {"tankGroup", 1}, {"baseArmor", 100},
                                                          {"armorUpgrades", steps}});
        GameCatalogues::moduleInfos = std::make_unique<std::map<ModuleType, std::shared_ptr<ModuleData>>>();
        (*GameCatalogues::moduleInfos)[ModuleType::Armor] =
            Make<ModuleData>({{"type", "Armor"}, {"primaryParameter", "Armor"}, {"secondaryParameter", "None"}});
    }
    // The catalogue is static and would otherwise stay filled for the tests that follow.
    ~BotModules() override { GameCatalogues::moduleInfos.reset(); }

    // Armour starts at 0 and step n gains n, so the result is the step that was applied: 47 back
    // means step 47.
    float ArmorGain(BotBehaviours behaviour, std::uint64_t seed) {
        const UserVehicle vehicle(9, nullptr);
        VehicleInfo::Parameters parameters{{Parameter::Armor, 0.0f}};
        BotDispatcher::GiveModuleForBot(vehicle, parameters, ModuleType::Armor, behaviour, seed);
        return parameters[Parameter::Armor];
    }
};

TEST_F(BotModules, LevelsFollowTheBehaviour) {
    // Must be set first: with the tutorial unfinished the gain is 0, as the end of this test
    // shows.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const float fighter = ArmorGain(BotBehaviours::Fighter, seed);
        EXPECT_GE(fighter, 40.0f);
        EXPECT_LE(fighter, 59.0f);
        const float agressor = ArmorGain(BotBehaviours::Agressor, seed);
        EXPECT_GE(agressor, 60.0f);
        EXPECT_LE(agressor, 99.0f);
    }
    EXPECT_EQ(ArmorGain(BotBehaviours::Fighter, 7), ArmorGain(BotBehaviours::Fighter, 7)) << "a seed repeats its level";
    EXPECT_EQ(ArmorGain(BotBehaviours::Target, 1), 0.0f);
    EXPECT_EQ(ArmorGain(BotBehaviours::Tutorial, 1), 0.0f);
    // Seed 1 gave the Agressor at least 60 in the loop above; the tutorial flag alone brings it
    // down to 0.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    EXPECT_EQ(ArmorGain(BotBehaviours::Agressor, 1), 0.0f);
}

TEST_F(BotRoomTest, BodykitsAreNoneOrAnEligibleOne) {
    std::map<std::int32_t, std::shared_ptr<PatternData>> patterns;
    // The vip, the hidden and the Halloween pattern are each ineligible, so the first twenty draws
    // can give only 0, meaning no bodykit.
    patterns[3] = Make<PatternData>({{"id", 3}, {"lifetime", 1}, {"vip", 1}});
    patterns[4] = Make<PatternData>({{"id", 4}, {"lifetime", 1}, {"hidden", 1}});
    patterns[PatternData::HALOWEEN_CAMO_ID_UG] =
        Make<PatternData>({{"id", PatternData::HALOWEEN_CAMO_ID_UG}, {"lifetime", 1}});
    // A fixed seed makes the draws repeatable, so the later fifty reliably include both 0 and 5.
    MiscTools::random.Seed(9);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BotDispatcher::GiveBodykitIdForBot(true, &patterns), 0);
    patterns[5] = Make<PatternData>({{"id", 5}, {"lifetime", 1}});
    std::set<std::int32_t> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(BotDispatcher::GiveBodykitIdForBot(true, &patterns));
    EXPECT_EQ(drawn, (std::set<std::int32_t>{0, 5}));
    EXPECT_EQ(BotDispatcher::GiveBodykitIdForBot(false, &patterns), 0);
}

TEST_F(BotRoomTest, BehavioursAreDrawnByWeight) {
    BotDispatcher::botTypePriorities.clear();
    EXPECT_EQ(BotDispatcher::SelectRandomBotType(), BotBehaviours::Target);
    // Weights that are all zero are not treated like an empty table: this gives Fighter, the empty
    // one Target.
    BotDispatcher::botTypePriorities = {{BotBehaviours::Target, 0}, {BotBehaviours::Fighter, 0}};
    EXPECT_EQ(BotDispatcher::SelectRandomBotType(), BotBehaviours::Fighter);
    BotDispatcher::botTypePriorities = {{BotBehaviours::Target, 0}, {BotBehaviours::Agressor, 4}};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(BotDispatcher::SelectRandomBotType(), BotBehaviours::Agressor);
}

TEST_F(BotRoomTest, TheBotsLevelIsTheHumansMeanHalvesToEven) {
    // With no vehicles in the room the level falls back to 1.
    EXPECT_EQ(BotDispatcher::GetAveragePlayerLevel(), 1);
    Spawn(1)->data->playerLevel = 2;
    Spawn(2)->data->playerLevel = 3;
    // The bot must not count: levels 2 and 3 have a mean of 2.5, which rounds to the even 2,
    // whereas including 30 would give about 11.7.
    SpawnBot(905)->data->playerLevel = 30;
    EXPECT_EQ(BotDispatcher::GetAveragePlayerLevel(), 2);
    Spawn(3)->data->playerLevel = 5;
    Spawn(4)->data->playerLevel = 4;
    // The four humans add up to 14, a mean of 3.5, and here the even neighbour is 4.
    EXPECT_EQ(BotDispatcher::GetAveragePlayerLevel(), 4);
}

}  // namespace
}  // namespace kr_test
