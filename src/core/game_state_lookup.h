// `GameStateLookup`: what core's screen helpers ask of the game data and the profile above them:
// the sandbox and VIP state, the interface cameras of the open scene, the device's number culture
// and the title's name. Installed through `UpwardLink` by the game data; the defaults read as
// "nothing": no sandbox, no VIP, no camera, no culture, and this build's title, Ugrastan. Main
// thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Culture;
}  // namespace engine
namespace render {
class Camera;
}  // namespace render
namespace ui {
class UICamera;
}  // namespace ui

class GameStateLookup {
public:
    virtual ~GameStateLookup() = default;

    virtual bool FreeSandboxRespawn() const { return false; }       // GameData.isFreeSandboxRespawn
    virtual std::int32_t SandboxLevel() const { return 0; }         // GameData.playerSandboxLevel
    virtual std::int32_t Level() const { return 0; }                // ProfileInfo.Level
    virtual bool PlayerVIP() const { return false; }                // ProfileInfo.IsPlayerVIP
    virtual render::Camera* GuiCamera() const { return nullptr; }         // GameData.CurSceneGuiCamera
    virtual ui::UICamera* SpriteGuiCamera() const { return nullptr; }     // GameData.CurSceneSpriteGuiCamera
    // GameData's cultureInfo; null while there is no GameData instance.
    virtual const engine::Culture* Culture() const { return nullptr; }
    // The `Interface` member's name of the configured title.
    virtual std::string_view Interface() const { return "Ugrastan"; }

    // Through the installed lookup.
    static bool IsFreeSandboxRespawn();
    static std::int32_t PlayerSandboxLevel();
    static std::int32_t PlayerLevel();
    static bool IsPlayerVIP();
    static render::Camera* CurSceneGuiCamera();
    static ui::UICamera* CurSceneSpriteGuiCamera();
    static const engine::Culture* CultureInfo();
    static std::string_view InterfaceName();
};
