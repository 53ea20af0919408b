/*
 * Carries the shared core of a battle vehicle: its stored fields, its identity and relations, its
 * visibility and layers, and its removal from the battle. `Awake` ties the vehicle to its network
 * view and the dispatcher; `OnDestroy` sends the last events from `data` and then takes the
 * vehicle out of the view and the battle's registries. `data` can be null, so the queries that use
 * it fall back to 0 or false. Visibility runs from `SetIsVisible`, which keeps the flag, to the
 * overridable `VisibilityApply`, which switches the renderers.
 */
#include "src/vehicles/base/vehicle_controller.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/base/vehicle_hud_services.h"

using Kroval::Constants::Layer;

namespace {

std::string PositionText(engine::Vector3 p) { return fmt::format("({0:.1f}, {1:.1f}, {2:.1f})", p.x, p.y, p.z); }

// The settings record sits below the vehicles, which own the tuning collection's type, so the
// record's `variablesCD` is read and written here, after the rest of the record.
constexpr const char* kTuning = "variablesCD";

// Builds the field by hand because it needs two codecs: one for the record and one for the tuning
// collection stored inside the same JSON object under `kTuning`.
engine::FieldInfo SettingsField() {
    using TuningCodec = engine::FieldCodec<std::shared_ptr<VariablesCollectionData>>;
    engine::FieldInfo info;
    info.name = "vehicleSettings";
    info.read = [](void* owner, const Json& value, engine::FieldReadContext& context) {
        VehicleSettings& settings = static_cast<VehicleController*>(owner)->vehicleSettings;
        // A value that is not an object yields `end()` as well, so it takes the plain path below
        // and the record's codec deals with it.
        const auto tuning = value.is_object() ? value.find(kTuning) : value.end();
        if (tuning == value.end()) {
            engine::FieldCodec<VehicleSettings>::Read(value, settings, context);
            return;
        }
        // `value` is const, so the key is removed from a copy; the record's codec then never meets
        // the tuning entry, which is read separately below.
        Json rest = value;
        rest.erase(kTuning);
        engine::FieldCodec<VehicleSettings>::Read(rest, settings, context);
        engine::FieldPathScope scope(context, std::string(".") + kTuning);
        TuningCodec::Read(*tuning, settings.variablesCD, context);
    };
    info.write = [](const void* owner, engine::FieldWriteContext& context) {
        const VehicleSettings& settings = static_cast<const VehicleController*>(owner)->vehicleSettings;
        Json record = engine::FieldCodec<VehicleSettings>::Write(settings, context);
        // Mirrors the read: the tuning goes back under the same key, and a record that did not
        // come out as an object is returned untouched because it has no place for a key.
        if (record.is_object()) record[kTuning] = TuningCodec::Write(settings.variablesCD, context);
        return record;
    };
    return info;
}

// Abstract, so registered by hand without a way to add it: it lends its stored fields to the
// controllers derived from it.
const bool kVehicleControllerRegistered = [] {
    using KrSelf = VehicleController;
    // The lambda runs once, during static initialisation; the constant exists only to trigger it.
    engine::ComponentRegistry::ClassInfo info;
    info.name = "VehicleController";
    info.kind = engine::ComponentRegistry::Kind::Component;
    info.type = &typeid(VehicleController);
    info.fields = {SettingsField(), KR_FIELD(engineSound), KR_FIELD(turretRotationSound),
                   KR_FIELD(explosionSound),  KR_FIELD(respawnSound), KR_FIELD(shotSound),
                   KR_FIELD(blowSound),       KR_FIELD(shotPrefab),   KR_FIELD(hitPrefab),
                   KR_FIELD(explosionEffect), KR_FIELD(lookPoint),    KR_FIELD(cameraEndPoint)};
    return engine::ComponentRegistry::Register(std::move(info));
}();

}  // namespace

VehicleController::AimPointInfo::AimPointInfo(engine::Vector3 point, const physics::RaycastHit& hit)
    : point(point), hit(hit) {
    // Without a collider `target` stays null, so `IsEmpty()` is true and `critZone` stays false.
    if (hit.collider == nullptr) return;
    target = hit.collider->gameObject()->GetComponentInParent<VehicleController>();
    critZone = hit.collider->gameObject()->CompareTag("CritZone");
}

VehicleController::VehicleController() {
    // Not yet worked out in any frame, the first one included.
    cachedIsMine.lastFrameUpdated = -1;
    cachedIsMain.lastFrameUpdated = -1;
    cachedXAxis.lastFrameUpdated = -1;
    cachedYAxis.lastFrameUpdated = -1;
    cachedXAltAxis.lastFrameUpdated = -1;
    cachedYAltAxis.lastFrameUpdated = -1;
    effectsToCancel.reserve(3);
    aimPoints.reserve(kAimPointsCapacity);
}

VehicleController::~VehicleController() = default;

void VehicleController::Awake() {
    netView.AddObserved(this);
    RegisterRespawnCall();
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &VehicleController::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::NewLayerInTeamMask, {this, &VehicleController::OnNewLayerInTeamMask}, 3);
    Dispatcher::Subscribe(EventId::OffLayerInTeamMask, {this, &VehicleController::OnOffLayerInTeamMask}, 3);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &VehicleController::OnIamMaster}, 3);
    Dispatcher::Subscribe(EventId::SwitchMasterFromMe, {this, &VehicleController::OnSwitchMasterFromMe}, 3);
}

void VehicleController::OnDestroy() {
    // The record may never have arrived, so `data` is tested before each use in this method.
    if (data != nullptr && data->playerId == BattleState::MyPlayerId()) {
        UpwardLink<VehicleBattleServices>::Get().StoreValue("MyOdometer", odometer);
    }
    UpwardLink<VehicleBattleServices>::Get().RemoveNetMessageTarget(*gameObject());
    if (indicator != nullptr) UpwardLink<VehicleHudServices>::Get().RemoveIndicator(*this);
    indicator = nullptr;
    Unsubscriptions();
    // Effects playing on the gun outlive the vehicle.
    if (engine::Transform* effectsParent = EffectPoolDispatcher::GetEffectsParent()) {
        // Moving a child away shortens the list, so the loop keeps taking child 0 until none is
        // left; a rising index would skip every second child.
        for (engine::Transform* point : shootEffectPoints) {
            if (point == nullptr) continue;
            while (point->childCount() > 0) point->GetChild(0)->SetParent(effectsParent);
        }
    }
    if (data != nullptr && IsBot()) {
        // A bot's layer is withdrawn from its team first, then its time is reported as over, and
        // the general leave event follows further down. All three go out with the `Local` target.
        EventInfo_II offLayer(data->teamId, ownLayer);
        Dispatcher::Send(EventId::OffLayerInTeamMask, &offLayer, Dispatcher::EventTargetType::Local);
        EventInfo_I outOfTime(data->playerId);
        Dispatcher::Send(EventId::TankOutOfTime, &outOfTime, Dispatcher::EventTargetType::Local);
    }
    aimingController = nullptr;
    if (data != nullptr) {
        EventInfo_I left(data->playerId);
        Dispatcher::Send(EventId::TankLeftTheGame, &left, Dispatcher::EventTargetType::Local);
    }
    if (changingVehicleMaterialTask) {
        cts.Cancel();
        changingVehicleMaterialTask = false;
    }
    netView.RemoveObserved(this);
    net::Network::UnregisterView(netView);
    // The registries hold plain pointers: a vehicle that ends takes itself out.
    for (auto it = BattleState::allVehicles.begin(); it != BattleState::allVehicles.end();) {
        // Entries are matched by pointer, not by key, so whichever key holds this vehicle is
        // dropped. `erase` returns the next valid iterator, which is why the loop header does not
        // advance.
        it = it->second == this ? BattleState::allVehicles.erase(it) : std::next(it);
    }
    // Cleared only when it still points here, so the end of another vehicle, or of one already
    // replaced, leaves the player's current one in place.
    if (BattleState* battle = BattleState::Current(); battle != nullptr && battle->myVehicle == this) {
        battle->myVehicle = nullptr;
    }
}

bool VehicleController::IsMine() {
    // An answer already worked out holds for the rest of the frame, so a change of ownership in
    // mid-frame shows in the next one.
    if (!cachedIsMine.IsUpdated()) cachedIsMine.GetUpdatedValue(netView.IsMine());
    return cachedIsMine.LastValue();
}

bool VehicleController::IsMain() {
    if (!cachedIsMain.IsUpdated()) {
        bool main = false;
        // Bots are ruled out first because on the master `IsMine()` is true for them too. For
        // players either test is enough: owning the view while connected works before `data`
        // exists, and the record's id works without a connection.
        if (!IsBot()) {
            main = (net::Network::IsConnected() && IsMine()) ||
                   (data != nullptr && data->playerId == BattleState::MyPlayerId());
        }
        cachedIsMain.GetUpdatedValue(main);
    }
    return cachedIsMain.LastValue();
}

std::int32_t VehicleController::OwnerId() const {
    if (IsBot()) {
        const net::Player* master = net::Network::MasterClient();
        // While no master is known a bot reports 0, the same value as a player without a record.
        return master != nullptr ? master->ActorNumber : 0;
    }
    return data != nullptr ? data->playerId : 0;
}

const VehicleInfo* VehicleController::GetVehicleInfo() const { return GameData::Find(GameData::vehicleInfos, id).get(); }

std::int32_t VehicleController::VehicleId() const {
    const VehicleInfo* info = GetVehicleInfo();
    return info != nullptr ? info->Id() : 0;
}

std::int32_t VehicleController::VehicleGroup() const {
    const VehicleInfo* info = GetVehicleInfo();
    return info != nullptr ? info->vehicleGroup : 0;
}

bool VehicleController::AreFriends(const VehicleController* a, const VehicleController* b) {
    // A vehicle is not its own friend: `a == b` gives false, as does a missing vehicle or record.
    if (a == nullptr || b == nullptr || a == b || a->data == nullptr || b->data == nullptr) return false;
    switch (GameData::Mode()) {
        case GameData::GameMode::Team:
            return a->data->teamId == b->data->teamId;
        case GameData::GameMode::Deathmatch:
            // The empty check keeps players without a clan apart; otherwise two empty names would
            // compare equal and make them friends.
            return !a->data->clanName.empty() && a->data->clanName == b->data->clanName;
        default:
            engine::Debug::LogError("Unknown GameMode");
            return false;
    }
}

bool VehicleController::AreClanmates(const VehicleController* a, const VehicleController* b) {
    if (a == nullptr || b == nullptr || a == b || a->data == nullptr || b->data == nullptr) return false;
    return !a->data->clanName.empty() && a->data->clanName == b->data->clanName;
}

bool VehicleController::IsMainsFriend() {
    VehicleController* mine = BattleState::MyVehicle();
    if (mine == nullptr || IsMain()) return false;
    return AreFriends(mine, this);
}

void VehicleController::SetIsVisible(bool value) {
    // `visible` starts as false, so a first call with false leaves the renderers as they are.
    // Renderers added later are not updated by repeating the current value; that takes a direct
    // call of `VisibilityApply`.
    if (value == visible) return;
    visible = value;
    VisibilityApply(value);
}

void VehicleController::VisibilityApply(bool value) {
    // Walks backwards because dead entries are erased on the way: with three renderers and a dead
    // one at index 1, the entry moving from 2 to 1 has already been handled and the loop goes on
    // to 0. The test comes before the decrement, so the unsigned index is never used below zero.
    for (std::size_t i = renderers.size(); i-- > 0;) {
        render::Renderer* renderer = renderers[i].Get();
        if (renderer == nullptr) {
            renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        renderer->SetEnabled(value);
    }
}

bool VehicleController::IsSeenByCamera() const {
    // Only the first renderer is asked. If that entry is dead the answer is false, even when later
    // ones are on screen, until `VisibilityApply` removes it.
    const render::Renderer* first = renderers.empty() ? nullptr : renderers.front().Get();
    return first != nullptr && first->isVisible();
}

bool VehicleController::IsInParallelWorld() const { return Layer::IsEqual(*gameObject(), Layer::PARALLEL_WORLD); }

void VehicleController::SetIsInParallelWorld(bool value) {
    // Leaving the parallel world restores `ownLayer`, so that field must hold the vehicle's real
    // layer by then.
    SetLayerForObjectAndChildrens(value ? engine::LayerMask::NameToLayer(Layer::PARALLEL_WORLD) : ownLayer);
}

void VehicleController::Log(std::string_view message) const {
    engine::Debug::Log(fmt::format("[VehiclesController] {0}{1} {2} | {3}", IsBot() ? "bot" : "plr",
                                   data != nullptr ? data->playerId : 0, PositionText(transform()->position()), message));
}

void VehicleController::SetLayerForObjectAndChildrens(engine::GameObject& object, std::int32_t layer) {
    // Sets the object first and then recurses, so the whole subtree ends on one layer without
    // exceptions, unlike the member overload that takes only a layer.
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    for (std::int32_t i = 0; i < t->childCount(); ++i) SetLayerForObjectAndChildrens(*t->GetChild(i)->gameObject(), layer);
}

engine::Vector3 VehicleController::TargetPoint() const { return transform()->position(); }

// `co_return` is what makes this a coroutine: the default has nothing to register and finishes at
// once, so callers can run it like an override.
engine::Routine VehicleController::ParametersRegistration() { co_return; }

engine::Vector3 VehicleController::GetConsumableInstantiatePosition(std::string_view /*templateName*/) {
    return transform()->position();
}
