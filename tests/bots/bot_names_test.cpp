/*
 * Checks what gives a bot its identity: the player id, the name with its country, and the layer.
 * Names come from the server's JSON or from numbered placeholder texts, and `GetName` hands them
 * out in turn, on request passing over those that vehicles in play already carry. Ids and layers
 * are chosen by the dispatcher from the vehicles present, so the tests spawn vehicles first and
 * then ask.
 */
#include "src/bots/bot_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "platform/engine/layer_mask.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace kr_test {
namespace {

BotNames Parse(const std::string& json) {
    const Json tree = Json::parse(json);
    return BotNames(JsonPrefs(&tree));
}

// Joins name and country, so that one comparison covers both.
std::vector<std::string> Names(const BotNames& names) {
    std::vector<std::string> out;
    for (const BotName& name : names.names) out.push_back(name.Name + "/" + name.Country);
    return out;
}

class BotIdentityTest : public VehicleTest {
protected:
    BotIdentityTest() { ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true; }

    // Puts a vehicle with this name into play, which is what makes the name count as in use.
    void Carry(std::int32_t playerId, const std::string& name) { Spawn(playerId)->data->playerName = name; }
};

TEST_F(BotIdentityTest, BotIdsStartAt900) {
    EXPECT_FALSE(BotDispatcher::IsBotId(899));
    EXPECT_TRUE(BotDispatcher::IsBotId(900));
    EXPECT_EQ(BotDispatcher::NextBotId(), 900);
    Spawn(2);
    SpawnBot(905);
    // One above the highest bot id and not the first gap: 901 to 904 are free, yet 905 leads to
    // 906. Player 2 has no influence.
    EXPECT_EQ(BotDispatcher::NextBotId(), 906);
}

TEST_F(BotIdentityTest, NamesGoRoundAndPassOverNamesInUse) {
    BotNames names({{"A", "xx"}, {"B", "xx"}, {"C", "xx"}});
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(names.GetName(true)->Name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "C", "A"}));

    // The four draws ended on A, so B is next. It is in use and passed over for C; the unchecked
    // draws then go on with A and give B in spite of its use.
    Carry(1, "B");
    EXPECT_EQ(names.GetName(true)->Name, "C");
    EXPECT_EQ(names.GetName(false)->Name, "A");
    EXPECT_EQ(names.GetName(false)->Name, "B");
}

TEST_F(BotIdentityTest, NoNameAfterOneFullPassOfNamesInUse) {
    BotNames names({{"A", "xx"}, {"B", "xx"}});
    Carry(1, "A");
    Carry(2, "B");
    EXPECT_FALSE(names.GetName(true).has_value());
    // The failed search passed over both names and came round to where it began, so the next draw
    // is A again.
    EXPECT_EQ(names.GetName(false)->Name, "A");
    EXPECT_FALSE(BotNames().GetName(false).has_value());
}

TEST_F(BotIdentityTest, ReadsServerNamesShuffledWithCountriesChecked) {
    MiscTools::random.Seed(3);
    const BotNames names = Parse(R"({"bots": {"names": [{"name": "Ann", "countryCode": "DE"},
        {"name": "Bob", "countryCode": "usa"}, {"name": "Cy", "countryCode": "é1"},
        {"name": ")" + std::string(65, 'x') + R"(", "countryCode": "fr"}]}})");
    std::vector<std::string> read = Names(names);
    // The names were shuffled on reading, so they are sorted before the comparison. "DE" becomes
    // "de", codes that are not two plain letters become "xx", and the entry with a name of 65
    // characters is left out.
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"Ann/de", "Bob/xx", "Cy/xx"}));
}

TEST_F(BotIdentityTest, KeepsAtMost256ServerNames) {
    Json tree = {{"bots", {{"names", Json::array()}}}};
    for (int i = 0; i < 300; ++i) tree["bots"]["names"].push_back({{"name", std::to_string(i)}, {"countryCode", "ru"}});
    EXPECT_EQ(BotNames(JsonPrefs(&tree)).names.size(), BotNames::kMaxNames);
}

TEST_F(BotIdentityTest, EachParseErrorLogsItsLine) {
    struct Case {
        const char* json;
        const char* line;
        std::vector<std::string> kept;
    };
    // A broken entry ends the reading but keeps what came before it: with a null country at B, A
    // stays and the sound entry C is not reached.
    const std::vector<Case> cases = {
        {R"({})", "There is no 'bots' section in parsed data", {}},
        {R"({"bots": {}})", "There is no 'names' section in parsed data", {}},
        {R"({"bots": {"names": 5}})", "Invalid bot names format!", {}},
        {R"({"bots": {"names": [{"name": "A", "countryCode": "ru"}, {"name": "B", "countryCode": null},
                                {"name": "C", "countryCode": "ru"}]}})",
         "Error while parsing separate bot name",
         {"A/ru"}},
        {R"({"bots": {"names": [{"name": "A", "countryCode": "ru"}, {"name": "B", "countryCode": "ru"}, 7]}})",
         "Error while parsing separate bot name",
         {"A/ru", "B/ru"}},
    };
    for (const Case& c : cases) {
        // Two cases expect the same line; without clearing, the second could pass on the line of
        // the first.
        log.Clear();
        EXPECT_EQ(Names(Parse(c.json)), c.kept) << c.json;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.json;
    }
}

TEST_F(BotIdentityTest, PlaceholderNamesAreNumberedTexts) {
    GameData::maxPlayers = 6;
    EXPECT_EQ(BotNames::GetDummyNames().names.size(), 6u);
    // Until the battle tutorial is done there are four placeholders with a text of their own,
    // whatever `maxPlayers` says; afterwards there is one for each of the six places.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    EXPECT_EQ(Names(BotNames::GetDummyNames()),
              (std::vector<std::string>{"tutorialBotName 1/xx", "tutorialBotName 2/xx", "tutorialBotName 3/xx",
                                        "tutorialBotName 4/xx"}));
}

TEST_F(BotIdentityTest, BotsTakeTheFirstFreeLayer) {
    const std::int32_t bot1 = engine::LayerMask::NameToLayer("Bot1");
    TestVehicle* first = SpawnBot(901);
    first->SetOwnLayer(bot1);
    TestVehicle* third = SpawnBot(903);
    third->SetOwnLayer(bot1 + 2);
    EXPECT_EQ(BotDispatcher::GetNewBotLayer(), bot1 + 1);
    // Together with `first` on `bot1` these eight take up the layers to `bot1 + 8`. With none free
    // the answer is 0 and an error line, unless the asking bot is passed in and already has a
    // layer.
    for (int i = 1; i < 9; ++i) SpawnBot(910 + i)->SetOwnLayer(bot1 + i);
    EXPECT_EQ(BotDispatcher::GetNewBotLayer(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot get new bot layer (all layers are busy)"));
    // A bot of a full battle setting its membership again (the own tank came back) keeps its layer.
    EXPECT_EQ(BotDispatcher::GetNewBotLayer(first), bot1);
}

}  // namespace
}  // namespace kr_test
