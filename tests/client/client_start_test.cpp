// Starts the built client with its autopilot twice against a devserver that keeps its data folder,
// as two runs of the game on one device do.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/testing/temp_dir.h"
#include "tools/devserver/content_server.h"
#include "tools/devserver/dev_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSet = "ugrastan/1.0.0/Linux";
// Below the client's own 60 s give-up, so a stuck start-up fails here with its output.
constexpr auto kRunDeadline = std::chrono::seconds(50);

std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ClientRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Spawns the client with `args`, its output in files of `folder`, and waits for it until the
// deadline; a client still running then is killed and reported with exit code -1.
ClientRun RunClient(const std::vector<std::string>& args, const fs::path& folder) {
    const fs::path out = folder / "client.out";
    const fs::path err = folder / "client.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(KR_CLIENT_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KR_CLIENT_PATH, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ClientRun run;
    if (spawned != 0) {
        run.err = "posix_spawn failed: " + std::string(strerror(spawned));
        return run;
    }
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool done = false;
    if (exited >= 0) {
        pollfd wait{exited, POLLIN, 0};
        done = poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kRunDeadline).count())) == 1;
        close(exited);
    }
    if (!done) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (done && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Text(out);
    run.err = Text(err);
    return run;
}

class ClientStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (server) server->Stop();
    }

    // A devserver over HTTPS on a free port, on the one data folder of every run.
    void StartServer() {
        if (server) server->Stop();
        devserver::Options options;
        options.dataDir = temp / "devserver";
        options.contentDir = fs::path(KR_SOURCE_DIR) / "content";
        options.bundlesDir = KR_BUNDLES_DIR;
        options.https = true;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Both regions on the devserver, so the first run is offered the choice window; `then` is the
    // autopilot's list of scenes to go to once the hangar is open.
    ClientRun StartClient(const std::vector<std::string>& then = {}) {
        const fs::path servers = temp / "servers.json";
        std::ofstream(servers) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                               << R"({"region": "Europe", "protocol": "https", "domain": ")" << server->domain()
                               << R"(", "netPostfix": "e"},)"
                               << R"({"region": "Asia", "protocol": "https", "domain": ")" << server->domain()
                               << R"(", "netPostfix": "a"}]}])";
        std::vector<std::string> args{"--data-dir", (temp / "client").string(), "--servers", servers.string(),
                                      "--key-file", server->keyFile().string(), "--ca-file", server->caFile().string(),
                                      "--content-host", server->url(), "--autopilot"};
        for (const std::string& scene : then) args.insert(args.end(), {"--then", scene});
        return RunClient(args, temp.Path());
    }

    // The bundles the packed set lists, manifests left out.
    static std::vector<std::string> Bundles() {
        const nlohmann::json sizes = nlohmann::json::parse(Text(fs::path(KR_BUNDLES_DIR) / kSet / "Linux.json"), nullptr, false);
        EXPECT_TRUE(sizes.is_object() && !sizes.empty());
        std::vector<std::string> names;
        if (!sizes.is_object()) return names;
        for (const auto& [name, size] : sizes.items()) names.push_back(std::string(kSet) + "/" + name);
        return names;
    }

    // Requests of every bundle of the set.
    int BundleRequests() const {
        int requests = 0;
        for (const std::string& name : Bundles()) requests += server->content()->Requests(name);
        return requests;
    }

    kr_test::TempDir temp;
    std::unique_ptr<devserver::DevServer> server;
};

// The summary line's player id, or empty when the hangar was not reached.
std::string PlayerId(const ClientRun& run) {
    const std::regex reached(R"(client: reached \S+ in [0-9.]+ s, player id (\d+))");
    std::smatch match;
    return std::regex_search(run.out, match, reached) ? match[1].str() : std::string();
}

TEST_F(ClientStartTest, SecondRunReachesTheHangarAsTheSamePlayerWithoutDownloadingBundles) {
    StartServer();
    const ClientRun first = StartClient();
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string player = PlayerId(first);
    ASSERT_FALSE(player.empty()) << first.out;
    EXPECT_GT(BundleRequests(), 0);
    EXPECT_NE(first.err.find("[Autopilot] choosing"), std::string::npos);
    EXPECT_NE(first.err.find("[PatternStorage] Loaded 3 patterns"), std::string::npos) << first.err;

    StartServer();
    const ClientRun second = StartClient();
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(PlayerId(second), player) << second.out;
    EXPECT_EQ(BundleRequests(), 0);
    EXPECT_EQ(second.err.find("[Autopilot] choosing"), std::string::npos) << "the stored server was offered again";
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

int Saves(const devserver::DevServer& server) {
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
    EXPECT_EQ(Saves(*server), 1);
}

TEST_F(ClientStartTest, AMandatoryUpdateOpensTheHangarWithoutSaving) {
    StartServer();
    server->SetAnswerExtra("/options/load", {{"version", {{"version", "2.0.0"}, {"important", 1}, {"market", ""}}}});
    const ClientRun run = StartClient();
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(PlayerId(run).empty()) << run.out;
    EXPECT_EQ(Saves(*server), 0);
}

// A later pass through the loading scene neither downloads, nor loads the patterns, nor saves:
// it opens the hangar again from the bundles already open.
TEST_F(ClientStartTest, ASecondPassThroughTheLoadingSceneOpensTheHangarAgainWithoutStartingOver) {
    StartServer();
    const ClientRun run = StartClient({"-"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.err, "[HangarController] hangar open"), 2) << run.err;
    EXPECT_EQ(BundleRequests(), static_cast<int>(Bundles().size()));
    EXPECT_EQ(Count(run.err, "Assets Bundles URL: "), 2) << run.err;  // the content host's and the folder's, once
    EXPECT_EQ(Count(run.err, "[PatternStorage] Load patterns"), 1) << run.err;
    EXPECT_EQ(Count(run.err, "[GameData] /options/load"), 1) << run.err;
    EXPECT_EQ(Saves(*server), 1);
}

// A scene that fails to open stays the loading scene's target, so the next pass asks for it again
// instead of quietly opening the hangar.
TEST_F(ClientStartTest, AFailedSceneLoadIsAskedForAgainOnTheNextPass) {
    StartServer();
    const ClientRun run = StartClient({"scnb_ug_nowhere", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.err, "[HangarController] hangar open"), 1) << run.err;
    EXPECT_EQ(Count(run.err, "No assets bundle found with name starts with 'ugrastan/scnb_ug_nowhere'"), 2) << run.err;
}

}  // namespace
