// A vehicle's fixed upkeep of every frame (idle time, aim and effects or the copy's motion,
// reloads, the own vehicle's inputs), its odometer, and the respawn through the remote call
// "Respawn".
#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

// Shared by the sender and the registration, since the call is found by this name.
constexpr std::string_view kRespawnCall = "Respawn";


}  // namespace

// Runs the frame in order of who needs what: idle time, then the copy's motion or the owner's aim
// and effects, then reloads for any vehicle in play, and input for the own one alone.
void VehicleController::Update() {
    if (!m_isInitialized || netView.ViewId == 0) return;
    inactivityTime += engine::Time::deltaTime();
    // Only the local player's own vehicle ends the battle: an idle bot of the master must not.
    if (inactivityTime > GameData::maxInactivityTime && IsMain() && BattleState::PlayerInBattle()) {
        UpwardLink<VehicleBattleServices>::Get().EndBattleForInactivity();
        return;
    }
    if (!IsMine()) {
        // Runs before the availability test below, because only a received state can bring an
        // unavailable copy back into play here.
        MoveClone();
    } else if (isAvailable) {
        if (!IsBot()) Aiming();
        UpdateEffects();
    }
    if (!isAvailable) return;
    for (const auto& [type, weapon] : weapons) {
        if (weapon != nullptr) UpwardLink<VehicleWeaponServices>::Get().UpdateReloadingProgress(*weapon);
    }
    if (!IsMain()) return;
    TurretAndFireInputs();
    ReadConsumableInputs();
}

// Button numbers start at 1 and indexes at 0. The tests are independent, so several items can be
// used in one frame.
void VehicleController::ReadConsumableInputs() {
    if (Kroval::Input::GetButtonDown("Use Consumable 1")) UseConsumableByIndex(0);
    if (Kroval::Input::GetButtonDown("Use Consumable 2")) UseConsumableByIndex(1);
    if (Kroval::Input::GetButtonDown("Use Consumable 3")) UseConsumableByIndex(2);
    if (Kroval::Input::GetButtonDown("Use Super Weapon")) UseSuperWeaponByIndex(0);
}

// Restarts the idle count that Update() compares with the limit; the cause has no effect.
void VehicleController::MarkActivity(std::string_view /*cause*/) { inactivityTime = 0.0f; }

void VehicleController::StoreVehiclePosition() {
    const engine::Vector3 position = transform()->position();
    if (position != storedVehiclePosition) {
        const engine::Vector3 from = rb ? rb->position() : position;
        odometer += engine::Vector3::Distance(from, storedVehiclePosition) * OdometerRatio();
    }
    storedVehiclePosition = position;
}

// Only picks a pose for the overload that sends it. Without a free point it logs and sends
// nothing, so the vehicle stays as it was.
void VehicleController::MakeRespawn(bool restoreLife, bool /*firstTime*/) {
    const auto pose = UpwardLink<VehicleBattleServices>::Get().GetRandomPoint(*this, data != nullptr ? data->teamId : 0);
    if (!pose) {
        Log("no spawn point to respawn at");
        return;
    }
    MakeRespawn(pose->position, pose->rotation, restoreLife);
}

void VehicleController::MakeRespawnForced(bool restoreLife) {
    const auto pose = UpwardLink<VehicleBattleServices>::Get().GetRandomPointForced(*this);
    if (!pose) {
        Log("no spawn point to respawn at");
        return;
    }
    MakeRespawn(pose->position, pose->rotation, restoreLife);
}

void VehicleController::MakeRespawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    // The respawn travels as a remote call: once the room is left (the battle has ended) there is none.
    if (!net::Network::InRoom()) return;
    // The target includes the sender, so every client, this one too, respawns through the same
    // handler. The three arguments must keep the order and types that RegisterRespawnCall() reads.
    net::Network::Rpc(netView, std::string(kRespawnCall), net::RpcTarget::All, {position, rotation, restoreLife});
}

void VehicleController::RegisterRespawnCall() {
    netView.RegisterRpc(std::string(kRespawnCall), [this](const net::ObjectArray& args, const net::MessageInfo& info) {
        if (!VehicleSenderCheck::FromOwnerOrMaster(*this, info.Sender, "the remote call \"Respawn\"")) return;
        // A wrong argument count or type leaves a null pointer, and the null tests come before the
        // values are read.
        const auto* position = args.size() == 3 ? args[0].Get<engine::Vector3>() : nullptr;
        const auto* rotation = args.size() == 3 ? args[1].Get<engine::Quaternion>() : nullptr;
        const auto* restoreLife = args.size() == 3 ? args[2].Get<bool>() : nullptr;
        if (position == nullptr || rotation == nullptr || restoreLife == nullptr || !VehicleSenderCheck::Finite(*position) ||
            !VehicleSenderCheck::Finite(*rotation)) {
            Log("the remote call \"Respawn\" without a finite pose was dropped");
            return;
        }
        Respawn(*position, *rotation, *restoreLife);
    });
}

// Applies a respawn on each client. Only the owner sets pose and availability; a copy gets both
// from the stream, where IsRespawned() makes it jump instead of glide. A call before set-up has
// finished is ignored.
void VehicleController::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    if (!m_isInitialized) return;
    if (restoreLife) SetArmor(data->maxArmor);
    // Sent after the armor was restored, so listeners get the new value, and also when life is not
    // restored.
    EventInfo_II health(data->playerId, Armor());
    Dispatcher::Send(EventId::TankHealthChanged, &health, Dispatcher::EventTargetType::Local);
    if (IsMine()) {
        transform()->SetPosition(position);
        transform()->SetRotation(rotation);
    }
    if (engine::Transform* t = Turret()) t->SetLocalRotation(engine::Quaternion::identity());
    // Matches the reset turret, so TurretRotation() does not take the reset for a turn.
    lastTurretLocalRotationY = 0.0f;
    correctVelocity = {};
    if (IsMine()) {
        // Moves the odometer's baseline along, so the jump to the spawn point is not counted as
        // driving.
        storedVehiclePosition = transform()->position();
        // Comes after the move, so the vehicle appears at its new place rather than where it was
        // lost.
        SetIsAvailable(true);
    }
    EventInfo_I respawned(data->playerId);
    Dispatcher::Send(EventId::TankRespawned, &respawned, Dispatcher::EventTargetType::Local);
    if (!IsMain()) return;
    RemoveAllItems();
    Dispatcher::Send(EventId::MyTankRespawned, nullptr, Dispatcher::EventTargetType::Local);
    if (respawnSound != nullptr) AudioDispatcher::PlayClipAtPosition(respawnSound, transform()->position(), transform());
}

// The item list and its cells are cleared together so that no cell is left for an item that is
// gone.
void VehicleController::RemoveAllItems() {
    items.clear();
    UpwardLink<VehicleWeaponServices>::Get().RemoveAllItemsCells();
}

void VehicleController::OnReconnect(EventId /*id*/, EventInfo* /*info*/) { CancelAllEffects(); }

// Null when the vehicle has no such weapon. The pointer does not own it, so it must not be kept
// beyond the entry in `weapons`.
Weapon* VehicleController::GetWeapon(ShellType type) const {
    const auto found = weapons.find(type);
    return found != weapons.end() ? found->second.get() : nullptr;
}
