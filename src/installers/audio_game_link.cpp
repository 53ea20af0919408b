/*
 * Answers the audio code's questions about the battle by asking the scene manager,
 * BattleController, BattleEventGuard and the camera afresh at each call. What is absent has a
 * fixed answer: -1 for an unknown map, false without an own vehicle, null without a camera.
 */
#include "src/installers/audio_game_link.h"

#include "platform/engine/scene_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle/map_id.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/vehicles/base/vehicle_controller.h"

std::int32_t AudioGameLink::CurrentMap() const {
    // The map is recognised by the scene's name alone, so a scene named like no MapId gives -1.
    const std::optional<MapId> map = EnumNames::FindName<MapId>(engine::SceneManager::GetActiveScene().name(), false);
    return map ? static_cast<std::int32_t>(*map) : -1;
}

bool AudioGameLink::HasBattle() const { return BattleController::Instance() != nullptr; }

std::int32_t AudioGameLink::MyPlayerId() const { return BattleController::MyPlayerId(); }

bool AudioGameLink::IsMyVehicleCrashing() const {
    const VehicleController* vehicle = BattleController::MyVehicle();
    return vehicle != nullptr && vehicle->IsCrashing();
}

bool AudioGameLink::MaySpeakFor(std::int32_t sender, std::int32_t playerId) const {
    return BattleEventGuard::SpeaksFor(sender, playerId);
}

engine::Transform* AudioGameLink::BattleCamera() const {
    // The leading colons are needed: inside this method the bare name means the method, not the
    // class.
    const ::BattleCamera* camera = ::BattleCamera::Instance();
    return camera != nullptr ? camera->CamTransform() : nullptr;
}
