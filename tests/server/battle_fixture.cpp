/*
 * Wires a test's battle report client to recorded services and drives its clock. The constructor
 * installs `services` behind the upward link and fills the room; `StartBattle` then prepares and
 * starts a battle, and `RunUntilAttempts` runs frames until `Attempts` reaches a count. `Attempts`
 * reads the devserver's log of received requests, so it also counts posts the server failed, while
 * `Batches` in the header asks the battle routes. `TearDown` takes the link out again.
 */
#include "tests/server/battle_fixture.h"

#include <chrono>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/web/web_service.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"

namespace kr_test {

std::vector<std::string> Paths(const devserver::BattleRoutes::Batch& batch) {
    std::vector<std::string> paths;
    for (const auto& event : batch.events) paths.push_back(event.value("path", std::string()));
    return paths;
}

std::int32_t RecordingServices::BattleStat(std::string_view key) const {
    const auto found = stats.find(key);
    return found == stats.end() ? 0 : found->second;
}

void RecordingServices::LogRequestError(std::string_view script, std::string_view method, std::string_view object,
                                        std::string_view message) {
    errors.push_back(std::string(script) + "|" + std::string(method) + "|" + std::string(object) + "|" +
                     std::string(message));
}

BattleTest::BattleTest() {
    battle = manager->gameObject()->GetComponent<Http::BattleServer>();
    UpwardLink<Http::BattleReportServices>::Install(&services);
    // With this flag false, kills and taken items stay out of the report, so tests of those events
    // need it set.
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    room.Name = "arena-1";
    room.MaxPlayers = 8;
    room.CustomProperties.Set("mp", std::int32_t{3});
    room.CustomProperties.Set("lv", std::int32_t{2});
    room.CustomProperties.Set("gm", std::int32_t{1});
}

void BattleTest::TearDown() {
    // The base shuts down while the link still points at `services`; clearing it afterwards leaves
    // no pointer to a member that dies with the fixture.
    ServerTest::TearDown();
    UpwardLink<Http::BattleReportServices>::Install(nullptr);
}

bool BattleTest::StartBattle(bool clockRunning, bool prepare) {
    if (prepare) battle->PrepareToBattle();
    const VehicleUpgrades upgrades(1, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
    const VehicleInfo::Parameters parameters = {{VehicleInfo::VehicleParameter::Armor, 150.0f},
                                                {VehicleInfo::VehicleParameter::Speed, 42.5f}};
    // -1 stands for no answer yet, so a refusal (0) ends the pump as well as a success (1).
    int outcome = -1;
    battle->StartBattle(room, upgrades, parameters, {{12, 2}}, true, clockRunning,
                        [&outcome](bool ok) { outcome = ok ? 1 : 0; });
    return Pump([&] { return outcome >= 0; }) && outcome == 1;
}

int BattleTest::Attempts() const {
    int count = 0;
    for (const auto& request : server->ReceivedRequests()) count += request.path == "/battle/events";
    return count;
}

float BattleTest::RunUntilAttempts(int attempts, float seconds) {
    const float start = engine::Time::unscaledTime();
    // The default 30 s at 0.02 s a frame makes about 1500 frames.
    const int frames = static_cast<int>(seconds / 0.02f);
    // Each frame waits for the posts in flight, so a loaded machine cannot let the clock run past
    // the frame that sent one before the server has counted it.
    const auto settled = [&] {
        // Real time, not driven time: a post that hangs holds a frame for 10 s at most.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (web::WebService::ActiveCount() > 0 && std::chrono::steady_clock::now() < limit)
            web::WebService::Poll(5);
        return Attempts() >= attempts;
    };
    if (!Pump(settled, frames)) return -1.0f;
    return engine::Time::unscaledTime() - start;
}

}  // namespace kr_test
