#include "tests/client/client_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/devserver/content_server.h"

extern char** environ;

namespace kr_test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSet = "ugrastan/1.0.0/Linux";

}  // namespace

std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ClientRun RunClient(const std::vector<std::string>& args, const fs::path& folder, std::chrono::milliseconds deadline) {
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
        done = poll(&wait, 1, static_cast<int>(deadline.count())) == 1;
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

void ClientTest::TearDown() {
    if (server) server->Stop();
}

void ClientTest::StartServer(const std::function<void(devserver::Options&)>& options) {
    if (server) server->Stop();
    devserver::Options settings;
    settings.dataDir = temp / "devserver";
    settings.contentDir = fs::path(KR_SOURCE_DIR) / "content";
    settings.bundlesDir = KR_BUNDLES_DIR;
    settings.https = true;
    if (options) options(settings);
    server = std::make_unique<devserver::DevServer>(settings);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
}

ClientRun ClientTest::StartClient(const std::vector<std::string>& then, const std::vector<std::string>& extra) {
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
    args.insert(args.end(), extra.begin(), extra.end());
    return RunClient(args, temp.Path(), kRunDeadline);
}

std::vector<std::string> ClientTest::Bundles() {
    const nlohmann::json sizes = nlohmann::json::parse(Text(fs::path(KR_BUNDLES_DIR) / kSet / "Linux.json"), nullptr, false);
    EXPECT_TRUE(sizes.is_object() && !sizes.empty());
    std::vector<std::string> names;
    if (!sizes.is_object()) return names;
    for (const auto& [name, size] : sizes.items()) names.push_back(std::string(kSet) + "/" + name);
    return names;
}

int ClientTest::BundleRequests() const {
    int requests = 0;
    for (const std::string& name : Bundles()) requests += server->content()->Requests(name);
    return requests;
}

}  // namespace kr_test
