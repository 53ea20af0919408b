// Two client processes of friends against one devserver: a platoon one of them creates and the
// other enters by its tile, both then playing its battle in one room through the relay (on the
// test's own thread); and a chat message one of them sends, which the other's chat shows.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/client/client_process.h"
#include "tests/net/harness/relay_harness.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using kr_test::ClientProcess;
using kr_test::ClientRun;
using namespace std::chrono_literals;

class ClientSocialTest : public kr_test::ClientTest {
protected:
    // Long enough for a loaded machine's slow frame (loading the map).
    static constexpr std::uint32_t kRelayTimeoutMs = 2500;
    // The platoon's friend waits up to 120 s on the map selection, then the battle.
    static constexpr auto kRunDeadline = 200s;

    // New players are friends of each other, of level 4 (the served chat's least), with gold for a platoon.
    void StartFriends(int battleSeconds) {
        StartServer([battleSeconds](devserver::Options& options) {
            options.battleDuration = battleSeconds;
            options.tutorialsDone = true;
            options.startExperience = 2000;
            options.startGold = 50;
            options.befriendNewPlayers = true;
        });
    }

    // A player with a data folder (and so a device) of its own.
    std::unique_ptr<ClientProcess> Player(int number, const std::vector<std::string>& extra) {
        const std::filesystem::path folder = temp / ("player" + std::to_string(number));
        std::filesystem::create_directories(folder);
        std::vector<std::string> args = ClientArgs(folder / "data");
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<ClientProcess>(args, folder);
    }

    std::vector<std::string> Relayed(const std::vector<std::string>& extra) const {
        std::vector<std::string> args = {"--fast", "--battles", "1", "--relay", "127.0.0.1:" + std::to_string(relay->Port())};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path;
        return count;
    }

    std::unique_ptr<kr_test::RelayThread> relay;
};

TEST_F(ClientSocialTest, AFriendEntersThePlatoonsRoomByItsTileAndBothPlayItsBattle) {
    relay::RelaySettings settings = kr_test::RelayThread::Settings();
    settings.TimeoutMs = kRelayTimeoutMs;
    relay = std::make_unique<kr_test::RelayThread>(settings);
    StartFriends(20);
    // The friend first, so the creator finds him among his friends.
    std::unique_ptr<ClientProcess> joiner = Player(2, Relayed({"--platoon", "join"}));
    ASSERT_TRUE(joiner->WaitForLog("[Autopilot] to battle", 60s)) << joiner->Log();
    std::unique_ptr<ClientProcess> creator = Player(1, Relayed({"--platoon", "create"}));
    ASSERT_TRUE(creator->WaitForLog("[Autopilot] platoon: creating a platoon on map", 60s)) << creator->Log();
    // The tile shows once the poll after the creator's room opened lists the platoon.
    ASSERT_TRUE(joiner->WaitForLog("[Autopilot] platoon: entering platoon", 90s)) << joiner->Log();
    const ClientRun a = creator->Wait(kRunDeadline);
    const ClientRun b = joiner->Wait(kRunDeadline);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;

    EXPECT_EQ(Requests("/platoons/add/platoon"), 1u) << "one tap creates one platoon";
    // One room, the creator's, which the friend joined.
    const std::vector<Json> starts = server->battle().Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[0].value("isCreateRoom", false));
    EXPECT_FALSE(starts[1].value("isCreateRoom", true));
    EXPECT_EQ(starts[0]["room"].value("name", ""), starts[1]["room"].value("name", "x"));
    EXPECT_NE(a.out.find("client: battle on "), std::string::npos) << a.out;
    EXPECT_NE(b.out.find("client: battle on "), std::string::npos) << b.out;
    // The room counts both members; once the creator, whose battle ended first, has left, the
    // friend is master and counts himself alone.
    EXPECT_NE(a.err.find("[Autopilot] platoon players 2"), std::string::npos) << a.err;
    const std::size_t master = b.err.find("I'm MASTER!");
    ASSERT_NE(master, std::string::npos) << b.err;
    EXPECT_NE(b.err.find("[Autopilot] platoon players 1", master), std::string::npos) << b.err.substr(master);
}

TEST_F(ClientSocialTest, AMessageSentInTheCountryRoomReachesAnotherPlayersChatAsPlainText) {
    StartFriends(20);
    // Inline styling in another player's text stays literal.
    const std::string text = "^CFF0000FFhi";
    std::unique_ptr<ClientProcess> reader = Player(2, {"--chat-read", text});
    std::unique_ptr<ClientProcess> sender = Player(1, {"--chat-send", text});
    const ClientRun a = sender->Wait(kRunDeadline);
    const ClientRun b = reader->Wait(kRunDeadline);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    EXPECT_NE(b.err.find("[Autopilot] chat: read \"" + text + "\""), std::string::npos) << b.err;
    EXPECT_EQ(b.err.find("[Autopilot] chat: sending"), std::string::npos) << b.err;
    EXPECT_EQ(Requests("/chat/setMessage"), 1u);
}

}  // namespace
