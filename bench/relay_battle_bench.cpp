// Whole battles through the relay: the devserver in this process, the relay on a thread of its own,
// and `players` client processes (the built client with its autopilot), started one after another
// once the one before has its vehicle in play, so all share one room; each plays one battle of
// 60 s and comes back to the hangar.
//   BM_RelayBattle/players: the relay's CPU as a share of one core, the events a second it took,
//     the median and 99th percentile latency to its clients, and the clients' CPU per frame (the
//     mean over the clients and the largest), with each client's own figure in the log.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "tools/devserver/battle_routes.h"
#include "tools/devserver/dev_server.h"
#include "tools/relay/relay_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kBattleSeconds = 60;
// Real seconds a client gets to bring its vehicle into play before the next one starts anyway.
constexpr auto kJoinWait = std::chrono::seconds(30);
// Counted once from the moment the last client has been started, 120 s for all clients together
// and not for each.
constexpr auto kBattleWait = std::chrono::seconds(kBattleSeconds + 60);

std::string Text(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the calling thread alone, so the relay's cost has to be read from inside the relay's own
// thread.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A pid of -1 means the process never started. The status holds a wait status once done is set, or
// -1 for a client that failed to start or was killed at the deadline.
struct Client {
    fs::path folder;
    pid_t pid = -1;
    bool done = false;
    int status = 0;
    rusage usage{};
};

void Spawn(Client& client, const std::vector<std::string>& args) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Each client writes to files of its own: WaitInBattle watches client.err while it runs, and
    // Frames reads client.out after it has ended.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (client.folder / "client.out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (client.folder / "client.err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(KR_CLIENT_PATH)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer. The others point into args,
    // which outlives the call.
    argv.push_back(nullptr);
    if (posix_spawn(&client.pid, KR_CLIENT_PATH, &files, nullptr, argv.data(), environ) != 0) {
        client.pid = -1;
        client.status = -1;
    }
    posix_spawn_file_actions_destroy(&files);
}

// Reaps the client if it has ended; true once it has.
bool Reap(Client& client, bool wait) {
    if (client.done || client.pid < 0) return true;
    // wait4 returns the resource usage of this one child along with its status, which is what
    // allows a CPU figure per client. Without waiting it returns 0 while the child runs, and done
    // stays false.
    if (wait4(client.pid, &client.status, wait ? 0 : WNOHANG, &client.usage) == client.pid) client.done = true;
    return client.done;
}

void WaitInBattle(Client& client) {
    const auto end = std::chrono::steady_clock::now() + kJoinWait;
    // Reaping on each pass ends the wait early when a client dies on the way, instead of spending
    // the full 30 s on it.
    while (std::chrono::steady_clock::now() < end && !Reap(client, false)) {
        if (Text(client.folder / "client.err").find("[Autopilot] in battle as player") != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The frames the client's last line counts, 0 without it.
long Frames(const Client& client) {
    const std::string out = Text(client.folder / "client.out");
    std::smatch match;
    // An output holding "client: ran 3600 frames" gives 3600. The 0 for a missing line is what the
    // caller checks before dividing.
    return std::regex_search(out, match, std::regex(R"(client: ran (\d+) frames)")) ? std::stol(match[1]) : 0;
}

double CpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_RelayBattle(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("relay_battle_bench_" + std::to_string(getpid()));
    // The path depends only on the process id, so both player counts use the same folder and each
    // has to start from an empty one.
    fs::remove_all(folder);
    fs::create_directories(folder);

    devserver::Options options;
    options.dataDir = folder / "devserver";
    options.contentDir = fs::path(KR_SOURCE_DIR) / "content";
    options.bundlesDir = KR_BUNDLES_DIR;
    options.https = true;
    options.battleDuration = kBattleSeconds;
    options.tutorialsDone = true;
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const fs::path servers = folder / "servers.json";
    // Written only once the server has started, as it carries the server's domain. The temporary
    // stream closes at the end of the statement, so the file is complete before a client opens it.
    std::ofstream(servers) << R"([{"title": "Ugrastan", "interface": 8, "servers": [{"region": "Europe", )"
                           << R"("protocol": "https", "domain": ")" << server.domain() << R"(", "netPostfix": "e"}]}])";

    for (auto _ : state) {
        relay::RelaySettings settings;
        auto relay = std::make_shared<relay::RelayServer>(settings);
        const uint16_t port = relay->Port();
        std::atomic<double> relayCpu{0.0};
        relay::RelayServer::Figures figures;
        const auto started = std::chrono::steady_clock::now();
        // The thread writes relayCpu and figures by reference. Both are declared before it, so the
        // jthread is joined before they go away, even when the scope is left early.
        std::jthread relayThread([relay, &relayCpu, &figures](std::stop_token stop) {
            const double before = ThreadCpuSeconds();
            relay->Run(stop);
            relayCpu = ThreadCpuSeconds() - before;
            figures = relay->Carried();
        });

        std::vector<Client> clients(static_cast<size_t>(players));
        for (int i = 0; i < players; ++i) {
            Client& client = clients[static_cast<size_t>(i)];
            client.folder = folder / ("player" + std::to_string(i + 1));
            fs::create_directories(client.folder);
            Spawn(client, {"--data-dir", (client.folder / "data").string(), "--servers", servers.string(), "--key-file",
                           server.keyFile().string(), "--ca-file", server.caFile().string(), "--content-host",
                           server.url(), "--autopilot", "--battles", "1", "--fast", "--relay",
                           "127.0.0.1:" + std::to_string(port)});
            // Clients start strictly one after another: the next is not spawned until this one is
            // in battle, has ended or has used up its wait.
            WaitInBattle(client);
        }
        const auto deadline = std::chrono::steady_clock::now() + kBattleWait;
        for (Client& client : clients) {
            // Reap is tried before the clock is looked at, so a client that has already ended is
            // still collected after the deadline.
            while (!Reap(client, false) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!client.done && client.pid > 0) {
                kill(client.pid, SIGKILL);
                // Blocking is fine here because SIGKILL cannot be ignored, and the call also fills
                // in the usage. The -1 then replaces the wait status, so the client does not count
                // as having come back.
                Reap(client, true);
                client.status = -1;
            }
        }
        relayThread.request_stop();
        // The figures are written after Run returns, so they may be read only once the thread is
        // joined.
        relayThread.join();
        // The span covers the staggered client starts as well as the battle, so the relay's CPU
        // share is an average over both: 3 s of CPU in 150 s is 2 %.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(wall);

        int cameBack = 0;
        double cpuPerFrameSum = 0.0;
        double cpuPerFrameMax = 0.0;
        for (size_t i = 0; i < clients.size(); ++i) {
            const Client& client = clients[i];
            cameBack += client.status != -1 && WIFEXITED(client.status) && WEXITSTATUS(client.status) == 0;
            const long frames = Frames(client);
            // User and system time over the whole process life, start-up included, spread over its
            // frames. 30 s over 6000 frames is 5 ms a frame.
            const double perFrameMs = frames > 0 ? 1000.0 * CpuSeconds(client.usage) / static_cast<double>(frames) : 0.0;
            cpuPerFrameSum += perFrameMs;
            cpuPerFrameMax = std::max(cpuPerFrameMax, perFrameMs);
            std::fprintf(stderr, "player %zu: %ld frames, %.3f ms CPU a frame, %s\n", i + 1, frames, perFrameMs,
                         client.status == 0 ? "back in the hangar" : "did not come back");
        }
        std::vector<std::string> rooms;
        for (const auto& start : server.battle().Starts()) rooms.push_back(start["room"].value("name", ""));
        std::ranges::sort(rooms);
        // Counts distinct room names, which std::unique can do only because they are sorted. A
        // value of 1 means the clients really shared one room.
        state.counters["rooms"] = static_cast<double>(std::unique(rooms.begin(), rooms.end()) - rooms.begin());
        state.counters["came_back"] = cameBack;
        state.counters["relay_cpu_%"] = 100.0 * relayCpu / wall;
        state.counters["events/s"] = figures.EventsPerSecond;
        state.counters["median_ms"] = figures.MedianLatencyMs;
        state.counters["p99_ms"] = figures.P99LatencyMs;
        state.counters["client_cpu_ms_a_frame"] = cpuPerFrameSum / players;
        state.counters["client_cpu_ms_a_frame_max"] = cpuPerFrameMax;
    }
    server.Stop();
    fs::remove_all(folder);
}

// One iteration is one whole battle, so the library is held to a single one and takes the time
// given by SetIterationTime. Ten players run first, then two.
BENCHMARK(BM_RelayBattle)->ArgName("players")->Arg(10)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
