// The devserver process killed (SIGKILL) at random moments while ten clients save their profiles
// and report battles, then started again on its data folder: what it answered is kept, what it
// keeps is something a client sent, and nothing is counted twice.
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/web/web_service.h"
#include "tests/devserver/signed_post.h"
#include "tests/devserver/stored_player.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/player_table.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr const char* kCrashKey = "crash-key";

// The built devserver on a data folder, on a free port each time it starts.
class DevServerProcess {
public:
    explicit DevServerProcess(const kr_test::TempDir& folder) : m_folder(folder.Path()) {
        std::ofstream(m_folder / "key") << kCrashKey << '\n';
    }
    ~DevServerProcess() { End(SIGKILL); }

    // Starts it and waits until it listens; false when it does not within 10 s.
    bool Start() {
        const std::filesystem::path log = m_folder / ("devserver-" + std::to_string(++m_starts) + ".log");
        const std::string data = (m_folder / "data").string();
        const std::string key = (m_folder / "key").string();
        const std::string content = std::string(KR_SOURCE_DIR) + "/content";
        const char* argv[] = {KR_DEVSERVER_PATH, "--data-dir", data.c_str(),      "--content", content.c_str(),
                              "--port",          "0",          "--auth-key-file", key.c_str(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int spawned = posix_spawn(&m_pid, KR_DEVSERVER_PATH, &files, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0)
            return false;
        const std::regex listening("devserver: (http://localhost:[0-9]+) ");
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end) {
            std::ifstream in(log);
            std::stringstream text;
            text << in.rdbuf();
            const std::string lines = text.str();
            std::smatch found;
            if (std::regex_search(lines, found, listening)) {
                m_url = found[1];
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // SIGKILL: no handler runs and nothing is flushed; SIGTERM: the devserver's own stop.
    void End(int signal) {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    const std::string& url() const { return m_url; }
    std::filesystem::path dataDir() const { return m_folder / "data"; }

private:
    std::filesystem::path m_folder;
    pid_t m_pid = -1;
    int m_starts = 0;
    std::string m_url;
};

// One client: its saves, each with its number as "LastMapId" (and money the store must ignore),
// and its battles, each started and then reported with a few kills.
struct CrashClient {
    enum class Step { Idle, Saving, Starting, Reporting };

    std::string device;
    std::int64_t playerId = -1;
    std::string token;
    int operationsLeft = 20;
    std::int64_t lastTimestamp = 0;
    std::vector<Json> sent;
    // The number of the last save answered as stored, -1 before one.
    int lastStored = -1;
    std::map<std::int64_t, int> reportedAwards;  // battle id: its silver
    std::set<std::int64_t> answeredCredits;
    std::set<std::int64_t> cutReports;

    Step step = Step::Idle;
    std::shared_ptr<web::WebRequest> request;
    std::int64_t battle = 0;
    int kills = 0;
};

class StoreCrashTest : public ::testing::Test {
protected:
    StoreCrashTest() : server(folder) {}

    void Send(CrashClient& client, CrashClient::Step step, devserver_test::Fields fields) {
        static constexpr const char* kPaths[] = {"", "/player/save", "/battle/start", "/battle/events"};
        fields.emplace_back("device", client.device);
        client.step = step;
        client.request = devserver_test::SendSigned(server.url() + kPaths[static_cast<int>(step)], kCrashKey, fields);
    }

    void Begin(CrashClient& client) {
        --client.operationsLeft;
        if (generator() % 2 == 0) {
            const int number = static_cast<int>(client.sent.size());
            client.sent.push_back(
                {{"Silver", 999999}, {"Fuel", static_cast<int>(generator() % 10)}, {"LastMapId", number}});
            Send(client, CrashClient::Step::Saving,
                 {{"data", client.sent.back().dump()},
                  {"timestamp", std::to_string(number + 1)},
                  {"lastTimestamp", std::to_string(client.lastTimestamp)}});
        } else {
            client.kills = static_cast<int>(generator() % 3);
            Send(client, CrashClient::Step::Starting, {{"json", R"({"mapId": 1})"}});
        }
    }

    // Takes in the answer of the client's request, or its failure when the server was killed.
    void Finish(CrashClient& client) {
        const bool answered = client.request->error().empty();
        const Json answer = answered ? Json::parse(client.request->text(), nullptr, false) : Json();
        if (answered && answer.value("status", 0) != 1)
            ADD_FAILURE() << client.device << ": " << client.request->text();
        const CrashClient::Step step = client.step;
        client.step = CrashClient::Step::Idle;
        if (step == CrashClient::Step::Saving && answered) {
            if (answer.contains("profile")) {
                // Behind: a save cut off by a kill was stored after all, and comes back.
                const Json& stored = answer["profile"];
                ExpectSentByTheClient(client, stored["data"]);
                client.lastTimestamp = stored["timestamp"].get<std::int64_t>();
            } else {
                client.lastStored = static_cast<int>(client.sent.size()) - 1;
                client.lastTimestamp = client.lastStored + 1;
            }
        } else if (step == CrashClient::Step::Starting && answered) {
            client.battle = answer["battleId"].get<std::int64_t>();
            highestBattle = std::max(highestBattle, client.battle);
            devserver_test::Fields report = {{"battleId", std::to_string(client.battle)}};
            for (int i = 0; i < client.kills; ++i)
                report.emplace_back("events[]", Json{{"path", "/battle/kill"}, {"eventId", i}}.dump());
            report.emplace_back("events[]", R"({"path": "/battle/end", "place": 1, "isProperBattleEnd": 1})");
            client.reportedAwards[client.battle] = 1000 * client.kills + 500;
            Send(client, CrashClient::Step::Reporting, report);
        } else if (step == CrashClient::Step::Reporting) {
            (answered ? client.answeredCredits : client.cutReports).insert(client.battle);
        }
    }

    // The stored data is one of the client's saves, with the server's members beside it.
    static void ExpectSentByTheClient(const CrashClient& client, const Json& data) {
        const int number = data.value("LastMapId", -1);
        ASSERT_GE(number, 0) << data.dump();
        ASSERT_LT(number, static_cast<int>(client.sent.size()));
        EXPECT_EQ(data["Fuel"], client.sent[number]["Fuel"]) << client.device;
    }

    // Runs every client's requests until the server is killed at `killAt` (or all is done), then
    // takes in the requests the kill cut off.
    void RunUntil(std::vector<CrashClient>& clients, Clock::time_point killAt) {
        bool busy = true;
        while (busy && Clock::now() < killAt) {
            busy = false;
            for (CrashClient& client : clients) {
                if (client.step == CrashClient::Step::Idle && client.operationsLeft > 0)
                    Begin(client);
                busy = busy || client.step != CrashClient::Step::Idle;
            }
            web::WebService::Poll(1);
            for (CrashClient& client : clients) {
                if (client.step != CrashClient::Step::Idle && client.request->isDone())
                    Finish(client);
            }
        }
        server.End(SIGKILL);
        ++kills;
        // A start answered just before the kill sends its report to nobody: it is cut off too.
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (busy && Clock::now() < end) {
            busy = false;
            web::WebService::Poll(1);
            for (CrashClient& client : clients) {
                if (client.step != CrashClient::Step::Idle && client.request->isDone())
                    Finish(client);
                busy = busy || client.step != CrashClient::Step::Idle;
            }
        }
    }

    // The client's player id and token, which stay what they were first.
    void Load(CrashClient& client, const char* when) {
        const Json load =
            devserver_test::PostSigned(server.url() + "/options/load", kCrashKey, {{"device", client.device}});
        ASSERT_TRUE(load.contains("playerId") && load.contains("token")) << when << ": " << load.dump();
        if (client.playerId < 0) {
            // A new client's first load is given its device.
            client.device = load.value("device", std::string());
            client.playerId = load["playerId"].get<std::int64_t>();
            client.token = load["token"].get<std::string>();
        }
        EXPECT_EQ(load["playerId"], client.playerId) << when;
        EXPECT_EQ(load["token"], client.token) << when;
    }

    kr_test::TempDir folder;
    DevServerProcess server;
    std::mt19937 generator{72};
    std::int64_t highestBattle = 0;
    int kills = 0;
};

TEST_F(StoreCrashTest, KilledAtRandomMomentsItKeepsEveryAnsweredCreditAndOnlyProfilesTheClientsSent) {
    std::vector<CrashClient> clients(10);
    ASSERT_TRUE(server.Start());
    for (std::size_t i = 0; i < clients.size(); ++i) {
        CrashClient& client = clients[i];
        ASSERT_NO_FATAL_FAILURE(Load(client, "first load"));
    }
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    std::uniform_int_distribution<int> killDelay(30, 250);
    const auto done = [&] {
        for (const CrashClient& client : clients) {
            if (client.operationsLeft > 0)
                return false;
        }
        return true;
    };
    while (!done()) {
        ASSERT_LT(Clock::now(), deadline) << "after " << kills << " kills";
        RunUntil(clients, Clock::now() + std::chrono::milliseconds(killDelay(generator)));
        ASSERT_TRUE(server.Start()) << "restart " << kills;
    }

    // The same players, and battle ids above every earlier one.
    std::int64_t answered = 0;
    for (CrashClient& client : clients) {
        Load(client, "after the last restart");
        answered += static_cast<std::int64_t>(client.answeredCredits.size());
    }
    const Json start = devserver_test::PostSigned(server.url() + "/battle/start", kCrashKey,
                                                  {{"device", clients[0].device}, {"json", R"({"mapId": 1})"}});
    EXPECT_GT(start.value("battleId", std::int64_t{0}), highestBattle);
    server.End(SIGTERM);
    EXPECT_GE(kills, 2);
    EXPECT_GT(answered, 0);

    for (const CrashClient& client : clients) {
        SCOPED_TRACE(client.device);
        const devserver_test::StoredPlayer stored = devserver_test::ReadStoredPlayer(server.dataDir(), client.device);
        ASSERT_TRUE(stored.found);
        EXPECT_EQ(stored.id, client.playerId);
        // Every answered credit is kept; beyond them only reports a kill cut off, each counted once.
        std::int64_t credited = devserver::PlayerTable::kStartSilver;
        for (const std::int64_t battle : stored.endedBattles) {
            EXPECT_TRUE(client.answeredCredits.count(battle) == 1 || client.cutReports.count(battle) == 1) << battle;
            credited += client.reportedAwards.at(battle);
        }
        for (const std::int64_t battle : client.answeredCredits)
            EXPECT_EQ(stored.endedBattles.count(battle), 1u) << battle;
        EXPECT_EQ(stored.silver, credited);
        if (client.lastStored >= 0) {
            ASSERT_TRUE(stored.data.is_object());
        }
        if (stored.data.is_object()) {
            ExpectSentByTheClient(client, stored.data);
            // Never older than the last save that was answered as stored.
            EXPECT_GE(stored.data.value("LastMapId", -1), client.lastStored);
            EXPECT_FALSE(stored.data.contains("Silver"));
        }
    }
    std::cout << "[ figures  ] " << kills << " kills, " << answered << " answered credits\n";
}

}  // namespace
