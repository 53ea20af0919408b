// The running application as the game sees it: data and content folders, version and package id,
// the platform it runs on, the frame-rate target, quitting and opening links.
// Process-wide state set up by `main` (or a test) before the loop; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform : int { LinuxPlayer, Android, IPhonePlayer, WebGLPlayer };

// "LinuxPlayer", "Android", "IPhonePlayer", "WebGLPlayer": also the content server's folder names.
std::string_view PlatformName(RuntimePlatform platform);

class Application {
public:
    // The version name and package id this build reports unless told otherwise.
    static constexpr const char* kDefaultVersion = "1.0.0";
    static constexpr const char* kDefaultIdentifier = "com.ugrastan.client";

    // "$XDG_DATA_HOME/ugrastan", else "$HOME/.local/share/ugrastan", else "ugrastan-data" here.
    static std::string DefaultDataPath();

    // The folder that keeps what the game stores between runs (preferences, bundles, logs).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder of the data shipped with the client (the content folder).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    // Frames per second the loop aims at; 0 or less means the loop's own default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the frame loop to stop after the current frame; the process then exits with `exitCode`.
    // The first request wins.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    // Forgets the request once the loop it stopped has ended (the Runtime's destructor), so a
    // later loop in the same process runs.
    static void ForgetQuit();

    // Links are never launched here: each one is logged and kept for whoever checks.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    // Forgets them once the loop that opened them has ended (the Runtime's destructor).
    static void ForgetOpenedURLs();
};

}  // namespace engine
