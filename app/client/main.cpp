// The client: reads its options, sets up the application's folders and stored preferences, and
// runs the frame loop on the real clock until it is told to stop.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "app/client/client_options.h"
#include "app/client/frame_limit.h"
#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"

int main(int argc, char** argv) {
    using engine::Application;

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
    if (!options.verbose) {
        engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
    }

    Application::SetPersistentDataPath(options.dataDir.value_or(Application::DefaultDataPath()));
    Application::SetStreamingAssetsPath(KR_CONTENT_DIR);
    Application::SetTargetFrameRate(options.fps);
    std::error_code folderError;
    std::filesystem::create_directories(Application::persistentDataPath(), folderError);
    if (folderError) {
        std::fprintf(stderr, "client: cannot use the data folder %s: %s\n", Application::persistentDataPath().c_str(),
                     folderError.message().c_str());
        return 1;
    }

    engine::Prefs prefs(Application::persistentDataPath());
    engine::Runtime runtime;
    if (options.frames) {
        engine::GameObject::Create("FrameLimit")->AddComponent<client::FrameLimit>()->limit = *options.frames;
    }

    std::printf("client: running at %d fps, data in %s\n", options.fps, Application::persistentDataPath().c_str());
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    int exitCode = 0;
    // A limit of nothing runs no frame at all (RunRealtime reads 0 s as "no limit").
    bool empty = (options.frames && *options.frames == 0) || (options.seconds && *options.seconds <= 0.0);
    if (!empty) {
        exitCode = runtime.RunRealtime(static_cast<float>(options.seconds.value_or(0.0)));
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    try {
        prefs.Save();
    } catch (const std::exception& saveError) {
        engine::Debug::LogException(saveError);
    }
    std::printf("%s\n", fmt::format("client: ran {0} frames in {1:.2f} s", runtime.clock().frameCount(), elapsed).c_str());
    return exitCode;
}
