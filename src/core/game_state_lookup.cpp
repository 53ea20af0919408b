/*
 * Answers each static question by asking UpwardLink for the lookup and calling the matching
 * virtual method on it. Nothing is kept here between calls, and callers must be ready for a null
 * camera or culture, which is what the defaults return.
 */
#include "src/core/game_state_lookup.h"

#include "src/core/upward_link.h"

namespace {

const GameStateLookup& Lookup() { return UpwardLink<GameStateLookup>::Get(); }

}  // namespace

bool GameStateLookup::IsFreeSandboxRespawn() { return Lookup().FreeSandboxRespawn(); }

std::int32_t GameStateLookup::PlayerSandboxLevel() { return Lookup().SandboxLevel(); }

std::int32_t GameStateLookup::PlayerLevel() { return Lookup().Level(); }

bool GameStateLookup::IsPlayerVIP() { return Lookup().PlayerVIP(); }

render::Camera* GameStateLookup::CurSceneGuiCamera() { return Lookup().GuiCamera(); }
ui::UICamera* GameStateLookup::CurSceneSpriteGuiCamera() { return Lookup().SpriteGuiCamera(); }

const engine::Culture* GameStateLookup::CultureInfo() { return Lookup().Culture(); }

std::string_view GameStateLookup::InterfaceName() { return Lookup().Interface(); }
