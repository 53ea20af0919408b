// Plays one whole battle with the client's autopilot against the devserver, from the hangar into
// the battle map and back, in driven time (--fast), and checks what the game server was told and
// what it credited.
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/core/log_mask.h"
#include "tests/client/client_process.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using kr_test::ClientRun;

struct Summary {
    std::string cause;
    int seconds = 0;
    int kills = 0;
    int deaths = 0;
    int respawns = 0;
    int experience = 0;
    int silver = 0;
};

bool ReadSummary(const std::string& out, Summary& summary) {
    const std::regex line(R"(client: battle on scnb_ug_arizona ended \((\w+)\) after (\d+) s: (\d+) kills, (\d+) deaths, )"
                          R"((\d+) respawns, (\d+) experience, (\d+) silver; back in scnh_ug_standart_ny)");
    std::smatch match;
    if (!std::regex_search(out, match, line)) return false;
    summary = {match[1].str(),           std::stoi(match[2].str()), std::stoi(match[3].str()),
               std::stoi(match[4].str()), std::stoi(match[5].str()), std::stoi(match[6].str()),
               std::stoi(match[7].str())};
    return true;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The profile of each /player/save, in order.
std::vector<Json> Saves(const devserver::DevServer& server) {
    std::vector<Json> saves;
    for (const devserver::DevServer::Received& received : server.ReceivedRequests()) {
        const auto data = received.fields.find("data");
        if (received.path == "/player/save" && data != received.fields.end()) saves.push_back(Json::parse(data->second));
    }
    return saves;
}

// Every scalar value of a member the log mask counts as a secret, by the member's key path.
void CollectSecrets(const Json& node, const std::string& path, std::map<std::string, std::string>& secrets) {
    for (const auto& [key, value] : node.items()) {
        const std::string at = path + "/" + key;
        if (value.is_structured()) {
            CollectSecrets(value, at, secrets);
        } else if (node.is_object() && LogMask::IsSecret(key)) {
            secrets[at] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

class ClientBattleTest : public kr_test::ClientTest {
protected:
    static constexpr int kBattleSeconds = 30;

    ClientRun PlayBattles(int battles, const Json& optionsPatch = nullptr) {
        StartServer([&](devserver::Options& options) {
            options.battleDuration = kBattleSeconds;
            options.tutorialsDone = true;
            options.optionsPatch = optionsPatch;
        });
        return StartClient({}, {"--fast", "--battles", std::to_string(battles)});
    }
};

// Two battles, so the save on the way into the second shows what the first earned.
TEST_F(ClientBattleTest, ABattleAgainstBotsEndsByItsClockAndTheServerCreditsItsAward) {
    const ClientRun run = PlayBattles(2);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Summary summary;
    ASSERT_TRUE(ReadSummary(run.out, summary)) << run.out;
    EXPECT_EQ(summary.cause, "Timeouted");
    EXPECT_NEAR(summary.seconds, kBattleSeconds, 2);
    EXPECT_EQ(Count(run.err, "[HangarController] hangar open"), 3) << run.err;
    // The battle ends without an error line: nothing goes to the room once it is left.
    EXPECT_EQ(kr_test::ErrorsAtTheBattlesEnd(run.err), "") << run.err;
    // One of the advices the overlay may show names the minimap too.
    const std::string withoutAdvice =
        std::regex_replace(run.err, std::regex(R"(\[Autopilot\] the loading overlay shows the advice [^\n]*)"), "");
    const std::size_t minimap = withoutAdvice.find("minimap");
    EXPECT_EQ(minimap, std::string::npos) << "the map's corners and picture are there: "
                                          << withoutAdvice.substr(minimap > 300 ? minimap - 300 : 0, 400);
    // Past the first hangar the loading overlay shows an advice of the holder the loading scene
    // made from the title's bundle.
    EXPECT_NE(run.err.find("[Autopilot] the loading overlay shows the advice \""), std::string::npos) << run.err;

    const devserver::BattleRoutes& battles = server->battle();
    ASSERT_EQ(battles.Starts().size(), 2u);
    int nextEventId = 0;
    int kills = 0;
    int deaths = 0;
    const Json* end = nullptr;
    std::vector<devserver::BattleRoutes::Batch> batches = battles.Batches();
    for (const devserver::BattleRoutes::Batch& batch : batches) {
        if (batch.battleId != 1) continue;
        for (const Json& event : batch.events) {
            EXPECT_EQ(event.value("eventId", -1), nextEventId++) << event.dump();
            const std::string path = event.value("path", std::string());
            kills += path == "/battle/kill";
            deaths += path == "/battle/death";
            if (path == "/battle/end") end = &event;
        }
    }
    ASSERT_NE(end, nullptr) << "no /battle/end among " << nextEventId << " events";
    EXPECT_EQ(end->value("isProperBattleEnd", 0), 1) << end->dump();
    EXPECT_EQ(summary.kills, kills);
    EXPECT_EQ(summary.deaths, deaths);
    // The own tank comes back after each death, but perhaps the last, which the clock may cut short.
    EXPECT_LE(summary.respawns, summary.deaths);
    EXPECT_GE(summary.respawns, summary.deaths - 1);

    // The award the server worked out is in the profile the hangar shows and saves on the way into
    // the second battle: the saves are the loading scene's, the first battle entry's, the hangar's
    // on its return and the second battle entry's.
    EXPECT_EQ(summary.silver, 1000 * kills + 500);
    EXPECT_EQ(summary.experience, 100 * kills + 50);
    const std::vector<Json> saves = Saves(*server);
    ASSERT_GE(saves.size(), 4u);
    EXPECT_EQ(saves[3].value("Silver", 0) - saves[1].value("Silver", 0), summary.silver);
}

// The results of the third battle lead to the account-linking offer; the player links nothing,
// leaves it and plays on.
TEST_F(ClientBattleTest, AfterTheThirdBattleThePlayerLeavesTheAccountLinkingOfferAndPlaysOn) {
    const ClientRun run = PlayBattles(4);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, "client: battle on "), 4) << run.out;
    EXPECT_EQ(server->battle().Starts().size(), 4u);
    std::size_t thirdEnd = 0;
    for (int battle = 0; battle < 3; ++battle) thirdEnd = run.err.find("End battle!", thirdEnd + 1);
    const std::size_t offer = run.err.find("[Autopilot] account linking: ");
    ASSERT_NE(offer, std::string::npos) << run.err;
    EXPECT_GT(offer, thirdEnd);
    EXPECT_LT(offer, run.err.rfind("[Autopilot] to battle"));
}

// Without bots nobody is there to fight: the autopilot's tank drives on looking for one, as a player
// would, so the idle limit never ends the battle but its clock does, and the hangar opens again.
TEST_F(ClientBattleTest, ABattleWithoutEnemiesIsDrivenThroughToItsClockPastTheIdleLimit) {
    constexpr int kIdleSeconds = 8;
    const ClientRun run = PlayBattles(1, {{"BotSettings", {{"isBotsEnabled", false}}},
                                          {"GameData", {{"maxInactivityTime", kIdleSeconds}}}});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    Summary summary;
    ASSERT_TRUE(ReadSummary(run.out, summary)) << run.out;
    EXPECT_EQ(summary.cause, "Timeouted");
    EXPECT_EQ(summary.seconds, kBattleSeconds);
    EXPECT_EQ(summary.kills + summary.deaths, 0);

    Json end;
    for (const devserver::BattleRoutes::Batch& batch : server->battle().Batches()) {
        for (const Json& event : batch.events) {
            if (event.value("path", std::string()) == "/battle/end") end = event;
        }
    }
    ASSERT_TRUE(end.is_object()) << "no /battle/end";
    EXPECT_EQ(end.value("place", 0), 1) << end.dump();
    EXPECT_GT(end["stats"].value("odometer", 0.0), 0.0) << "it drove";
}

// A player past the first level takes the centred card of the map selection into each battle, and
// comes back from the first to its results, whose OK button leads on to the second.
TEST_F(ClientBattleTest, APlayerPastTheFirstLevelPassesTheMapSelectionAndSeesTheResults) {
    StartServer([](devserver::Options& options) {
        options.battleDuration = 10;
        options.tutorialsDone = true;
        options.startExperience = 500;
    });
    const ClientRun run = StartClient({}, {"--fast", "--battles", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.err, "[Autopilot] map card "), 2) << run.err;
    EXPECT_EQ(Count(run.err, "[Autopilot] after the battle: \"Place "), 1) << run.err;
    EXPECT_EQ(server->battle().Starts().size(), 2u);
}

// A player seeded past the first level with money shops before its battle as a player would:
// vehicle 2 bought and installed, its armour bought and delivered for gold, camouflage 7 and decal
// 4 rented, and one repair-kit pack on the consumables page the map card opens; each post goes out
// once, and the battle carries all of it.
TEST_F(ClientBattleTest, ASeededPlayerShopsBeforeItsBattleAndTakesItAllAlong) {
    StartServer([](devserver::Options& options) {
        options.battleDuration = 10;
        options.tutorialsDone = true;
        options.startExperience = 500;
        options.startGold = 50;
        options.startSilver = 30000;
    });
    const ClientRun run = StartClient({}, {"--fast", "--battles", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("client: bought vehicle 2, armour, armour delivery, camouflage 7, decal 4, repair-kit pack\n"),
              std::string::npos)
        << run.out;
    std::vector<std::string> shop;
    std::string device;
    // The last save before the battle starts is the one made at battle entry.
    Json entrySave = Json::object();
    bool started = false;
    for (const devserver::DevServer::Received& received : server->ReceivedRequests()) {
        if (received.path.rfind("/shop/", 0) == 0) {
            shop.push_back(received.path + " " + received.body.substr(0, received.body.find("application=")));
            device = received.fields.at("device");
        }
        started = started || received.path == "/battle/start";
        if (received.path == "/player/save" && !started) entrySave = Json::parse(received.fields.at("data"));
    }
    EXPECT_EQ(shop, (std::vector<std::string>{"/shop/buyTank tankId=2&", "/shop/installTank tankId=2&",
                                              "/shop/buyModule tankId=2&module=Armor&", "/shop/deliverModule tankId=2&",
                                              "/shop/buyCamouflage tankId=2&camouflageId=7&",
                                              "/shop/buyDecal tankId=2&decalId=4&", "/shop/buyConsumable consumableId=1&"}));
    ASSERT_EQ(server->battle().Starts().size(), 1u);
    const Json start = server->battle().Starts()[0];
    EXPECT_EQ(start["tank"]["tankId"], 2) << start.dump();
    EXPECT_EQ(start["tank"]["moduleLevels"]["Armor"], 1) << start.dump();
    EXPECT_EQ(start["tank"]["camouflageId"], 7) << start.dump();
    EXPECT_EQ(start["tank"]["decalId"], 4) << start.dump();
    EXPECT_EQ(start["consumablesInBattle"].dump(), R"({"1":"2"})");
    // Of the silver, vehicle 2's 15,000, the armour's 2,500, and camouflage 7 and decal 4 at their
    // offers' 40 and 15 % off, 3,000 and 2,550, while level 2's award (700 silver a level) adds
    // 1,400 and the daily bonus's first day 1,000; of the gold, the delivery's 5 and the pack's 20,
    // and the award (1.5 a level) adds 3.
    EXPECT_EQ(entrySave.value("Silver", 0), 9350) << entrySave.dump();
    EXPECT_EQ(entrySave.value("Gold", 0), 28) << entrySave.dump();
    EXPECT_EQ(entrySave["ConsumableInventoryPanelItems"].dump(), "[1,-1,-1]");
    EXPECT_EQ(server->StoredMoney(device).gold, 28);
    // The own battle vehicle has the raised armour (260 and the first step's 12, 4 % more for
    // camouflage 7) and wears both.
    EXPECT_NE(run.err.find("[Autopilot] the own vehicle 2: armour 282, camouflage 7, decal 4"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Autopilot] the own repair-kit button shows 2"), std::string::npos) << run.err;
    // Every picture the hangar and its shops name is a frame of the atlas its sprite uses.
    EXPECT_EQ(kr_test::ErrorsWith(run.err, "Sprite"), "");
}

// A battle that no fuel can pay for: the battle button opens nothing, and the run ends by itself
// after a minute of driven time, naming the page it stayed on.
TEST_F(ClientBattleTest, AHangarThatLeadsNowhereEndsTheRunAndSaysWhere) {
    const Json maps = Json::array({{{"mapId", 801}, {"isEnabled", true}, {"mapLevel", 0}, {"tutorMap", true},
                                    {"fuelRequired", 100000}}});
    const ClientRun run = PlayBattles(1, {{"Maps", maps}});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("client: the battle was not played through: the hangar did not lead to the battle within 60 s "
                           "(page: MainMenu)"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Count(run.err, "[Autopilot] to battle"), 1) << run.err;
}

// A battle the game server would not start or whose end it never took, or one whose relay does not
// answer, was not played: the run says why, shows no battle's summary, and fails.
TEST_F(ClientBattleTest, ABattleNotStartedReportedOrConnectedFailsTheRun) {
    const struct {
        const char* refusedPath;
        std::vector<std::string> extra;
        const char* reason;
    } cases[] = {
        {"/battle/start", {}, "back in the hangar before the battle on scnb_ug_arizona ended"},
        {"/battle/events", {}, "the battle on scnb_ug_arizona ended, but the game server did not take its report"},
        {"", {"--relay", "127.0.0.1:1"}, "back in the hangar before the battle on scnb_ug_arizona ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        StartServer([](devserver::Options& options) {
            options.battleDuration = kBattleSeconds;
            options.tutorialsDone = true;
        });
        if (*c.refusedPath != '\0') server->SetFault(c.refusedPath, {devserver::Fault::Kind::Status0, 1000});
        std::vector<std::string> args = {"--fast", "--battles", "1"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ClientRun run = StartClient({}, args);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("client: the battle was not played through: ") + c.reason), std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("client: battle on"), std::string::npos) << run.out;
    }
}

// The run's whole log, a battle and its report included, names none of the services' credentials
// that the options hand the client.
TEST_F(ClientBattleTest, TheWholeLogOfARunHoldsNoSecretOfTheOptions) {
    const ClientRun run = PlayBattles(1);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::map<std::string, std::string> secrets;
    CollectSecrets(Json::parse(kr_test::Text(KR_SOURCE_DIR "/content/options/options.json")), "", secrets);
    for (const char* path : {"/AdsServices/EngineAds/gameId", "/PushSettings/appCode", "/PushSettings/gcmId",
                             "/OfferWallSettings/androidGcmSenderId"}) {
        EXPECT_TRUE(secrets.contains(path)) << path << " is no longer in the options fixture";
    }
    for (const auto& [path, value] : secrets) {
        EXPECT_EQ(run.err.find(value), std::string::npos) << path << " is in the log: " << value;
        EXPECT_EQ(run.out.find(value), std::string::npos) << path << " is in the output: " << value;
    }
}

// Every title with content plays its own battle: its options, bundles, map and vehicles, against its
// bots (the car and the space titles have none: their player is alone without other clients), with
// its own controller at work in the log.
struct TitleRun {
    const char* title;
    const char* map;
    const char* hangar;
    const char* controllerNote;
    bool bots;
};

class ClientTitleBattleTest : public kr_test::ClientTest, public ::testing::WithParamInterface<TitleRun> {};

TEST_P(ClientTitleBattleTest, TheTitlePlaysItsBattleToItsClockAndComesBack) {
    const TitleRun& title = GetParam();
    std::string file = title.title;
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    StartServer([&](devserver::Options& options) {
        options.battleDuration = 30;
        options.tutorialsDone = true;
        options.optionsFile = std::filesystem::path(KR_SOURCE_DIR) / "content/options" / (file + ".json");
    });
    const ClientRun run = StartClient({}, {"--fast", "--battles", "1", "--graphics-level", "2", "--title", title.title});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::regex line("client: battle on " + std::string(title.map) + R"( ended \((\w+)\) after (\d+) s: .*; back in )" +
                          title.hangar);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.out, match, line)) << run.out;
    EXPECT_EQ(match[1].str(), "Timeouted");
    EXPECT_NEAR(std::stoi(match[2].str()), 30, 2);
    if (title.bots) {
        EXPECT_GE(Count(run.out, "client: row "), 2) << "no bot in the battle's table: " << run.out;
    } else {
        EXPECT_EQ(Count(run.out, "client: row "), 1) << "more than the player in the battle's table: " << run.out;
    }
    EXPECT_NE(run.err.find(title.controllerNote), std::string::npos) << run.err;
    EXPECT_EQ(kr_test::ErrorsAtTheBattlesEnd(run.err), "") << "nothing is fired or asked for once the room is left";
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ClientTitleBattleTest,
    ::testing::Values(TitleRun{"Lokmara", "scnb_lk_1", "scnh_lk_standart",
                               "[Autopilot] skid marks laid by the own Lokmara tank at graphics level 2", true},
                      TitleRun{"Zundrak", "Battle_SciFiArena", "scnh_zk_standart", "[Autopilot] ground counter of the own Zundrak tank: 1",
                               true},
                      TitleRun{"Dunmire", "scnb_dn_arizona", "scnh_dn_standart", "[Autopilot] the own car drives at", false},
                      TitleRun{"Yorvath", "scnb_yv_island", "scnh_yv_standart", "[Autopilot] the own aircraft flies at its full speed", true},
                      TitleRun{"Corvell", "scnb_cl_aurora", "scnh_cl_standart", "[Autopilot] the own spaceship flies at its full speed",
                               false},
                      TitleRun{"Gorvint", "scnb_gv_1", "scnh_gv_standart", "[Autopilot] the own helicopter flies forward at",
                               true},
                      TitleRun{"Dolquay", "scnb_dq_map_01", "scnh_dq_standart", "[Autopilot] the own vehicle 1: armour", true}),
    [](const ::testing::TestParamInfo<TitleRun>& info) { return std::string(info.param.title); });

}  // namespace
