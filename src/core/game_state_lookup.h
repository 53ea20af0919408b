// The hook through which core's screen helpers ask the game data and the profile above them for
// the sandbox and VIP state, the interface camera of the open scene, the device's number culture
// and the title's name, without depending on them: the game data installs its functions, tests
// install their own. A missing function reads as "nothing": no sandbox, no VIP, no camera, no
// culture, and this build's title, Ugrastan. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Culture;
}  // namespace engine
namespace ui {
class UICamera;
}  // namespace ui

struct GameStateLookup {
    struct Functions {
        bool (*isFreeSandboxRespawn)() = nullptr;   // GameData.isFreeSandboxRespawn
        std::int32_t (*playerSandboxLevel)() = nullptr;  // GameData.playerSandboxLevel
        std::int32_t (*playerLevel)() = nullptr;    // ProfileInfo.Level
        bool (*isPlayerVIP)() = nullptr;            // ProfileInfo.IsPlayerVIP
        ui::UICamera* (*curSceneGuiCamera)() = nullptr;  // GameData.CurSceneGuiCamera
        // GameData's cultureInfo; null while there is no GameData instance.
        const engine::Culture* (*cultureInfo)() = nullptr;
        // The `Interface` member's name of the configured title.
        std::string_view (*interfaceName)() = nullptr;
    };

    // A default-constructed set removes every function.
    static void Install(const Functions& functions);

    static bool IsFreeSandboxRespawn();
    static std::int32_t PlayerSandboxLevel();
    static std::int32_t PlayerLevel();
    static bool IsPlayerVIP();
    static ui::UICamera* CurSceneGuiCamera();
    static const engine::Culture* CultureInfo();
    static std::string_view InterfaceName();
};
