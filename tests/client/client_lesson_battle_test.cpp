// A brand-new player's first run with the client's autopilot against the devserver, in driven time
// (--fast): the licence accepted, the lesson battle played through its lessons to its end, the
// name step in the hangar, and an ordinary battle after it.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/client/client_process.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using kr_test::ClientRun;

// The first group of each match of `pattern`, in order.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// The causes of the battles the summary lists, in order.
std::vector<std::string> BattleCauses(const std::string& out) {
    return Matches(out, std::regex(R"(client: battle on \w+ ended \((\w+)\) after \d+ s: .*; back in scnh_ug_standart_ny)"));
}

// The lessons the analytics were told were accomplished, in order.
std::vector<std::string> ReportedLessons(const std::string& log) {
    return Matches(log, std::regex(R"(TrackRichEvent, tutorial_completion\neventValues = content_id: ([^;]+);)"));
}

std::size_t At(const std::string& text, const std::string& part) { return text.find(part); }

class ClientLessonBattleTest : public kr_test::ClientTest {};

TEST_F(ClientLessonBattleTest, ANewPlayerIsTaughtInTheLessonBattleAndThenNamesThePlayerAndFightsAnOrdinaryOne) {
    StartServer([](devserver::Options& options) {
        options.battleDuration = 30;
        options.eulaRequired = true;
    });
    const ClientRun run = StartClient({}, {"--fast", "--battles", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    // The licence first, then the tutorial takes the player to battle by itself.
    const std::size_t accepted = At(run.err, "[Autopilot] tutorial: licence: accept");
    const std::size_t taken = At(run.err, "[Autopilot] taken to battle");
    ASSERT_NE(accepted, std::string::npos) << run.err;
    ASSERT_NE(taken, std::string::npos) << run.err;
    EXPECT_LT(accepted, taken);
    // The lesson's vehicle wears the tutorial's camouflage.
    EXPECT_NE(At(run.err, "[Autopilot] the own vehicle 8: armour 862, camouflage 14,"), std::string::npos) << run.err;
    // Every lesson in order, then the tutorial itself; the hangar's tutorials come after.
    std::vector<std::string> lessons = ReportedLessons(run.err);
    if (lessons.size() > 7) lessons.resize(7);
    EXPECT_EQ(lessons, (std::vector<std::string>{"greetings", "move", "turret", "pick Up Bonus", "fire", "kill Enemies",
                                                 "battle Tutorial"}))
        << run.err;
    EXPECT_NE(At(run.err, "End battle! Cause = FinishedTutorial"), std::string::npos) << run.err;
    // Back in the hangar the name step comes before the next battle, which ends by its clock.
    const std::size_t nameStep = At(run.err, "[Autopilot] tutorial: nickname: submit");
    ASSERT_NE(nameStep, std::string::npos) << run.err;
    EXPECT_LT(At(run.err, "content_id: battle Tutorial"), nameStep);
    EXPECT_EQ(BattleCauses(run.out), (std::vector<std::string>{"FinishedTutorial", "Timeouted"})) << run.out;

    // The lesson battle is no reported battle: the only start the server sees is the ordinary
    // battle's, after the name step, and that one ends on the server.
    std::string device;
    bool named = false;
    int startsBeforeTheName = 0;
    for (const devserver::DevServer::Received& received : server->ReceivedRequests()) {
        named = named || received.path == "/player/changeNickName";
        startsBeforeTheName += !named && received.path.starts_with("/battle/");
        if (received.path == "/player/save") device = received.fields.at("device");
    }
    EXPECT_EQ(startsBeforeTheName, 0);
    ASSERT_EQ(server->battle().Starts().size(), 1u);
    bool ended = false;
    for (const devserver::BattleRoutes::Batch& batch : server->battle().Batches()) {
        for (const Json& event : batch.events) ended = ended || event.value("path", "") == "/battle/end";
    }
    EXPECT_TRUE(ended);
    const Json stored = server->StoredData(device);
    EXPECT_EQ(stored["CompletedTutorials"].value("battleTutorial", false), true) << stored.dump();
}

}  // namespace
