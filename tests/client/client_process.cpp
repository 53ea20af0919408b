/*
 * Spawns the client executable with its output sent to two files, watches it through a pidfd, and
 * turns its end into a ClientRun. A ClientProcess holds a live child until Wait reaps it, and the
 * log readers work on the same files while it runs or afterwards. ClientTest puts a devserver
 * beside it: StartServer has to come first, since ClientArgs takes the domain, key file, CA file
 * and address from the running server. The bundle methods compare the packed set's list with the
 * requests that server counted.
 */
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

// Serves both as the folder below KR_BUNDLES_DIR that holds Linux.json and as the prefix of the
// names the content server counts requests by.
constexpr const char* kSet = "ugrastan/1.0.0/Linux";

}  // namespace

// A file that cannot be opened gives an empty string, so callers see no text and no error.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ErrorsAtTheBattlesEnd(const std::string& log) {
    const std::size_t ended = log.find("End battle! Cause = ");
    if (ended == std::string::npos) return {};
    // The search starts at the battle's end, so the hangar opening before the battle is not taken
    // for the one after it.
    const std::size_t hangar = log.find("[HangarController] hangar open", ended);
    std::istringstream lines(log.substr(ended, hangar == std::string::npos ? std::string::npos : hangar - ended));
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[Error]")) errors += line + "\n";
    }
    return errors;
}

std::string ErrorsWith(const std::string& log, std::string_view part) {
    std::istringstream lines(log);
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[Error]") && line.find(part) != std::string::npos) errors += line + "\n";
    }
    return errors;
}

ClientProcess::ClientProcess(const std::vector<std::string>& args, const fs::path& folder) : m_folder(folder) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // O_TRUNC empties the files at each spawn, so a second run in the same folder reports only its
    // own output.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "client.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "client.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The array borrows the strings of `args`, which need to live only until posix_spawn returns.
    std::vector<char*> argv{const_cast<char*>(KR_CLIENT_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&m_pid, KR_CLIENT_PATH, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        m_pid = -1;
        m_spawnError = "posix_spawn failed: " + std::string(strerror(spawned));
        return;
    }
    m_exited = static_cast<int>(syscall(SYS_pidfd_open, m_pid, 0));
}

// After an earlier Wait the pid is already -1 and this does nothing; otherwise the zero deadline
// kills a client that is still running.
ClientProcess::~ClientProcess() { Wait(std::chrono::milliseconds(0)); }

bool ClientProcess::WaitForLog(std::string_view text, std::chrono::milliseconds deadline) const {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (true) {
        // Read before the deadline is checked, so even a zero deadline gets one look at the log.
        if (Log().find(text) != std::string::npos) return true;
        if (m_exited < 0 || std::chrono::steady_clock::now() >= end) return false;
        pollfd wait{m_exited, POLLIN, 0};
        // The 50 ms timeout paces the rereading. Once the process has ended the log is read one
        // last time, as the text may have been written after the read above.
        if (poll(&wait, 1, 50) == 1) return Log().find(text) != std::string::npos;
    }
}

ClientRun ClientProcess::Wait(std::chrono::milliseconds deadline) {
    ClientRun run;
    if (m_pid < 0) {
        run.err = m_spawnError;
        return run;
    }
    bool done = false;
    if (m_exited >= 0) {
        pollfd wait{m_exited, POLLIN, 0};
        // Polling does not reap the child, so its pid stays valid for the kill and waitpid below.
        done = poll(&wait, 1, static_cast<int>(deadline.count())) == 1;
        close(m_exited);
        m_exited = -1;
    }
    if (!done) kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    // Exiting with 3 gives 3; death by a signal, the client's own crash included, leaves -1.
    if (done && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Text(m_folder / "client.out");
    run.err = Log();
    return run;
}

void ClientProcess::Signal(int signal) const {
    // With a pid of -1, kill would signal every process the user may signal.
    if (m_pid > 0) kill(m_pid, signal);
}

std::string ClientProcess::Log() const { return Text(m_folder / "client.err"); }

ClientRun RunClient(const std::vector<std::string>& args, const fs::path& folder, std::chrono::milliseconds deadline) {
    return ClientProcess(args, folder).Wait(deadline);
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
    // Applied after the defaults, so a test can override any of them.
    if (options) options(settings);
    server = std::make_unique<devserver::DevServer>(settings);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
}

std::vector<std::string> ClientTest::ClientArgs(const fs::path& dataDir) {
    // Every title's two regions, so a run of any title is offered the choice window.
    const fs::path servers = temp / "servers.json";
    std::ofstream file(servers);
    file << "[";
    for (int title = 0; title <= 10; ++title) {
        file << (title > 0 ? "," : "") << R"({"interface": )" << title << R"(, "servers": [)"
             << R"({"region": "Europe", "protocol": "https", "domain": ")" << server->domain() << R"(", "netPostfix": "e"},)"
             << R"({"region": "Asia", "protocol": "https", "domain": ")" << server->domain() << R"(", "netPostfix": "a"}]})";
    }
    file << "]";
    file.close();
    return {"--data-dir", dataDir.string(),          "--servers", servers.string(),
            "--key-file", server->keyFile().string(), "--ca-file", server->caFile().string(),
            "--content-host", server->url(),          "--autopilot"};
}

ClientRun ClientTest::StartClient(const std::vector<std::string>& then, const std::vector<std::string>& extra,
                                  std::chrono::milliseconds deadline) {
    // Every run of a test shares this data folder, so a second StartClient continues as the same
    // device.
    std::vector<std::string> args = ClientArgs(temp / "client");
    for (const std::string& scene : then) args.insert(args.end(), {"--then", scene});
    args.insert(args.end(), extra.begin(), extra.end());
    return RunClient(args, temp.Path(), deadline);
}

std::vector<std::string> ClientTest::Bundles() {
    // Without exceptions, a missing or malformed list parses to a non-object, which fails the
    // expectation and yields no names.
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
