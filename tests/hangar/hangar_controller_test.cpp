/*
 * Drives HangarController's battle entry, directly and through the main menu button, and checks
 * which map is entered, what fuel is demanded and what the rest of the program hears of it. The
 * fixture fills the static map and profile tables, installs a recording HangarServices through
 * UpwardLink and counts the dispatcher's events. A test then starts an entry, steps frames and
 * reads the counters, the recorded calls and Loading::PreviousScene(). Tables, link and
 * subscriptions are shared by the whole process, so the fixture's destructor takes them back
 * before the next test.
 */
#include "src/hangar/hangar_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "src/battle/map_id.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/data/user_vehicle.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/hangar/hangar_services.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Battle entries at once, and the services above the hangar recorded.
class EntryRecordingServices : public HangarServices {
public:
    std::vector<std::string> calls;
    // Filled only while holdAdvertisement is set. The test then decides when the advertisement
    // closes, even after the hangar is destroyed.
    std::function<void()> heldClosing;
    bool holdAdvertisement = false;

    void ForceUpdateFriends() override { calls.push_back("ForceUpdateFriends"); }
    void ShowRefillGasTankWindow() override { calls.push_back("FuelWindow"); }
    void ShowAdvertisement(AdsShowingMode mode, std::function<void()> closed) override {
        // The mode is recorded as its enum number, which is why a test expects the text
        // "Advertisement 1".
        calls.push_back("Advertisement " + std::to_string(static_cast<int>(mode)));
        if (holdAdvertisement) {
            heldClosing = std::move(closed);
        } else {
            // Closing inside the call lets the entry run on without a further frame, as if the
            // advertisement took no time.
            closed();
        }
    }
};

// Called from a member initialiser of the fixture, so the server data counts as received before
// the hangar component is added.
GameData& ReadyGameData(engine::Runtime& runtime) {
    auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    kr_test::MarkServerDataReceived(*data, runtime);
    ProfileInfo::SetImportantUpdate(false);
    return *data;
}

constexpr auto kDesert = static_cast<std::int32_t>(MapId::scnb_desert);
constexpr auto kFarm = static_cast<std::int32_t>(MapId::scnb_farm);
constexpr auto kRandom = static_cast<std::int32_t>(MapId::random_map);

// A hangar with two maps (4 and 2 fuel), the random card (3 fuel) and a player past the tutorial.
class HangarBattleEntryTest : public kr_test::EngineTest {
protected:
    // The body runs after the member initialisers, so the hangar and the recorder already exist
    // here, and the recorder can be installed.
    HangarBattleEntryTest() {
        GameData::allMapsDic = {{kDesert, std::make_shared<MapInfo>(kDesert, true, 1, false, 4)},
                                {kFarm, std::make_shared<MapInfo>(kFarm, true, 1, false, 2)},
                                {kRandom, std::make_shared<MapInfo>(kRandom, true, 1, false, 3)}};
        GameData::availableMapsDic = GameData::allMapsDic;
        // Without this mark an entry takes the tutorial path, with no fuel required and the
        // tutorial vehicle.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::level = 5;
        // More than the dearest map costs, so a test that leaves the fuel alone passes the fuel
        // check on each map.
        ProfileInfo::fuel = 10.0;
        ProfileInfo::silver = 100;  // no profile defaults at the start-up
        UpwardLink<HangarServices>::Install(&services);
        Dispatcher::Subscribe(EventId::WentToBattle, {this, &HangarBattleEntryTest::OnWent}, 3);
        Dispatcher::Subscribe(EventId::VoiceRequired, {this, &HangarBattleEntryTest::OnVoice}, 3);
    }
    ~HangarBattleEntryTest() override {
        // The recorder is a member and dies right after this body, so the link must not keep
        // pointing at it.
        UpwardLink<HangarServices>::Install(nullptr);
        // The object and method must be the pair given to Subscribe, or the dispatcher would keep
        // a handler into a destroyed fixture.
        Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &HangarBattleEntryTest::OnWent});
        Dispatcher::Unsubscribe(EventId::VoiceRequired, {this, &HangarBattleEntryTest::OnVoice});
        GameData::allMapsDic.clear();
        GameData::availableMapsDic.clear();
        ProfileInfo::accomplishedTutorials.clear();
        ProfileInfo::level = 1;
        ProfileInfo::fuel = 0.0;
        ProfileInfo::FuelRequired = 0;
        // A battle entry turns the network offline, as the program does before every battle.
        net::Network::Reset();
    }

    void OnWent(EventId, EventInfo*) { ++went; }
    void OnVoice(EventId, EventInfo* info) {
        // A missing payload or one of another type fails the cast and is skipped.
        if (auto* voice = dynamic_cast<EventInfo_I*>(info)) voices.push_back(voice->int1);
    }

    // Declaration order is creation order: the data has to come before the hangar. Both are
    // references to components created through the engine, not objects held by the fixture.
    GameData& gameData = ReadyGameData(runtime);
    HangarController& hangar = *engine::GameObject::Create("Hangar")->AddComponent<HangarController>();
    EntryRecordingServices services;
    int went = 0;
    std::vector<std::int32_t> voices;
};

// The desert costs 4, so 3.5 is refused with the voice and the fuel window, and the entering flag
// stays clear for another try. Exactly 4.0 is enough.
TEST_F(HangarBattleEntryTest, EnoughFuelEntersTheMapAndTooLittleOpensNothing) {
    ProfileInfo::fuel = 3.5;
    hangar.EnterBattle(kDesert, {});
    Frames(1);
    EXPECT_EQ(went, 0);
    EXPECT_FALSE(hangar.isBattleEntering);
    EXPECT_EQ(voices, std::vector<std::int32_t>{static_cast<std::int32_t>(VoiceEventKey::NotEnoughFuel)});
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ForceUpdateFriends", "FuelWindow"})) << "0.5 short";

    ProfileInfo::fuel = 4.0;
    hangar.EnterBattle(kDesert, {});
    Frames(1);
    EXPECT_EQ(went, 1);
    EXPECT_EQ(ProfileInfo::FuelRequired, 4);
    EXPECT_EQ(Loading::PreviousScene(), "scnb_desert");
    EXPECT_FALSE(hangar.isBattleEntering);
}

// The card's own cost of 3 decides, not that of the drawn map: 2.5 would pay for the farm (2) but
// is refused, while 3.0 is accepted even if the desert (4) is drawn.
TEST_F(HangarBattleEntryTest, TheRandomCardChecksItsOwnFuelThenEntersAnAvailableMap) {
    ProfileInfo::fuel = 2.5;
    hangar.EnterBattle(kRandom, {});
    Frames(1);
    EXPECT_EQ(went, 0) << "the random card needs 3";
    ProfileInfo::fuel = 3.0;
    hangar.EnterBattle(kRandom, {});
    Frames(1);
    EXPECT_EQ(went, 1);
    EXPECT_EQ(ProfileInfo::FuelRequired, 3);
    // The draw is not fixed by the test, so either real map is accepted, but not the card itself.
    EXPECT_TRUE(Loading::PreviousScene() == "scnb_desert" || Loading::PreviousScene() == "scnb_farm")
        << Loading::PreviousScene();
}

TEST_F(HangarBattleEntryTest, AnUnknownMapIsLoggedAndASecondEntryIsIgnored) {
    hangar.EnterBattle(static_cast<std::int32_t>(MapId::scnb_moon), {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The map scnb_moon is not found in server data!"));
    // Stands for an entry already under way. The farm is known and affordable with 10 fuel, so the
    // flag is what stops this call.
    hangar.isBattleEntering = true;
    hangar.EnterBattle(kFarm, {});
    Frames(1);
    EXPECT_EQ(went, 0);
}

// At level 1 the click itself starts the battle, with no map chosen by the player.
TEST_F(HangarBattleEntryTest, ABeginnersBattleButtonGoesStraightToTheFirstMap) {
    ProfileInfo::level = 1;
    hangar.OnMainMenu_BtnToBattle_Click("btnToBattle");
    Frames(1);
    EXPECT_EQ(went, 1);
    EXPECT_EQ(Loading::PreviousScene(), "scnb_desert") << "the first map of the table";
}

TEST_F(HangarBattleEntryTest, TheBattleTutorialIsFreeOfflineAndTakesTheTutorialVehicle) {
    ProfileInfo::accomplishedTutorials.clear();
    ProfileInfo::fuel = 4.0;
    // Starts online, so the offline mode seen below must come from the entry.
    net::Network::SetOfflineMode(false);
    hangar.EnterBattle(kDesert, {});
    Frames(1);
    EXPECT_EQ(ProfileInfo::FuelRequired, 0);
    EXPECT_TRUE(net::Network::OfflineMode());
    EXPECT_EQ(HangarController::GetVehicleForBattle()->Id(), GameData::CurrentTutorialVehicleId());
    EXPECT_EQ(services.calls, std::vector<std::string>{"ForceUpdateFriends"}) << "no advertisement in the tutorial";
}

TEST_F(HangarBattleEntryTest, AnOfflineBattleLeavesTheMapPagesOfflineRoomSoItCanMakeItsOwn) {
    net::Network::SetOfflineMode(true);
    ASSERT_TRUE(net::Network::CreateRoom({}, net::RoomOptions{}));
    Frames(1);
    // Without being in a room first, the later check that the room was left would prove nothing.
    ASSERT_TRUE(net::Network::InRoom());
    hangar.EnterBattle(kFarm, {});
    Frames(1);
    ASSERT_EQ(went, 1);
    EXPECT_TRUE(net::Network::OfflineMode());
    EXPECT_FALSE(net::Network::InRoom());
    // A second CreateRoom succeeds because the entry has left the earlier room.
    EXPECT_TRUE(net::Network::CreateRoom({}, net::RoomOptions{}));
}

TEST_F(HangarBattleEntryTest, FriendsAreRefreshedBeforeEveryCheckAndASecondPressDuringTheSoundDoesOnlyThat) {
    // With a clip of one second the entry waits for the sound. The tests that set no clip see it
    // finish within one frame.
    hangar.toBattleSound = audio::AudioClip::Create("start", 1.0f);
    hangar.EnterBattle(static_cast<std::int32_t>(MapId::scnb_moon), {});
    hangar.EnterBattle(kDesert, {});
    Frames(2);
    EXPECT_TRUE(hangar.isBattleEntering) << "the start sound plays";
    hangar.EnterBattle(kFarm, {});
    // One refresh each for the unknown map, the accepted desert and the ignored farm. The
    // advertisement is not asked for until the sound ends.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"ForceUpdateFriends", "ForceUpdateFriends", "ForceUpdateFriends"}));
    // Runs for the clip's length, after which the desert is entered and not the farm pressed in
    // between.
    For(1.0f);
    EXPECT_EQ(services.calls.back(), "Advertisement 1");
    EXPECT_EQ(went, 1);
    EXPECT_EQ(Loading::PreviousScene(), "scnb_desert");
    EXPECT_FALSE(hangar.isBattleEntering);
}

TEST_F(HangarBattleEntryTest, TheAdvertisementsClosingStepRequestsTheSceneUnlessTheHangarWent) {
    services.holdAdvertisement = true;
    hangar.EnterBattle(kDesert, {});
    Frames(1);
    ASSERT_TRUE(services.heldClosing);
    EXPECT_NE(Loading::PreviousScene(), "scnb_desert");
    services.heldClosing();
    EXPECT_EQ(Loading::PreviousScene(), "scnb_desert");

    // Emptied so that the assertion below proves a new closing step arrived. The flag is cleared
    // too, since a set flag would make the second entry be ignored.
    services.heldClosing = nullptr;
    hangar.isBattleEntering = false;
    hangar.EnterBattle(kFarm, {});
    Frames(1);
    ASSERT_TRUE(services.heldClosing);
    // The held step now outlives its hangar. Running it must neither touch the destroyed
    // controller nor request the farm.
    engine::Object::DestroyImmediate(hangar.gameObject());
    services.heldClosing();
    EXPECT_NE(Loading::PreviousScene(), "scnb_farm") << "a late closing step after the hangar went";
}

TEST_F(HangarBattleEntryTest, TheSplashCoversTheSceneChangeExceptForVyndral) {
    auto* splash = engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
    splash->wrapper = engine::GameObject::Create("SplashWrapper");
    for (const Game title : {Game::Ugrastan, Game::Vyndral}) {
        SCOPED_TRACE(static_cast<int>(title));
        GameData::SetCurrentGame(title);
        // Hidden again for each title, so a visible wrapper can only come from this round's entry.
        splash->wrapper->SetActive(false);
        hangar.isBattleEntering = false;
        hangar.EnterBattle(kDesert, {});
        Frames(1);
        EXPECT_EQ(splash->wrapper->activeSelf(), title != Game::Vyndral);
    }
    // The fixture's destructor does not reset the title, so the test does it here.
    GameData::SetCurrentGame(Game::Ugrastan);
}

}  // namespace
