// The client: reads its options, sets up the application's folders, stored preferences, the game
// servers, the signing key and the HTTPS trust, builds the project context, opens the loading
// scene and runs the frame loop on the real clock until it is told to stop. With --autopilot it
// plays the start-up through to the hangar and prints one summary line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/client/autopilot.h"
#include "app/client/background_signal.h"
#include "app/client/battle_pilot.h"
#include "app/client/client_options.h"
#include "app/client/frame_limit.h"
#include "app/client/loading_pace.h"
#include "app/client/overlay_notes.h"
#include "app/client/room_notes.h"
#include "app/client/scene_contexts.h"
#include "app/client/screenshot_schedule.h"
#include "app/client/vehicle_notes.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/net/network.h"
#include "platform/net/relay_backend.h"
#include "platform/web/web_service.h"
#include "platform/window/window.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/installers/links_installer.h"
#include "src/server/server.h"
#include "src/startup/loading.h"

namespace {

// The networking service is not reachable from this build: offline, it reports its regions
// with these fixed round trips.
const std::vector<net::Region> kOfflineRegions = {{"eu", 40}, {"us", 90}, {"asia", 120}};

// The input actions and the on-screen controls' bindings, below the content folder.
constexpr const char* kInputConfiguration = "input/input.json";

// The command line chooses the level as a player does on the settings page: stored where the page
// reads it when it initialises, and chosen for the scenes before it.
struct CommandLineSettings : Settings {
    static void ChooseGraphicsLevel(engine::Prefs& prefs, int level) {
        graphicsLevel = static_cast<::GraphicsLevel>(level);
        prefs.SetInt(PREF_GRAPHICS_LEVEL, level);
    }
};

}  // namespace

// Exit codes: 2 for a command line that does not parse, 1 for a setup that fails, otherwise the
// runtime's own code, where a 0 becomes 1 if the autopilot fell short of its goal.
int main(int argc, char** argv) {
    using engine::Application;
    const auto start = std::chrono::steady_clock::now();

    client::ClientOptions options;
    std::string error;
    if (!client::ParseClientOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "client: %s\n%s\n", error.c_str(), client::kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", client::kUsage);
        return 0;
    }
    // Before anything asks which title this is: it stays one for the whole run.
    if (options.title) GameData::SetCurrentGame(GameData::InterfaceToGame(*options.title));
    // The autopilot's notes are written with Debug::Log, so its runs need the lower level even
    // without the verbose option; at Warning they would be dropped.
    engine::Debug::SetMinimumLevel(options.verbose || options.autopilot ? engine::LogLevel::Log : engine::LogLevel::Warning);

    Application::SetPersistentDataPath(options.dataDir.value_or(Application::DefaultDataPath()));
    Application::SetStreamingAssetsPath(KR_CONTENT_DIR);
    // Holds until LoadingPace sets a pace at a scene load; that component gets the same number
    // below for the scenes other than the loading ones.
    Application::SetTargetFrameRate(options.fps);
    std::error_code folderError;
    // With an error code passed in, a failure is reported there instead of thrown, and a folder
    // that already exists counts as success.
    std::filesystem::create_directories(Application::persistentDataPath(), folderError);
    if (folderError) {
        std::fprintf(stderr, "client: cannot use the data folder %s: %s\n", Application::persistentDataPath().c_str(),
                     folderError.message().c_str());
        return 1;
    }
    if (!options.screens.empty()) std::filesystem::create_directories(options.screens, folderError);
    // Without a screens folder the code is still clear here, because an error from the data folder
    // has already ended the run.
    if (folderError) {
        std::fprintf(stderr, "client: cannot use the screens folder %s: %s\n", options.screens.c_str(),
                     folderError.message().c_str());
        return 1;
    }
    if (options.serversFile && !Http::ServerTable::Load(*options.serversFile)) {
        std::fprintf(stderr, "client: cannot read the servers file %s\n", options.serversFile->c_str());
        return 1;
    }
    std::optional<std::string> key;
    const char* keyFromEnvironment = std::getenv(GameData::kAuthKeyFileVariable);
    if (options.keyFile || keyFromEnvironment != nullptr) {
        // The option wins over the environment variable. A key file that is named but cannot be
        // read ends the run, while naming none leaves `key` empty and the run goes on.
        const std::string keyFile = options.keyFile.value_or(keyFromEnvironment != nullptr ? keyFromEnvironment : "");
        key = GameData::ReadAuthenticationKey(keyFile);
        if (!key) {
            std::fprintf(stderr, "client: cannot read a key from %s\n", keyFile.c_str());
            return 1;
        }
    }
    if (options.caFile) web::WebService::SetCaFile(*options.caFile);
    Loading::contentHost = options.contentHost;

    // Needs the data path set and its folder made, both done above. What the command line stores
    // in it here is written out by Save after the frame loop.
    engine::Prefs prefs(Application::persistentDataPath());
    if (options.graphicsLevel) CommandLineSettings::ChooseGraphicsLevel(prefs, *options.graphicsLevel);
    // Made before the runtime, so the objects' last calls at its end still reach the relay.
    std::unique_ptr<net::RelayBackend> relay;
    // `relay` keeps ownership, as the network gets only a bare pointer. Whether it is null also
    // decides the offline mode and the pace of a fast run further down.
    if (options.relayHost) {
        relay = std::make_unique<net::RelayBackend>(net::RelayBackend::Settings{*options.relayHost, options.relayPort});
        net::Network::SetBackend(relay.get());
    }
    // Made before the runtime, so the objects' last input writes at its end find it.
    input::InputManager inputManager;
    {
        const std::string path = Application::streamingAssetsPath() + "/" + kInputConfiguration;
        std::ifstream file(path);
        std::stringstream text;
        // Copying through rdbuf leaves the state of `file` as the open left it, so the test below
        // still tells whether the file opened.
        text << file.rdbuf();
        std::string inputError;
        // A file that did not open is caught first, so LoadConfiguration is not called on its
        // empty text. inputError is then empty too, which is why the message picks a fixed reason.
        if (!file || !input::LoadConfiguration(inputManager, text.str(), inputError)) {
            std::fprintf(stderr, "client: cannot read the input configuration %s: %s\n", path.c_str(),
                         file ? inputError.c_str() : "no such file");
            return 1;
        }
    }
    engine::Runtime runtime;
    // Before the first scene, which reads the screen's size.
    std::unique_ptr<window::Window> shown;
    if (options.window) {
        std::string windowError;
        // Null means no window, with the reason in windowError. As `shown` is declared after the
        // runtime, it is destroyed before it when main returns.
        shown = window::Window::Open({}, windowError);
        if (!shown) {
            std::fprintf(stderr, "client: %s\n", windowError.c_str());
            return 1;
        }
        shown->Attach();
    }
    // Before the first scene, which asks the device how it is played.
    if (options.noTouch) engine::Input::SetTouchSupported(false);
    LinksInstaller::Install();
    // Without a relay the run is offline and reports the fixed regions; with one, neither applies.
    if (!relay) net::Network::SetOfflineRegions(kOfflineRegions);
    net::Network::SetOfflineMode(!relay);
    client::SceneContexts contexts;

    engine::GameObject* driver = engine::GameObject::Create("Client");
    // The object is made before the first scene and must outlast every scene change, since its
    // components follow the run from the loading scene to the hangar and into battles.
    engine::DontDestroyOnLoad(driver);
    // The driver object owns the component. This bare pointer is used again after the frame loop
    // for the summary, so the driver must not be destroyed during the run.
    client::Autopilot* autopilot = options.autopilot ? driver->AddComponent<client::Autopilot>() : nullptr;
    if (autopilot != nullptr) {
        autopilot->then = options.then;
        autopilot->battles = options.battles;
        autopilot->battleAfter = options.battleAfter;
        autopilot->screens = options.screens;
        if (options.platoon) autopilot->platoon.emplace(*options.platoon);
        if (options.chatSend) autopilot->chat.emplace(client::ChatPilot::Role::Send, *options.chatSend);
        // There is one chat slot: were both options set, the reading role would replace the
        // sending one.
        if (options.chatRead) autopilot->chat.emplace(client::ChatPilot::Role::Read, *options.chatRead);
        driver->AddComponent<client::BattlePilot>();
        driver->AddComponent<client::RoomNotes>();
        driver->AddComponent<client::VehicleNotes>();
        driver->AddComponent<client::OverlayNotes>();
    }
    driver->AddComponent<client::BackgroundSignal>();
    // Added ahead of LoadScene, so that the loading scene's own load can already set the faster
    // pace.
    driver->AddComponent<client::LoadingPace>()->frameRate = options.fps;
    if (options.frames) driver->AddComponent<client::FrameLimit>()->limit = *options.frames;
    if (!options.screenshots.empty()) {
        std::vector<client::ScreenshotSchedule::Shot> shots;
        for (const client::ClientOptions::ScreenshotAt& at : options.screenshots) shots.push_back({at.seconds, at.file});
        driver->AddComponent<client::ScreenshotSchedule>()->SetShots(std::move(shots));
    }

    engine::SceneManager::LoadScene(Loading::kLoadingScene);
    // The game data comes with the loading scene, so it can be asked for only after LoadScene. The
    // key is handed over here, before the loop has run a frame.
    if (GameData* data = GameData::instance()) {
        data->AuthenticationKey = key;
    } else {
        std::fprintf(stderr, "client: the loading scene has no game data\n");
        return 1;
    }

    int exitCode = 0;
    // A limit of nothing runs no frame at all (RunRealtime reads 0 s as "no limit").
    const bool empty = (options.frames && *options.frames == 0) || (options.seconds && *options.seconds <= 0.0);
    if (!empty) {
        const auto seconds = static_cast<float>(options.seconds.value_or(0.0));
        if (options.fast) {
            const bool realRoomClock = relay != nullptr;
            // The step is one frame at the chosen rate, 1/60 s at 60 fps. The callback is true
            // while a web request is open, and all the time with a relay: in both cases the other
            // side keeps to the real clock, whatever the frames do.
            exitCode = runtime.RunFast(seconds, 1.0f / static_cast<float>(options.fps),
                                       [realRoomClock] { return realRoomClock || web::WebService::ActiveCount() > 0; });
        } else {
            exitCode = runtime.RunRealtime(seconds);
        }
    }
    // Counted from the start of main, so setup is included and the figure is larger than the
    // loop's own time. The steady clock is not moved by changes to the system time.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    try {
        // A failed save is only logged: it changes neither the exit code nor the summary that
        // follows.
        prefs.Save();
    } catch (const std::exception& saveError) {
        engine::Debug::LogException(saveError);
    }
    if (autopilot != nullptr) {
        if (autopilot->HangarReached()) {
            // Formatted by fmt and printed through a plain "%s", here and below, so a percent sign
            // in a name is not read by printf as a format.
            std::printf("%s\n", fmt::format("client: reached {0} in {1:.3f} s, player id {2}", autopilot->HangarScene(),
                                            autopilot->HangarReachedAfter(), ProfileInfo::profileId)
                                    .c_str());
            if (!autopilot->Purchases().empty()) {
                std::printf("%s\n", fmt::format("client: bought {0}", fmt::join(autopilot->Purchases(), ", ")).c_str());
            }
            for (const client::Autopilot::BattleRecord& battle : autopilot->Battles()) {
                std::printf("%s\n", fmt::format("client: battle on {0} ended ({1}) after {2:.0f} s: {3} kills, {4} deaths, "
                                                "{5} respawns, {6} experience, {7} silver; back in {8}",
                                                battle.map, battle.cause, battle.seconds, battle.kills, battle.deaths,
                                                battle.respawns, battle.experience, battle.silver, battle.hangar)
                                        .c_str());
                for (const client::Autopilot::ScoreRow& row : battle.table) {
                    std::printf("%s\n", fmt::format("client: row {0} {1}: {2} kills, {3} deaths, {4} score", row.playerId,
                                                    row.name, row.kills, row.deaths, row.score)
                                            .c_str());
                }
            }
            // With 3 battles asked for and 2 recorded, this prints why the autopilot stopped and
            // the run fails; with 0 asked for it never applies. The size is cast because `battles`
            // is signed.
            if (static_cast<int>(autopilot->Battles().size()) < options.battles) {
                const std::string reason = autopilot->StopReason().empty() ? "stopped" : autopilot->StopReason();
                std::printf("%s\n", fmt::format("client: the battle was not played through: {0}", reason).c_str());
                // Only a 0 is replaced, so a code the runtime gave for its own reason reaches the
                // caller unchanged.
                if (exitCode == 0) exitCode = 1;
            }
        } else {
            const std::string reason = autopilot->StopReason().empty() ? "stopped" : autopilot->StopReason();
            std::printf("%s\n", fmt::format("client: the hangar was not reached after {0:.3f} s: {1}", elapsed, reason).c_str());
            if (exitCode == 0) exitCode = 1;
        }
    }
    std::printf("%s\n", fmt::format("client: ran {0} frames in {1:.2f} s", runtime.clock().frameCount(), elapsed).c_str());
    // Pushes the summary out before main's locals are destroyed, so it does not wait for the
    // teardown of the runtime and its objects.
    std::fflush(stdout);
    return exitCode;
}
