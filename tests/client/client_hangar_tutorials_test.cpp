// A player past the lesson battle is taken through the hangar tutorials by the autopilot against
// the devserver, in driven time: the name, a battle, the module (bought and awaited), back and a
// battle; then, the game started again on the same device, the camouflage, back and a battle. The
// server keeps the progress of every step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/client/client_process.h"
#include "tools/devserver/dev_clock.h"

namespace {

using Json = nlohmann::ordered_json;
using kr_test::ClientRun;

constexpr const char* kSequence[] = {"battleTutorial", "enterName", "goToBattle", "vehicleUpgrade",
                                     "buyCamouflage",  "buyVehicle", "buySuperWeapons"};

// The tutorials done, in sequence order, of every "CompletedTutorials" the client saved past a
// run's start, each change once.
std::vector<std::string> SavedProgress(const devserver::DevServer& server) {
    std::vector<std::string> progress;
    for (const devserver::DevServer::Received& received : server.ReceivedRequests()) {
        const auto data = received.fields.find("data");
        if (received.path != "/player/save" || data == received.fields.end()) continue;
        // A run's first save carries the defaults, which the stored profile answers.
        if (received.fields.count("lastTimestamp") == 0 || received.fields.at("lastTimestamp") == "0") continue;
        const Json saved = Json::parse(data->second, nullptr, false);
        if (!saved.is_object() || !saved.contains("CompletedTutorials")) continue;
        std::string done;
        for (const char* tutorial : kSequence) {
            if (saved["CompletedTutorials"].value(tutorial, false)) done += (done.empty() ? "" : " ") + std::string(tutorial);
        }
        if (progress.empty() || progress.back() != done) progress.push_back(done);
    }
    return progress;
}

// What the autopilot did for the tutorials, the control's name and repeats left out.
std::vector<std::string> TutorialTaps(const std::string& log) {
    constexpr std::string_view kMark = "[Autopilot] tutorial: ";
    std::vector<std::string> taps;
    for (std::size_t at = log.find(kMark); at != std::string::npos; at = log.find(kMark, at + 1)) {
        std::string line = log.substr(at + kMark.size(), log.find('\n', at) - at - kMark.size());
        if (const std::size_t control = line.rfind(" (btn"); control != std::string::npos) line.erase(control);
        if (taps.empty() || taps.back() != line) taps.push_back(line);
    }
    return taps;
}

int Posts(const devserver::DevServer& server, const std::string& path) {
    int posts = 0;
    for (const devserver::DevServer::Received& received : server.ReceivedRequests()) posts += received.path == path;
    return posts;
}

using ClientHangarTutorialsTest = kr_test::ClientTest;

TEST_F(ClientHangarTutorialsTest, EveryStepIsTaughtInOrderKeptByTheServerAndResumedAfterARestart) {
    StartServer([](devserver::Options& options) {
        options.battleDuration = 10;
        options.battleTutorialDone = true;
        // The module and then the cheapest camouflage are affordable at once.
        options.startSilver = 10000;
    });
    // Two battles and the module's wait take this first run some 45 s under the sanitizer alone.
    const ClientRun first = StartClient({}, {"--fast", "--battles", "2"}, std::chrono::seconds(150));
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(TutorialTaps(first.err),
              (std::vector<std::string>{"typed the nickname Autopilot", "nickname: submit",
                                        "GoToModuleShopTutorial (tutorial 3)", "BuyModuleUpgradeTutorial (tutorial 3)",
                                        "waiting for the module", "GoBackTutorial (tutorial 3)"}))
        << first.err;
    EXPECT_EQ(server->battle().Starts().size(), 2u);
    // The module took the client's half hour of driven time; the server's clock catches up.
    devserver::AdvanceClock(31.0 * 60.0);

    const ClientRun second = StartClient({}, {"--fast", "--battles", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(TutorialTaps(second.err),
              (std::vector<std::string>{"GoToPatternShopTutorial (tutorial 4)", "BuyPatternTutorial (tutorial 4)",
                                        "GoBackTutorial (tutorial 4)"}))
        << second.err;
    EXPECT_EQ(server->battle().Starts().size(), 3u);
    EXPECT_EQ(Posts(*server, "/shop/buyModule"), 1);
    EXPECT_EQ(Posts(*server, "/shop/buyCamouflage"), 1);

    EXPECT_EQ(SavedProgress(*server),
              (std::vector<std::string>{"battleTutorial enterName", "battleTutorial enterName goToBattle",
                                        "battleTutorial enterName goToBattle vehicleUpgrade",
                                        "battleTutorial enterName goToBattle vehicleUpgrade buyCamouflage"}));
    const std::string device = server->ReceivedRequests().back().fields.at("device");
    const Json stored = server->StoredData(device)["CompletedTutorials"];
    EXPECT_TRUE(stored.value("buyCamouflage", false) && !stored.value("buyVehicle", true)) << stored.dump();
}

}  // namespace
