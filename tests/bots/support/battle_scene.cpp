#include "tests/bots/support/battle_scene.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/client/battle_pilot.h"
#include "platform/engine/application.h"
#include "platform/engine/ascii.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/engine/thread_pool.h"
#include "platform/engine/time.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/net/network.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/match_maker.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_dispatcher.h"
#include "src/core/dispatcher.h"
#include "src/core/json_prefs.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/tutorials.h"
#include "src/installers/links_installer.h"
#include "src/server/battle_server.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

namespace {

namespace fs = std::filesystem;

const fs::path kSource = KR_SOURCE_DIR;
// Where the range's surface looks for its stored mesh, under the resources.
constexpr const char* kMeshResource = "Test/Maps/scnb_test_range_navmesh.bytes";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

// The input manager of the whole run, as the client's: the input layer keeps the player and touch
// controller it first finds for the run, so a second battle of the process must find the same one.
// A client is of one title, whose input maps its first query enables; a battle of another title
// is another client's run and gets a manager of its own.
std::unique_ptr<input::InputManager> g_runInput;
Interface g_runInputTitle = Interface::Ugrastan;

// Survives the scene's load, as the client's project objects do.
engine::GameObject* Lasting(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

// The title's folder name: its bundles' and its options file's.
std::string TitleFolder(Interface title) { return engine::ToAsciiLower(EnumNames::Name(title)); }

// The options the stand-in game server hands out for the title, as the loading scene reads them.
void LoadServerOptions(GameData& data, Interface title) {
    const std::string file = title == Interface::Ugrastan ? "options" : TitleFolder(title);
    const std::optional<Json> options = JsonText::Parse(ReadFile(kSource / "content/options" / (file + ".json")));
    if (!options) throw std::runtime_error("the options fixture does not parse");
    const Json answer = {{"status", 1}, {"options", *options}};
    JsonPrefs prefs(&answer);
    prefs.BeginGroup("options");
    if (!data.LoadServerOptions(prefs)) throw std::runtime_error("the options fixture does not load");
}

// The hangar's part: the first vehicle of the catalogue taken into battle, as it stands.
void TakeFirstVehicle() {
    if (GameData::vehiclesSortedByPosition.empty()) throw std::runtime_error("the options have no vehicle");
    const std::shared_ptr<VehicleInfo>& info = GameData::vehiclesSortedByPosition.front();
    GameManager::vehicleTemplateName = info->PrefabNameBattle();
    GameManager::mainVehicleId = info->Id();
    GameManager::vehicleGroup = info->vehicleGroup;
    GameManager::mainVehicleParameters = info->baseParams;
    GameManager::vehicleUpgrades = std::make_shared<VehicleUpgrades>(info->Id(), 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
    // The entry starts the battle's counters afresh; the last battle's stay for its report until then.
    BattleStatisticsManager::ResetBattleStats();
}

}  // namespace

BattleScene::BattleScene(fs::path folder, Options options) : m_folder(std::move(folder)), m_options(options) {
    GameData::SetCurrentGame(GameData::InterfaceToGame(options.title));
    MiscTools::random.Seed(static_cast<std::uint64_t>(options.seed));
    engine::Random::InitState(options.seed);

    fs::create_directories(m_folder);
    fs::copy(kSource / "content/resources", m_folder / "resources", fs::copy_options::recursive);
    fs::create_directories((m_folder / "resources" / kMeshResource).parent_path());
    fs::copy_file(kSource / "tests/fixtures/battle/scnb_test_range_navmesh.bytes", m_folder / "resources" / kMeshResource);
    const fs::path assets = m_folder / "assets";
    const std::string packing = bundler::PackBundles(kSource / "content", assets / Utility::GetPlatformName(),
                                                     Utility::GetPlatformName());
    if (!packing.empty()) throw std::runtime_error("packing the bundles: " + packing);
    engine::Application::SetStreamingAssetsPath(m_folder.string());

    if (g_runInput != nullptr && g_runInputTitle != options.title) g_runInput.reset();
    if (g_runInput == nullptr) {
        g_runInputTitle = options.title;
        auto manager = std::make_unique<input::InputManager>();
        std::string inputError;
        if (!input::LoadConfiguration(*manager, ReadFile(kSource / "content/input/input.json"), inputError))
            throw std::runtime_error("the input configuration: " + inputError);
        g_runInput = std::move(manager);
    }
    LinksInstaller::Install();
    if (!options.sceneTable) UpwardLink<StatTableLink>::Install(&m_table);
    Lasting("Dispatcher")->AddComponent<Dispatcher>();
    m_bundles = Lasting("Bundles")->AddComponent<AssetBundleManager>();
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(assets.string());
    AssetBundleManager::Initialize();

    // A game server's client, when the caller wired one, brings its game data.
    GameData* data = GameData::instance();
    LoadServerOptions(data != nullptr ? *data : *Lasting("GameData")->AddComponent<GameData>(), options.title);
    GameData::NetSerializersRegistration();
    GameData::gameModes = std::vector{options.mode};
    GameData::isBotsEnabled = true;
    GameData::minBotCount = GameData::maxBotCount = options.bots;
    GameData::maxPlayers = std::max(GameData::maxPlayers, options.bots + 1);
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    GameData::SetMode(options.mode);
    ProfileInfo::SetPlayerName("Pilot");
    ProfileInfo::profileId = 1;
    TakeFirstVehicle();
    Localizer::Load({});
    if (!options.joinRoom) net::Network::SetOfflineMode(true);
    if (options.pilot) {
        m_pilot = Lasting("Pilot");
        m_pilot->AddComponent<client::BattlePilot>();
    }
    m_scenes = std::make_shared<engine::ContentFolderSceneSource>(kSource / "tests/fixtures/battle");
    engine::SceneManager::AddSceneSource(m_scenes);
}

BattleScene::~BattleScene() {
    // The offline room goes with the battle, also one cut short, so the next battle gets its own.
    net::Network::SetOfflineMode(false);
    if (m_pilot) engine::Object::DestroyImmediate(m_pilot.Get());
    if (UpwardLink<StatTableLink>::Installed() == &m_table) UpwardLink<StatTableLink>::Install(nullptr);
    engine::SceneManager::RemoveSceneSource(m_scenes);
}

std::string BattleScene::Open() {
    // The bundles' manifest.
    Frame();
    if (AssetBundleManager::AssetBundleManifestObject() == nullptr) return "the bundles' manifest did not load";
    const std::string& scene = m_options.scene;
    if (scene.empty()) {
        engine::SceneManager::LoadScene(kSceneName);
        if (engine::SceneManager::GetActiveScene().name() != kSceneName) return "the range did not load";
    } else {
        m_bundles->LoadLevelAsync(TitleFolder(m_options.title) + "/" + engine::ToAsciiLower(scene), scene, false);
        for (int frame = 0; frame < 100 && engine::SceneManager::GetActiveScene().name() != scene; ++frame) Frame();
        if (engine::SceneManager::GetActiveScene().name() != scene) return scene + " did not load from its bundle";
    }
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) return "the range has no game manager";
    // A team battle's matchmaker, and the one that picks a room to join, come with the map card
    // the player chose, through the battle scene's bindings, which this scene is opened without.
    if (GameData::IsTeamMode() || m_options.joinRoom) {
        auto matchMaker = std::make_shared<MatchMaker>();
        manager->matchMaker = matchMaker;
        if (BotDispatcher* bots = BotDispatcher::Instance()) bots->matchMaker = matchMaker;
    }
    // Without a game server the battle's start counts as accepted.
    if (engine::FindObjectOfType<Http::BattleServer>() == nullptr) manager->battleOptionsReceived = true;
    return {};
}

void BattleScene::Frame() {
    engine::Runtime& runtime = *engine::Runtime::Instance();
    runtime.RunFrames(1, kFrame);
    EndRespawnCountdown();
    // A bot under construction waits for its worker; the wait lets no frame pass, so the draws of
    // the frames stay in one order.
    const BotDispatcher* dispatcher = BotDispatcher::Instance();
    for (int spin = 0; spin < 100 && dispatcher != nullptr && dispatcher->CreatingBot(); ++spin) {
        engine::ThreadPool::WaitIdle();
        runtime.RunFrames(1, 0.0f);
    }
}

void BattleScene::EndRespawnCountdown() {
    if (m_options.sceneTable) return;
    if (m_table.State() != StatTableState::AfterDeath) {
        m_deadSince = -1.0f;
        return;
    }
    const float now = engine::Time::time();
    if (m_deadSince < 0.0f) m_deadSince = now;
    if (now - m_deadSince < static_cast<float>(GameData::respawnTime)) return;
    m_deadSince = -1.0f;
    m_table.EndRespawnCounter();
}

void BattleScene::Run(float seconds, const std::function<void()>& afterFrame) {
    const auto frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        Frame();
        if (afterFrame) afterFrame();
    }
}

float BattleScene::RunCountingBotTravel(float seconds, const std::function<void()>& afterFrame) {
    float travelled = 0.0f;
    std::map<VehicleController*, engine::Vector3> last;
    Run(seconds, [&] {
        for (VehicleController* bot : Bots()) {
            const engine::Vector3 at = bot->transform()->position();
            if (const auto found = last.find(bot); found != last.end()) travelled += (at - found->second).magnitude();
            last[bot] = at;
        }
        if (afterFrame) afterFrame();
    });
    return travelled;
}

bool BattleScene::RunUntil(const std::function<bool()>& done, float seconds) {
    const auto frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
}

VehicleController* BattleScene::Own() {
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle->IsMain()) return vehicle;
    }
    return nullptr;
}

std::vector<VehicleController*> BattleScene::Bots() {
    std::vector<VehicleController*> bots;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle != nullptr && vehicle->IsBot()) bots.push_back(vehicle);
    }
    return bots;
}

}  // namespace kr_test
