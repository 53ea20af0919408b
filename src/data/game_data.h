// The game data of the loading scene: the single `GameData` component, kept for the whole run.
// This is its least form, what the server client asks of it (signing key, package id, version,
// server clock, quitting); the catalogues and options come with their own issues.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/behaviour.h"

class GameData : public engine::Behaviour {
public:
    // Names the file that holds the signing key when the command line does not.
    static constexpr const char* kAuthKeyFileVariable = "KR_AUTH_KEY_FILE";

    // The live component, or null.
    static GameData* instance();

    // The key that signs requests and checks answers; absent until set.
    std::optional<std::string> AuthenticationKey;

    // The package id and version name of the running application.
    static std::string GetBundleId();
    static std::string GetBundleVersion();

    // The client's copy of the server clock in seconds.
    static double CurrentTimeStamp();
    static void SetCurrentTimeStamp(double seconds);

    static void QuitGame();

    // The key kept in `path` (its first line); nothing when the file cannot be read or is empty.
    static std::optional<std::string> ReadAuthenticationKey(const std::filesystem::path& path);

    void Awake() override;
    void OnDestroy() override;
};
