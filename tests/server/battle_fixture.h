// A battle report client against the devserver: `Http::BattleServer` on the HTTP manager's object,
// battle-flow values and the analytics and message-box calls recorded by `RecordingServices`, a
// room with map, level and mode, and helpers that run driven frames until the devserver has seen
// a number of batches. One per test, on the test's thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/room.h"
#include "src/server/battle_report_services.h"
#include "src/server/battle_server.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/battle_routes.h"

namespace kr_test {

class RecordingServices : public Http::BattleReportServices {
public:
    std::int32_t MatchedTeam() const override { return 1; }
    std::string NetRoomVersion() const override { return "room-7"; }
    std::int32_t MyPlayerId() const override { return myPlayerId; }
    std::int32_t BattleStat(std::string_view key) const override;
    std::int32_t MyVehicleRank() const override { return rank; }
    void LogRequestError(std::string_view script, std::string_view method, std::string_view object,
                         std::string_view message) override;
    void ShowInfoMessage(std::string_view text) override { messages.emplace_back(text); }

    std::int32_t myPlayerId = 7;
    std::int32_t rank = 0;
    std::map<std::string, std::int32_t, std::less<>> stats;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
};

// The "path" of each event of a batch, in order.
std::vector<std::string> Paths(const devserver::BattleRoutes::Batch& batch);

class BattleTest : public ServerTest {
protected:
    BattleTest();
    void TearDown() override;

    // Prepares (unless told not to) and starts a battle; the start's outcome (false also when no
    // answer came).
    bool StartBattle(bool clockRunning = false, bool prepare = true);
    // Posts of "/battle/events" the devserver saw, failed ones included.
    int Attempts() const;
    std::vector<devserver::BattleRoutes::Batch> Batches() const { return server->battle().Batches(); }
    // Driven frames until the devserver saw `attempts` batch posts; the driven seconds it took,
    // negative when it never happened within `seconds`.
    float RunUntilAttempts(int attempts, float seconds = 30.0f);

    RecordingServices services;
    Http::BattleServer* battle = nullptr;
    net::Room room;
};

}  // namespace kr_test
