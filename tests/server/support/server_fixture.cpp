/*
 * Builds a game client inside the test process and points it at a devserver started on request.
 * The constructor resets the request state, then makes preferences, game data and the container,
 * and last the manager that is injected from it. StartServer starts the server first, writes a
 * table naming its domain, loads that table and picks the region. From there a test moves
 * everything on through Pump and reads what the server took through BattleEvents.
 */
#include "tests/server/support/server_fixture.h"

#include <fstream>

#include "platform/di/factory.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/web/web_service.h"
#include "src/core/loggers_installer.h"
#include "src/core/logs_manager.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/server/battle_server.h"
#include "tools/devserver/battle_routes.h"

namespace kr_test {

DevServerClient::DevServerClient(engine::Runtime& runtime, std::filesystem::path dataDir)
    : m_runtime(runtime), m_dataDir(std::move(dataDir)), m_debugBuild(engine::Debug::isDebugBuild()) {
    // Token and request number are static, so values from an earlier test in the same process
    // would otherwise carry over.
    Http::Manager::SetSessionToken({});
    Http::Manager::SetRequestNum(0);
    prefs = std::make_unique<engine::Prefs>(m_dataDir);
    gameData = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    gameData->AuthenticationKey = std::string(kKey);
    KR::DI::LoggersInstaller loggers;
    project.Install(loggers);
    di::BindFactory<Http::Request::Factory>(project);
    di::BindFactory<Http::Response::Factory>(project);
    project.Complete();
    // Resolves the LogsManager from the context, so it has to follow the install and Complete.
    SetHttpLevel(KR::Logger::LogLevel::Verbose);
    manager = engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
    project.Inject(*manager);
}

void DevServerClient::SetHttpLevel(KR::Logger::LogLevel level) {
    project.TryResolve<KR::Logger::LogsManager>()->GetChannel(Http::Request::kLogChannel)->level.SetValue(level);
}

DevServerClient::~DevServerClient() { engine::Debug::SetDebugBuild(m_debugBuild); }

void DevServerClient::StopServer() {
    // Null when a test never started a server, so TearDown can call this for every test.
    if (server) server->Stop();
}

void ServerTest::TearDown() {
    StopServer();
    // The device the test's server named is unknown to the next test's.
    ProfileInfo::appGUID.clear();
    EngineTest::TearDown();
}

void DevServerClient::StartServer(bool https, const std::function<void(devserver::Options&)>& configure) {
    devserver::Options options;
    options.dataDir = m_dataDir / "devserver";
    options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
    options.authKey = kKey;
    options.https = https;
    // Runs after the defaults are filled in, so it can override each of them, and before the
    // server is built from them.
    if (configure) configure(options);
    server = std::make_unique<devserver::DevServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    const std::filesystem::path table = m_dataDir / "servers.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // load below reads a whole file. The domain is asked for only after Start has succeeded.
    std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                         << R"({"region": "Debug", "protocol": ")" << (https ? "https" : "http")
                         << R"(", "domain": ")" << server->domain() << R"(", "netPostfix": "d"}]}])";
    engine::Debug::SetDebugBuild(true);
    ASSERT_TRUE(Http::ServerTable::Load(table));
    manager->SetRegion(WorldRegion::Debug);
    // A client past its first run, which these requests stand for, holds a device the server gave
    // out (a first run is given one by its options' load); the server refuses any other. Its
    // preference key names the region, so the region is chosen first.
    if (ProfileInfo::AppGuid().empty()) ProfileInfo::SetAppGuid(kDevice);
    server->PlayerOf(ProfileInfo::AppGuid());
}

bool DevServerClient::Pump(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Asked before each step, so a condition that already holds costs no frame; the call after
        // the loop covers the last frame. The default 2000 frames make 40 s of game time.
        if (done()) return true;
        web::WebService::Poll(5);
        m_runtime.RunFrame(0.02f);
    }
    return done();
}

bool DevServerClient::StartReportedBattle(Http::BattleServer& report) {
    report.PrepareToBattle();
    bool started = false;
    report.StartBattle(*net::Network::CurrentRoom(), VehicleUpgrades(1, 0, std::nullopt, ModuleType::None, 0.0, 0, 0),
                       {}, {}, true, false, [&started](bool ok) { started = ok; });
    // A refusal leaves `started` false as well, so it shows only once Pump has used up its frames.
    if (!Pump([&] { return started; })) return false;
    report.StartTimer(0);
    return true;
}

std::vector<nlohmann::ordered_json> DevServerClient::BattleEvents(const std::string& path) const {
    std::vector<nlohmann::ordered_json> found;
    for (const devserver::BattleRoutes::Batch& batch : server->battle().Batches()) {
        for (const auto& event : batch.events) {
            // An event without a "path" reads as an empty string here instead of throwing, and so
            // is passed over for a non-empty `path`.
            if (event.value("path", std::string()) == path) found.push_back(event);
        }
    }
    return found;
}

}  // namespace kr_test
