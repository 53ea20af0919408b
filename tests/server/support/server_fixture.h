// A client wired to an in-process devserver: preferences in a data folder, the game data with the
// shared signing key, the log channels and the request and response factories in a project
// context, the HTTP manager on its object, and a devserver on an ephemeral loopback port whose
// host is the Debug server of this title; the profile the answers write is put back when it goes.
// `DevServerClient` is the wiring, for a fixture that has its runtime already; `ServerTest` is the
// fixture of a fresh runtime with it. `Pump` moves web transfers and frames on until a condition
// holds. One per test, on the test's thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/di/context.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"
#include "src/core/channel_options.h"
#include "src/data/game_data.h"
#include "src/server/manager.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"
#include "tools/devserver/dev_server.h"

namespace Http {
class BattleServer;
}

namespace kr_test {

class DevServerClient {
public:
    static constexpr const char* kKey = "test-signing-key";
    // The device the client holds when a test starts the server.
    static constexpr const char* kDevice = "test-client-device";

    // Objects are made in the running `runtime`; files go below `dataDir`.
    DevServerClient(engine::Runtime& runtime, std::filesystem::path dataDir);
    // Gives the process back the build kind it found: the Debug server is a development build's.
    ~DevServerClient();
    // Stops the devserver.
    void StopServer();

    // Starts the devserver and points the Debug server of the title at it; `configure` may change
    // the devserver's options first.
    void StartServer(bool https = false, const std::function<void(devserver::Options&)>& configure = {});
    // Frames of 0.02 s, each after moving the transfers on (waiting up to 5 ms for the network),
    // until `done` holds; false when it never did within `frames`.
    bool Pump(const std::function<bool()>& done, int frames = 2000);
    // Prepares and starts `report`'s battle in the current room, then starts its clock at 0; false
    // when the start was not accepted.
    bool StartReportedBattle(Http::BattleServer& report);
    // The events of every battle batch the devserver took, in order, whose "path" is `path`.
    std::vector<nlohmann::ordered_json> BattleEvents(const std::string& path) const;
    // The lowest level the server client's "http" channel writes; the tests start at Verbose, to
    // read every line of it.
    void SetHttpLevel(KR::Logger::LogLevel level);

    // First, so the profile the answers wrote is put back last, after everything else went.
    ProfileScope profile;
    std::unique_ptr<engine::Prefs> prefs;
    GameData* gameData = nullptr;
    di::Context project;
    Http::Manager* manager = nullptr;
    std::unique_ptr<devserver::DevServer> server;

private:
    engine::Runtime& m_runtime;
    std::filesystem::path m_dataDir;
    const bool m_debugBuild;
};

class ServerTest : public EngineTest, public DevServerClient {
protected:
    ServerTest() : DevServerClient(runtime, dataDir.Path()) {}
    void TearDown() override;
};

}  // namespace kr_test
