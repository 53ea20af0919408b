// Starts the built client with its autopilot twice against a devserver that keeps its data folder,
// as two runs of the game on one device do.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/sha512.h"
#include "platform/web/web_request.h"
#include "platform/web/web_service.h"
#include "tests/client/client_process.h"

namespace {

using kr_test::ClientRun;
using ClientStartTest = kr_test::ClientTest;

// The summary line's player id, or empty when the hangar was not reached.
std::string PlayerId(const ClientRun& run) {
    const std::regex reached(R"(client: reached \S+ in [0-9.]+ s, player id (\d+))");
    std::smatch match;
    return std::regex_search(run.out, match, reached) ? match[1].str() : std::string();
}

// A body a run sent, sent again as it was signed: the answer's status, -1 without one.
int SentAgain(const devserver::DevServer& server, const devserver::DevServer::Received& sent) {
    const std::string ca = web::WebService::CaFile();
    web::WebService::SetCaFile(server.caFile().string());
    auto request = web::WebRequest::Post(server.url() + sent.path, sent.body, sent.contentType);
    request->SetRequestHeader("X-SIGNATURE", engine::Sha512Hex(server.authKey() + sent.body));
    request->Send();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone() && std::chrono::steady_clock::now() < end) web::WebService::Poll(5);
    web::WebService::SetCaFile(ca);
    if (!request->isDone()) return -1;
    return nlohmann::ordered_json::parse(request->text(), nullptr, false).value("status", -1);
}

TEST_F(ClientStartTest, SecondRunReachesTheHangarAsTheSamePlayerWithoutDownloadingBundles) {
    StartServer();
    const ClientRun first = StartClient();
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string player = PlayerId(first);
    ASSERT_FALSE(player.empty()) << first.out;
    EXPECT_GT(BundleRequests(), 0);
    EXPECT_NE(first.err.find("[Autopilot] choosing"), std::string::npos);
    EXPECT_NE(first.err.find("[PatternStorage] Loaded 13 patterns"), std::string::npos) << first.err;

    const std::vector<devserver::DevServer::Received> firstRun = server->ReceivedRequests();
    StartServer();
    const ClientRun second = StartClient();
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(PlayerId(second), player) << second.out;
    // The second run's numbers go on from the first's: what the first sent with its device is
    // refused when sent again.
    int replayed = 0;
    for (const devserver::DevServer::Received& sent : firstRun) {
        const auto device = sent.fields.find("device");
        if (sent.path == "/player/save" && device != sent.fields.end() && !device->second.empty()) {
            EXPECT_EQ(SentAgain(*server, sent), 0) << sent.body;
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
    EXPECT_EQ(BundleRequests(), 0);
    EXPECT_EQ(second.err.find("[Autopilot] choosing"), std::string::npos) << "the stored server was offered again";
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

int SaveCount(const devserver::DevServer& server) {
    int saves = 0;
    for (const devserver::DevServer::Received& received : server.ReceivedRequests()) saves += received.path == "/player/save";
    return saves;
}

TEST_F(ClientStartTest, AFailedFirstSaveEndsInTheCriticalMessageWithoutAScene) {
    StartServer();
    server->SetFault("/player/save", {devserver::Fault::Kind::Status0, 1000});
    const ClientRun run = StartClient();
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("the hangar was not reached"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Critical: Server data error"), std::string::npos) << run.err;
    EXPECT_EQ(SaveCount(*server), 1);
}

TEST_F(ClientStartTest, AMandatoryUpdateOpensTheHangarWithoutSaving) {
    StartServer();
    server->SetAnswerExtra("/options/load", {{"version", {{"version", "2.0.0"}, {"important", 1}, {"market", ""}}}});
    const ClientRun run = StartClient();
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(PlayerId(run).empty()) << run.out;
    EXPECT_EQ(SaveCount(*server), 0);
}

// A later pass through the loading scene neither downloads, nor loads the patterns, nor saves:
// it opens the hangar again from the bundles already open.
TEST_F(ClientStartTest, ASecondPassThroughTheLoadingSceneOpensTheHangarAgainWithoutStartingOver) {
    StartServer();
    const ClientRun run = StartClient({"-"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Occurrences(run.err, "[HangarController] hangar open"), 2) << run.err;
    EXPECT_EQ(BundleRequests(), static_cast<int>(Bundles().size()));
    EXPECT_EQ(Occurrences(run.err, "Assets Bundles URL: "), 2) << run.err;  // the content host's and the folder's, once
    EXPECT_EQ(Occurrences(run.err, "[PatternStorage] Load patterns"), 1) << run.err;
    EXPECT_EQ(Occurrences(run.err, "[GameData] /options/load"), 1) << run.err;
    EXPECT_EQ(SaveCount(*server), 1);
}

// A scene that fails to open stays the loading scene's target, so the next pass asks for it again
// instead of quietly opening the hangar.
TEST_F(ClientStartTest, AFailedSceneLoadIsAskedForAgainOnTheNextPass) {
    StartServer();
    const ClientRun run = StartClient({"scnb_ug_nowhere", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Occurrences(run.err, "[HangarController] hangar open"), 1) << run.err;
    EXPECT_EQ(Occurrences(run.err, "No assets bundle found with name starts with 'ugrastan/scnb_ug_nowhere'"), 2) << run.err;
}

// The title is chosen on the command line; a name that is none exits 2 naming the titles there are.
TEST_F(ClientStartTest, AnUnknownTitleExits2NamingTheTitles) {
    const ClientRun run = kr_test::RunClient({"--data-dir", (temp / "client").string(), "--title", "Nowhere"}, temp.Path(),
                                             kRunDeadline);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("unknown title \"Nowhere\"; the titles are Zundrak, Polvane, Quibbit, Corvell, Dunmire, Yorvath, "
                           "Gorvint, Lokmara, Ugrastan, Vyndral, Dolquay"),
              std::string::npos)
        << run.err;
}

// A content server that holds nothing for the title: the run names the bundle it could not get and ends.
TEST_F(ClientStartTest, ATitleWithoutContentNamesTheMissingBundleAndExits1) {
    std::filesystem::create_directories(temp / "no-bundles");
    StartServer([this](devserver::Options& options) { options.bundlesDir = temp / "no-bundles"; });
    const ClientRun run = StartClient({}, {"--title", "Vyndral"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("vyndral/1.0.0/Linux"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("the hangar was not reached"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(missing bundle " + server->url() + "/assets/vyndral/1.0.0/Linux/Linux)"), std::string::npos)
        << run.out;
}

}  // namespace
