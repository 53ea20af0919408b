// Client processes in one room through the relay (on the test's own thread) against the devserver:
// a whole battle with bots from the hangar and back (with a listener in the room), the master's
// process killed mid-battle or sent to the background, a client frozen past the relay's timeout, and
// a forger in the room. Each battle is short and keeps the relay's real clock.
#include <signal.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/vector3.h"
#include "tests/client/client_process.h"
#include "tests/net/harness/relay_harness.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using kr_test::ClientProcess;
using kr_test::ClientRun;
using namespace std::chrono_literals;

struct Row {
    int kills = 0;
    int deaths = 0;
    int score = 0;
    bool operator==(const Row&) const = default;
};
using Table = std::map<int, Row>;

// The score table a client printed for its battle, by player id.
Table ReadTable(const std::string& out) {
    Table table;
    const std::regex line(R"(client: row (\d+) .*: (\d+) kills, (\d+) deaths, (\d+) score)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        table[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])};
    }
    return table;
}

// The summary line of a battle that ended by its clock: its seconds and own kills, or -1 each.
std::pair<int, int> TimedOutBattle(const std::string& out) {
    const std::regex line(R"(client: battle on scnb_ug_arizona ended \(Timeouted\) after (\d+) s: (\d+) kills, .*; back in )");
    std::smatch match;
    if (!std::regex_search(out, match, line)) return {-1, -1};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

int TimedOutBattleKills(const std::string& out) { return TimedOutBattle(out).second; }

// What the room watcher heard a member say for a bot: its state (with the position), a call or a shot.
struct BotMessage {
    std::string line;
    double at = 0.0;
    int sender = 0;
    std::string kind;
    int bot = 0;
    engine::Vector3 position;
};

// The watcher's report of the room under its first master: from the join to the first switch.
struct FirstMasterWatch {
    int master = 0;
    double from = 0.0;
    double until = 0.0;
    std::vector<BotMessage> botMessages;
    std::map<int, int> refusalsBySender;  // of the battle's own check of who speaks for whom
    std::string transcript;
};

// Reads the watcher's lines up to the first switch of the master, which must come within `seconds`.
FirstMasterWatch WatchUntilTheMasterSwitches(kr_test::PeerProcess& watcher, double seconds) {
    FirstMasterWatch watch;
    const std::regex master(R"(^(\S+) master (\d+)$)");
    const std::regex joined(R"(^(\S+) joined )");
    const std::regex botMessage(R"(^(\S+) (\d+) (stream|call|shot) (\d+)(?: (\S+) (\S+) (\S+))?)");
    const std::regex refusal(R"( from player (\d+) refused: )");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<std::string> line = watcher.NextLine(1.0);
        if (!line) continue;
        watch.transcript += *line + "\n";
        std::smatch match;
        if (std::regex_search(*line, match, master)) {
            if (watch.master != 0 && std::stoi(match[2]) != watch.master) {
                watch.until = std::stod(match[1]);
                return watch;
            }
            watch.master = std::stoi(match[2]);
        } else if (std::regex_search(*line, match, joined)) {
            watch.from = std::stod(match[1]);
        } else if (std::regex_search(*line, match, botMessage)) {
            BotMessage message{*line, std::stod(match[1]), std::stoi(match[2]), match[3], std::stoi(match[4]), {}};
            if (match[5].matched) message.position = {std::stof(match[5]), std::stof(match[6]), std::stof(match[7])};
            watch.botMessages.push_back(message);
        } else if (std::regex_search(*line, match, refusal)) {
            ++watch.refusalsBySender[std::stoi(match[1])];
        }
    }
    watch.master = 0;
    return watch;
}

// Whether in [from, from + seconds) some bot's state from `sender` put it `metres` or more from where
// its first state of that time put it.
bool SomeBotMoved(const std::vector<BotMessage>& messages, int sender, double from, double seconds, float metres) {
    std::map<int, engine::Vector3> first;
    for (const BotMessage& message : messages) {
        const bool inTime = message.at >= from && message.at < from + seconds;
        if (message.sender != sender || message.kind != "stream" || !inTime) continue;
        const auto [start, added] = first.emplace(message.bot, message.position);
        if (!added && (message.position - start->second).magnitude() >= metres) return true;
    }
    return false;
}

int ShotsBy(const std::vector<BotMessage>& messages, int sender, double from, double until) {
    int shots = 0;
    for (const BotMessage& message : messages)
        shots += message.sender == sender && message.kind == "shot" && message.at >= from && message.at < until;
    return shots;
}

// Kills a client's log names up to `end` (a position in it), by killer.
std::map<int, int> KillsBy(const std::string& log, std::size_t end = std::string::npos) {
    std::map<int, int> kills;
    const std::string seen = log.substr(0, end);
    const std::regex line(R"(\[Autopilot\] kill: -?\d+ by (-?\d+))");
    for (auto it = std::sregex_iterator(seen.begin(), seen.end(), line); it != std::sregex_iterator(); ++it)
        ++kills[std::stoi((*it)[1])];
    return kills;
}

class ClientRelayBattleTest : public kr_test::ClientTest {
protected:
    // Long enough for a loaded machine's slow frame (loading the map), short enough that a frozen
    // client is let go quickly.
    static constexpr std::uint32_t kRelayTimeoutMs = 2500;
    static constexpr auto kBattleDeadline = 100s;

    void SetUp() override {
        relay::RelaySettings settings = kr_test::RelayThread::Settings();
        settings.TimeoutMs = kRelayTimeoutMs;
        relay = std::make_unique<kr_test::RelayThread>(settings);
    }

    // `optionsPatch` is merged over the served options.
    void StartServer(int battleSeconds, const Json& optionsPatch = nullptr) {
        ClientTest::StartServer([battleSeconds, &optionsPatch](devserver::Options& options) {
            options.battleDuration = battleSeconds;
            options.tutorialsDone = true;
            options.optionsPatch = optionsPatch;
        });
    }

    // A player with a data folder (and so a device) of its own, through the relay, for one battle.
    std::unique_ptr<ClientProcess> Player(int number) {
        const std::filesystem::path folder = temp / ("player" + std::to_string(number));
        std::filesystem::create_directories(folder);
        std::vector<std::string> args = ClientArgs(folder / "data");
        args.insert(args.end(), {"--fast", "--battles", "1", "--relay", "127.0.0.1:" + std::to_string(relay->Port())});
        return std::make_unique<ClientProcess>(args, folder);
    }

    // The master, and once its vehicle is in play a second player, who joins its room.
    void StartTwoPlayers() {
        master = Player(1);
        ASSERT_TRUE(master->WaitForLog("[Autopilot] in battle as player 1", 30s)) << master->Log();
        joiner = Player(2);
        ASSERT_TRUE(joiner->WaitForLog("[Autopilot] in battle as player 2", 30s)) << joiner->Log();
    }

    // The events of the battle `battleId` reported to the devserver, in order.
    std::vector<Json> Events(int battleId) const {
        std::vector<Json> events;
        for (const devserver::BattleRoutes::Batch& batch : server->battle().Batches())
            if (batch.battleId == battleId) events.insert(events.end(), batch.events.begin(), batch.events.end());
        return events;
    }

    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
        return count;
    }

    static int Count(const std::vector<Json>& events, const std::string& path) {
        int count = 0;
        for (const Json& event : events) count += event.value("path", std::string()) == path;
        return count;
    }

    // The battle's proper end as reported, or null.
    static const Json* ProperEnd(const std::vector<Json>& events) {
        for (const Json& event : events)
            if (event.value("path", std::string()) == "/battle/end" && event.value("isProperBattleEnd", 0) == 1) return &event;
        return nullptr;
    }

    std::unique_ptr<kr_test::RelayThread> relay;
    std::unique_ptr<ClientProcess> master;
    std::unique_ptr<ClientProcess> joiner;
};

TEST_F(ClientRelayBattleTest, TwoPlayersAndBotsPlayOneRoomToTheEndSeeOneTableAndOnlyTheMasterSpeaksForBots) {
    constexpr int kSeconds = 25;
    StartServer(kSeconds);
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    kr_test::PeerProcess watcher(KR_ROOM_WATCHER, relay->Port(), "watcher", kRelayTimeoutMs);
    const ClientRun a = master->Wait(kBattleDeadline);
    const ClientRun b = joiner->Wait(kBattleDeadline);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;

    // Until the first player left at its end, it was master and the second player's placeholder
    // brains gave no input: none of its bots had any, and its process sent no state, remote call or
    // shot of a bot, neither through the room (as the watcher heard it) nor to the master alone
    // (which would have refused it).
    constexpr int kFirst = 1;
    constexpr int kSecond = 2;
    const FirstMasterWatch watch = WatchUntilTheMasterSwitches(watcher, 10.0);
    ASSERT_EQ(watch.master, kFirst) << watch.transcript;
    ASSERT_GE(watch.until - watch.from, 10.0) << watch.transcript;
    EXPECT_EQ(b.err.find("gives input off the master"), std::string::npos) << b.err;
    std::string spokenBySecond;
    for (const BotMessage& message : watch.botMessages) {
        if (message.sender == kSecond) spokenBySecond += message.line + "\n";
    }
    EXPECT_EQ(spokenBySecond, "") << watch.transcript;
    EXPECT_FALSE(watch.refusalsBySender.contains(kSecond)) << watch.transcript;
    EXPECT_EQ(Count(a.err, " from player " + std::to_string(kSecond) + " refused: "), 0) << a.err;
    // All the while the master's bots drove, every few seconds, and fired, still in the second half
    // (the first shot waits for bots to meet, which on a loaded machine can take half the watch).
    constexpr double kMoveWindow = 5.0;
    constexpr float kMoveMetres = 1.0f;
    for (double from = watch.from; from + kMoveWindow <= watch.until; from += kMoveWindow) {
        EXPECT_TRUE(SomeBotMoved(watch.botMessages, kFirst, from, kMoveWindow, kMoveMetres)) << from << "\n"
                                                                                             << watch.transcript;
    }
    const double half = (watch.from + watch.until) / 2.0;
    EXPECT_GT(ShotsBy(watch.botMessages, kFirst, half, watch.until), 0) << watch.transcript;

    // One room, made by the first and joined by the second.
    const std::vector<Json> starts = server->battle().Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["room"].value("name", ""), starts[1]["room"].value("name", "x"));
    EXPECT_TRUE(starts[0].value("isCreateRoom", false));
    EXPECT_FALSE(starts[1].value("isCreateRoom", true));

    // Both battles ran their whole length, each from its own vehicle's arrival, and were reported
    // whole with the kills each client counted for itself.
    // The clients count game time, which falls behind the relay's clock when a loaded machine
    // delays frames past the longest frame time.
    for (const ClientRun* run : {&a, &b}) {
        EXPECT_GE(TimedOutBattle(run->out).first, kSeconds - 6) << run->out;
        EXPECT_LE(TimedOutBattle(run->out).first, kSeconds + 2) << run->out;
    }
    const std::vector<Json> first = Events(1);
    const std::vector<Json> second = Events(2);
    ASSERT_NE(ProperEnd(first), nullptr) << a.err;
    ASSERT_NE(ProperEnd(second), nullptr) << b.err;
    EXPECT_EQ(TimedOutBattleKills(a.out), Count(first, "/battle/kill")) << a.out;
    EXPECT_EQ(TimedOutBattleKills(b.out), Count(second, "/battle/kill")) << b.out;
    // Neither end logs an error line: nothing goes to the room once it is left.
    EXPECT_EQ(kr_test::ErrorsAtTheBattlesEnd(a.err), "") << a.err;
    EXPECT_EQ(kr_test::ErrorsAtTheBattlesEnd(b.err), "") << b.err;

    // Both final tables hold the same rows, the first player's too although it had left the
    // second's room by the second's end, with the same kills, deaths and score; the bots are among them.
    const Table seenByA = ReadTable(a.out);
    const Table seenByB = ReadTable(b.out);
    EXPECT_EQ(seenByA, seenByB) << a.out << b.out;
    EXPECT_TRUE(seenByB.contains(1) && seenByB.contains(2)) << a.out << b.out;
    EXPECT_GE(seenByB.size(), 3u) << a.out << b.out;
    // A kill is booked once: no client saw more kills by anyone than its table counts.
    for (const auto& [log, table] : {std::pair{a.err, seenByA}, std::pair{b.err, seenByB}}) {
        for (const auto& [killer, kills] : KillsBy(log)) {
            if (const auto row = table.find(killer); row != table.end()) {
                EXPECT_EQ(row->second.kills, kills) << killer;
            }
        }
    }
}

// The bots of a room as a client's table holds them.
std::vector<int> Bots(const Table& table) {
    std::vector<int> bots;
    for (const auto& [player, row] : table) {
        if (player >= 900) bots.push_back(player);
    }
    return bots;
}

TEST_F(ClientRelayBattleTest, KillingTheMastersProcessHandsTheRoomAndItsBotsToTheOtherPlayerAndALateJoinerGetsThem) {
    // The options fixture's most bots in a room.
    constexpr std::size_t kMaxBots = 4;
    StartServer(25);
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    // Some battle first (a kill, if one comes soon), then the master is gone without a word.
    joiner->WaitForLog("[Autopilot] kill:", 5s);
    master->Signal(SIGKILL);
    const std::size_t killedAt = joiner->Log().size();
    ASSERT_TRUE(joiner->WaitForLog("I'm MASTER!", 15s)) << joiner->Log();
    // The bots it took over think and fight within 2 s; the leaver's seat is held for it.
    EXPECT_TRUE(joiner->WaitForLog("[Autopilot] bots with brains:", 2s)) << joiner->Log().substr(killedAt);
    EXPECT_TRUE(joiner->WaitForLog("[Autopilot] held seats 1", 5s)) << joiner->Log().substr(killedAt);
    EXPECT_TRUE(joiner->WaitForLog("drives", 5s)) << joiner->Log().substr(killedAt);
    // A third player joins the room the new master keeps.
    std::unique_ptr<ClientProcess> late = Player(3);
    ASSERT_TRUE(late->WaitForLog("[Autopilot] in battle as player 3", 30s)) << late->Log();
    const ClientRun b = joiner->Wait(kBattleDeadline);
    const ClientRun c = late->Wait(kBattleDeadline);
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    ASSERT_EQ(c.exitCode, 0) << c.out << c.err;
    EXPECT_NE(b.err.find("fires", killedAt), std::string::npos) << b.err.substr(killedAt);

    // Both played on to their clocks' end and were reported whole, in the one room.
    const std::vector<Json> starts = server->battle().Starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1]["room"].value("name", ""), starts[2]["room"].value("name", "x"));
    for (const auto& [battleId, run] : {std::pair{2, &b}, std::pair{3, &c}}) {
        const std::vector<Json> events = Events(battleId);
        EXPECT_NE(ProperEnd(events), nullptr) << run->err;
        EXPECT_EQ(TimedOutBattleKills(run->out), Count(events, "/battle/kill")) << run->out;
    }
    // The bots it took over are still in its table, none added past the room's most, with every
    // kill booked before the switch; the late joiner, whose battle ended later (as master once
    // the other left), was given each of them and their kills.
    const Table seenByB = ReadTable(b.out);
    const Table seenByC = ReadTable(c.out);
    const std::vector<int> bots = Bots(seenByB);
    EXPECT_GE(bots.size(), 2u) << b.out;
    EXPECT_LE(bots.size(), kMaxBots) << b.out << b.err;
    EXPECT_LE(Bots(seenByC).size(), kMaxBots) << c.out << c.err;
    for (const int bot : bots) {
        ASSERT_TRUE(seenByC.contains(bot)) << bot << "\n" << c.out;
        EXPECT_GE(seenByC.at(bot).kills, seenByB.at(bot).kills) << bot;
    }
    for (const auto& [killer, kills] : KillsBy(b.err, killedAt)) {
        if (const auto row = seenByB.find(killer); row != seenByB.end()) {
            EXPECT_GE(row->second.kills, kills) << killer;
        }
    }
}

// Without a background connection, a master going to the background hands the role over at once,
// before the relay lets it go; the new master holds its seat, trims it when its time is up, and
// closes the room once it is older than the rooms' lifetime, so the next player makes a room.
TEST_F(ClientRelayBattleTest, AMasterSentToTheBackgroundHandsTheRoleOverAndTheNewMasterTrimsItsSeatAndAgesTheRoom) {
    constexpr int kHeldSeatSeconds = 4;
    constexpr double kRoomLifetimeMinutes = 0.25;
    StartServer(30, {{"GameData", {{"reconnectTimeout", kHeldSeatSeconds}, {"battleRoomLifetime", kRoomLifetimeMinutes}}},
                     {"NetSettings", {{"allowBackgroundConnection", false}}}});
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    // The joiner publishes its ping every 1.5 s, which makes it a candidate.
    std::this_thread::sleep_for(3s);
    master->Signal(SIGTSTP);
    ASSERT_TRUE(master->WaitForLog("[Client] to the background", 5s)) << master->Log();
    EXPECT_TRUE(joiner->WaitForLog("I'm MASTER!", 2s)) << joiner->Log();
    EXPECT_NE(master->Log().find("Reason: Pause"), std::string::npos) << master->Log();
    EXPECT_TRUE(joiner->WaitForLog("[Autopilot] held seats 1", 10s)) << joiner->Log();
    EXPECT_TRUE(joiner->WaitForLog("[Autopilot] held seats 0", 10s)) << joiner->Log();

    // The room was made after `started`: past this it is older than its lifetime.
    std::this_thread::sleep_until(started + std::chrono::duration<double>(kRoomLifetimeMinutes * 60.0 + 2.0));
    std::unique_ptr<ClientProcess> late = Player(3);
    ASSERT_TRUE(late->WaitForLog("[Autopilot] in battle as player", 30s)) << late->Log();
    const std::vector<Json> starts = server->battle().Starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_TRUE(starts[2].value("isCreateRoom", false));
    EXPECT_NE(starts[2]["room"].value("name", ""), starts[1]["room"].value("name", ""));
    late->Signal(SIGKILL);

    // The new master played its battle to the end, reported whole.
    const ClientRun b = joiner->Wait(kBattleDeadline);
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    EXPECT_NE(ProperEnd(Events(2)), nullptr) << b.err;
}

TEST_F(ClientRelayBattleTest, AClientFrozenPastTheRelaysTimeoutComesBackIntoItsHeldSeatWithItsVehicleAndScore) {
    StartServer(45);
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    // Frozen longer than the relay waits: the relay lets it go, and it learns so once it is thawed.
    joiner->Signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(kRelayTimeoutMs + 1000));
    const std::size_t frozenAt = joiner->Log().size();
    joiner->Signal(SIGCONT);
    ASSERT_TRUE(joiner->WaitForLog("the connection dropped in battle, reconnecting", 45s)) << joiner->Log();
    const ClientRun b = joiner->Wait(kBattleDeadline);
    const ClientRun a = master->Wait(kBattleDeadline);
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;

    // No second start: the battle went on and was reported once, whole, by the clock.
    EXPECT_EQ(server->battle().Starts().size(), 2u);
    const std::vector<Json> events = Events(2);
    EXPECT_NE(ProperEnd(events), nullptr) << b.err;
    EXPECT_EQ(Count(events, "/battle/end"), 1);
    EXPECT_EQ(TimedOutBattleKills(b.out), Count(events, "/battle/kill")) << b.out;
    EXPECT_EQ(b.err.find("Reconnection failed", frozenAt), std::string::npos);
    // The master held its seat while it was away and gave it back when it came.
    const std::size_t held = a.err.find("[Autopilot] held seats 1");
    ASSERT_NE(held, std::string::npos) << a.err;
    EXPECT_NE(a.err.find("[Autopilot] held seats 0", held), std::string::npos) << a.err;
    // It is back in the master's room under its new session, with the row it had: both tables
    // hold it, the master's never ahead of its own, and its kills did not fall below those before
    // the drop.
    const Table seenByA = ReadTable(a.out);
    const Table seenByB = ReadTable(b.out);
    std::smatch rejoined;
    ASSERT_TRUE(std::regex_search(b.err.cbegin() + static_cast<std::ptrdiff_t>(frozenAt), b.err.cend(), rejoined,
                                  std::regex(R"(\[Autopilot\] in battle as player (\d+))")))
        << b.err;
    const int player = std::stoi(rejoined[1]);
    ASSERT_TRUE(seenByB.contains(player)) << b.out;
    ASSERT_TRUE(seenByA.contains(player)) << a.out;
    // A hit, kill or death in the battle's last moments may reach the other table after that
    // client's end.
    EXPECT_LE(seenByA.at(player).kills, seenByB.at(player).kills) << a.out << b.out;
    EXPECT_LE(seenByA.at(player).deaths, seenByB.at(player).deaths) << a.out << b.out;
    EXPECT_LE(seenByA.at(player).score, seenByB.at(player).score) << a.out << b.out;
    const std::map<int, int> before = KillsBy(b.err, frozenAt);
    EXPECT_GE(TimedOutBattleKills(b.out), before.contains(2) ? before.at(2) : 0);
}

// A third client in the room without a vehicle raises hits, applied damage and kills that name the
// players' vehicles and a bot as its own doing; the players refuse each, with one line per event
// and sender, and their battle goes on as if it had not spoken.
TEST_F(ClientRelayBattleTest, EventsAForgerRaisesForOtherPlayersVehiclesChangeNothingOnThePlayers) {
    // Long enough that a slow joiner (under a sanitizer) still finds the master's battle running.
    StartServer(40);
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    kr_test::PeerProcess forger(KR_FORGED_PEER, relay->Port(), "forger", kRelayTimeoutMs);
    ASSERT_TRUE(forger.WaitFor("joined ", 15.0)) << forger.Transcript();
    std::smatch joined;
    const std::string transcript = forger.Transcript();
    ASSERT_TRUE(std::regex_search(transcript, joined, std::regex(R"(joined \S+ actor (\d+))"))) << transcript;
    const std::string forgerActor = joined[1];
    ASSERT_TRUE(forger.WaitFor("done", 15.0)) << forger.Transcript();
    const ClientRun a = master->Wait(kBattleDeadline);
    const ClientRun b = joiner->Wait(kBattleDeadline);
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.out << b.err;

    // Each round sends, for each of the two players: two hits, an applied damage and a kill; and a
    // bot's kill. Each player refuses them all, naming each event once.
    const std::string from = " from player " + forgerActor + " refused: ";
    for (const ClientRun* run : {&a, &b}) {
        EXPECT_EQ(Count(run->err, "TankTakesDamage (1501)" + from), 1) << run->err;
        EXPECT_EQ(Count(run->err, "TankDamageApplied (1504)" + from), 1) << run->err;
        EXPECT_EQ(Count(run->err, "TankKilled (504)" + from), 1) << run->err;
        // No kill came from the forger, and nobody's row grew one beyond the kills really seen.
        EXPECT_EQ(run->err.find("by " + forgerActor + "\n"), std::string::npos) << run->err;
        const Table table = ReadTable(run->out);
        EXPECT_FALSE(table.contains(std::stoi(forgerActor)));
        for (const auto& [killer, kills] : KillsBy(run->err)) {
            if (const auto row = table.find(killer); row != table.end()) {
                EXPECT_EQ(row->second.kills, kills) << killer;
            }
        }
    }
    // The players' own vehicles took none of the forged 500-point hits: each still has the battle
    // reported whole, ended by its clock.
    EXPECT_GE(TimedOutBattleKills(a.out), 0) << a.out;
    EXPECT_GE(TimedOutBattleKills(b.out), 0) << b.out;
}

// A third client in the room without a vehicle speaks out of turn in every way it can (see
// rogue_peer): the players refuse each event once, keep every vehicle, the master and its driving
// and firing bots, earn nothing by its word and end by their clocks; the room keeps the players'
// announcements and the master's properties and takes none of the rogue's, so a player joining
// after it gets the real bots and players only.
TEST_F(ClientRelayBattleTest, ARogueInTheRoomChangesNothingForThePlayersNorForALateJoiner) {
    StartServer(45);
    ASSERT_NO_FATAL_FAILURE(StartTwoPlayers());
    kr_test::PeerProcess watcher(KR_ROOM_WATCHER, relay->Port(), "watcher", kRelayTimeoutMs);
    kr_test::PeerProcess rogue(KR_ROGUE_PEER, relay->Port(), "rogue", kRelayTimeoutMs);
    ASSERT_TRUE(rogue.WaitFor("done", 30.0)) << rogue.Transcript();
    std::smatch joined;
    const std::string transcript = rogue.Transcript();
    ASSERT_TRUE(std::regex_search(transcript, joined, std::regex(R"(joined \S+ actor (\d+))"))) << transcript;
    const std::string rogueActor = joined[1];
    // Every room property that only the master writes, written by the rogue on its own: the room
    // refuses each.
    const std::vector<std::string> masterKeys = {"btkl999", "lv", "mp", "gm", "rp", "cntr", "bcn", "ct",
                                                 "nbr", "bc", "eid", "lm", "pl", "plc", "bs", "awardPermission"};
    for (const std::string& key : masterKeys) rogue.Send("write " + key);
    const auto refused = [&rogue](const std::string& key) {
        return rogue.Transcript().find("may not write room property " + key + "\n") != std::string::npos;
    };
    while (!refused(masterKeys.back()) && rogue.NextLine(10.0)) {
    }
    for (const std::string& key : masterKeys) EXPECT_TRUE(refused(key)) << key << "\n" << rogue.Transcript();
    std::unique_ptr<ClientProcess> late = Player(4);
    ASSERT_TRUE(late->WaitForLog("[Autopilot] in battle as player", 30s)) << late->Log();
    const std::size_t lateJoinedAt = joiner->Log().size();
    const ClientRun a = master->Wait(kBattleDeadline);
    const ClientRun b = joiner->Wait(kBattleDeadline);
    const ClientRun c = late->Wait(kBattleDeadline);
    for (const ClientRun* run : {&a, &b, &c}) ASSERT_EQ(run->exitCode, 0) << run->out << run->err;

    const std::string from = " from player " + rogueActor + " refused: ";
    const std::string forgedSpawn = "BotSpawn from player " + rogueActor + " refused: the sender is not the master";
    for (const ClientRun* run : {&a, &b}) {
        // Each refused event is named once, however often it came.
        for (const char* event : {"TroubleDisconnect (28)", "TankLeftTheGame (109)", "NowImMaster (900)", "GoldAcquired (104)",
                                  "BattleEnd (131)", "TankKilled (504)", "TakeYourTeamId (111)", "ShellHit (1509)"}) {
            EXPECT_EQ(Count(run->err, event + from), 1) << event << "\n" << run->err;
        }
        EXPECT_EQ(Count(run->err, forgedSpawn), 1) << run->err;
        // The battle ended by its clock, back in the hangar, with no money by the rogue's word.
        std::smatch summary;
        ASSERT_TRUE(std::regex_search(run->out, summary,
                                      std::regex(R"(ended \(Timeouted\) after \d+ s: .* (\d+) silver; back in)")))
            << run->out;
        EXPECT_LT(std::stoi(summary[1]), 100000) << run->out;
    }
    // The rogue's word made nobody master: the other player became it only when the first left.
    EXPECT_EQ(b.err.substr(0, lateJoinedAt).find("I'm MASTER!"), std::string::npos) << b.err;
    const FirstMasterWatch watch = WatchUntilTheMasterSwitches(watcher, 10.0);
    ASSERT_EQ(watch.master, 1) << watch.transcript;
    EXPECT_TRUE(SomeBotMoved(watch.botMessages, 1, watch.until - 10.0, 10.0, 1.0f)) << watch.transcript;
    EXPECT_GT(ShotsBy(watch.botMessages, 1, watch.until - 15.0, watch.until), 0) << watch.transcript;
    // No table holds the rogue or its bot (one who left drops out of the tables of those who stay);
    // the late joiner got the master's bots from the room's cache, and not the rogue's.
    EXPECT_TRUE(ReadTable(a.out).contains(2) && ReadTable(b.out).contains(2)) << a.out << b.out;
    for (const ClientRun* run : {&a, &b, &c}) {
        const Table table = ReadTable(run->out);
        EXPECT_FALSE(table.contains(std::stoi(rogueActor))) << run->out;
        EXPECT_FALSE(table.contains(999)) << run->out;
    }
    EXPECT_FALSE(Bots(ReadTable(c.out)).empty()) << c.out;
    EXPECT_EQ(Count(c.err, forgedSpawn), 1) << c.err;
}

}  // namespace
