// A client process of the battle's relay tests: a battle scene's connection watcher, room manager
// and controller over a `RelayBackend`, in a deathmatch whose start the game server has accepted,
// spawning the bundle's test vehicle. It enters the room "battle" (creating it when none is
// listed) and reports on standard output, one line each: "joined <room> actor <n>" and, whenever
// the registered vehicles change, "vehicles <player ids>". It takes no commands; it ends at the
// end of its input or after a minute.
//   battle_peer <port> <user> <timeout ms>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"
#include "platform/net/network.h"
#include "platform/net/relay_backend.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/battle/support/vehicle_bundle.h"
#include "tests/net/support/command_input.h"

namespace {

constexpr const char* kRoom = "battle";
constexpr auto kLifetime = std::chrono::seconds(60);
constexpr float kFrame = 0.01f;

// Joins "battle" when it is listed, else makes it.
class OneRoom : public IMatchMaker {
public:
    std::int32_t GetTeamForNewPlayer(const TankData& /*record*/) override { return 0; }
    std::optional<std::string> SelectExistingRoom(const std::string& roomName) override { return roomName; }
    std::optional<std::string> SelectNewRoom(std::int32_t, bool, std::int32_t& playersCount, std::int32_t) override {
        for (const net::RoomInfo& room : net::Network::RoomList())
            if (room.Name == kRoom) {
                playersCount = room.PlayerCount;
                return room.Name;
            }
        net::RoomOptions options;
        options.MaxPlayers = 4;
        net::Network::CreateRoom(kRoom, options);
        playersCount = 0;
        return std::nullopt;
    }
};

class Reporter : public net::NetCallbacks {
public:
    void OnJoinedRoom() override {
        std::printf("joined %s actor %d\n", net::Network::CurrentRoom()->Name.c_str(),
                    net::Network::LocalPlayer().ActorNumber);
    }
    void Frame() {
        std::string ids;
        for (const auto& [playerId, vehicle] : BattleState::allVehicles)
            ids += (ids.empty() ? "" : ",") + std::to_string(playerId);
        if (ids != m_last) std::printf("vehicles %s\n", ids.c_str());
        m_last = ids;
        std::fflush(stdout);
    }

private:
    std::string m_last = "-";
};

void SetUpBattle() {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    GameData::gameModes = std::vector{GameData::GameMode::Deathmatch};
    GameData::SetMode(GameData::GameMode::Deathmatch);
    GameData::isReconnectEnabled = true;
    GameData::reconnectTimeout = 45.0f;
    GameData::NetSerializersRegistration();
    using P = VehicleInfo::VehicleParameter;
    GameManager::mainVehicleParameters = {{P::Armor, 100}, {P::Damage, 20}, {P::RocketDamage, 40},
                                          {P::Speed, 12},  {P::RoF, 1.5f},  {P::IRCMRoF, 0.5f}};
    GameManager::vehicleTemplateName = kr_test::kBundleVehicleTemplate;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: battle_peer <port> <user> <timeout ms>\n", stderr);
        return 2;
    }
    char folder[] = "/tmp/battle_peer_XXXXXX";
    if (mkdtemp(folder) == nullptr) return 1;
    const std::filesystem::path dataDir(folder);

    net::RelayBackend::Settings settings;
    settings.Port = static_cast<uint16_t>(std::stoi(argv[1]));
    settings.TimeoutMs = static_cast<uint32_t>(std::stoi(argv[3]));
    net::RelayBackend backend(settings);
    net::Network::SetBackend(&backend);
    net::Network::SetAuthUserId(argv[2]);
    ProfileInfo::SetPlayerName(argv[2]);
    Reporter reporter;
    net::Network::AddCallbackTarget(&reporter);

    int status = 0;
    {
        engine::Prefs prefs(dataDir);
        engine::Runtime runtime;
        LinksInstaller::Install();
        SetUpBattle();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        const std::string failure = kr_test::OpenVehicleBundle(dataDir);
        if (!failure.empty()) {
            std::fprintf(stderr, "battle_peer: %s\n", failure.c_str());
            status = 1;
        }
        runtime.RunFrames(2, kFrame);
        engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
        GameManager* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->matchMaker = std::make_shared<OneRoom>();
        // The game server is no part of these tests: the start counts as accepted.
        manager->battleOptionsReceived = true;

        const auto end = std::chrono::steady_clock::now() + kLifetime;
        kr_test::CommandInput input;
        while (status == 0 && input.Open() && std::chrono::steady_clock::now() < end) {
            input.Take(static_cast<int>(kFrame * 1000));
            runtime.RunFrame(kFrame);
            reporter.Frame();
        }
    }
    net::Network::RemoveCallbackTarget(&reporter);
    net::Network::Reset();
    std::filesystem::remove_all(dataDir);
    return status;
}
