// A vehicle's set-up on every client of the room, its availability (alive and in play, or out of
// it) and its clean-up when its object goes.
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/net/network.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_player_properties.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/data/quality_manager.h"
#include "src/data/records/consumable_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/cameras/vehicle_marker.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_bot_services.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

using Kroval::Constants::Layer;

namespace {

// `Vyndral`, `Corvell`, `Yorvath`, `Gorvint`: their vehicles carry no navigation obstacle.
constexpr Game kVehicleControllerSetupFlyingTitles = static_cast<Game>(17829896);
constexpr std::string_view kOdometerKey = "MyOdometer";

// An id that is already taken is not refused: the clash is logged and the newer value overwrites
// the older one. Callers cannot use this to detect a duplicate, as nothing is returned.
template <class T>
void Register(std::map<std::int32_t, T>& registry, std::int32_t playerId, T value, std::string_view name) {
    if (registry.contains(playerId)) {
        engine::Debug::LogError(fmt::format(
            "[VehicleController] Vehicle with ID '{0}' already exist in {1}. Replace with new one!", playerId, name));
    }
    registry[playerId] = std::move(value);
}

}  // namespace

// Runs the whole set-up as a coroutine. Identity, vehicle data, the first registry entries and the
// statistics are settled before the first wait; weapons, sounds, bot or player properties and the
// indicator follow over later frames. After each wait `self` is tested, because the object may
// have been destroyed while the coroutine was suspended and its members must not be touched then.
// Any wait added here needs the same test.
engine::Task<> VehicleController::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<VehicleController> self(this);
    VehicleBattleServices& battle = UpwardLink<VehicleBattleServices>::Get();

    RefreshRenderers();
    rb = gameObject()->GetComponent<physics::Rigidbody>();
    // When the message carries another view object, its identity is copied into the vehicle's own
    // view first. The steps below read the owner number and the instantiation data from netView,
    // so the copy has to come before them.
    if (info.View != nullptr && info.View != &netView) {
        netView.ViewId = info.View->ViewId;
        netView.OwnerActorNr = info.View->OwnerActorNr;
        netView.InstantiationData = info.View->InstantiationData;
        netView.PrefabName = info.View->PrefabName;
    }
    instantiationData = netView.InstantiationData;
    std::optional<VehicleInstantiation> payload = battle.ParseInstantiation(instantiationData, IsBot());
    if (!payload || (payload->VehicleData == nullptr && !BattleState::vehicleData.contains(netView.OwnerActorNr))) {
        // Thrown before any registry entry is made, so a view without usable data leaves nothing
        // behind in BattleState.
        throw std::runtime_error(fmt::format("[VehicleController] view {0}: no vehicle in its instantiation data",
                                             netView.ViewId));
    }
    if (const auto stored = BattleState::vehicleData.find(netView.OwnerActorNr);
        stored != BattleState::vehicleData.end() && stored->second != nullptr) {
        data = stored->second;
    } else {
        data = payload->VehicleData;
    }
    // A player's vehicle is keyed by the owner's actor number in the registries below; for a bot
    // the id is left as its data carries it.
    if (!IsBot()) data->playerId = netView.OwnerActorNr;
    id = payload->VehicleId;
    superWeaponId = payload->SuperWeaponId;

    if (rb) {
        // The owner simulates its vehicle, so fast motion is tested continuously against
        // collisions. A copy is kinematic (see ApplyAvailability()) and takes its pose from the
        // stream, so the cheaper discrete mode is enough for it.
        rb->SetCollisionDetectionMode(IsMine() ? physics::CollisionDetectionMode::ContinuousDynamic
                                               : physics::CollisionDetectionMode::Discrete);
        rb->SetCenterOfMass(centerOfMass);
        // Limits how fast the solver pushes overlapping bodies apart, so a vehicle that starts
        // inside another collider is not flung away.
        rb->SetMaxDepenetrationVelocity(5.0f);
    }
    CollectBoundColliders();
    if (IsMine()) {
        // Only the owner corrects the starting place, since copies follow its stream. Without a
        // corrected point the vehicle stays where it was created.
        if (const auto ground = battle.GetCorrectPosition(*this)) transform()->SetPosition(*ground);
    }
    // The baseline for StoreVehiclePosition(), taken after the correction above so that this shift
    // is not counted as distance driven.
    if (IsMain()) storedVehiclePosition = transform()->position();
    // Out of play while set-up runs. If isAvailable is already false this call returns at once and
    // sends no event.
    SetIsAvailable(false);

    // The same account twice in one room: the second client leaves.
    if (!IsMine() && !IsBot() && data->profileId != 0 && data->profileId == ProfileInfo::profileId &&
        !engine::Debug::isDebugBuild()) {
        UpwardLink<ProfileServer>::Get().ReportStats("battle", "playerWithSameIdAlreadyConnected",
                                                     {{"tankId", std::to_string(ProfileInfo::currentVehicle)}});
        battle.ForcedDisconnect();
        // Leaves before the registries are filled and without setting m_isInitialized, so this
        // path never enables Update() or Respawn() for the vehicle.
        co_return;
    }

    // Both entries are made before the first wait, so a lookup by player id can find the vehicle
    // while the rest of its set-up is still pending. The GameStat entry follows three frame waits
    // later.
    Register(BattleState::allVehicles, data->playerId, this, "allVehicles");
    Register(BattleState::vehicleData, data->playerId, data, "vehicleData");
    SetPropertyKeys();
    SetMembership();
    // After a reconnect the own vehicle goes on with its last statistics object, which keeps what
    // was already scored. Team and player id are written again because they may differ in the new
    // connection.
    if (IsMain() && !battle.FirstConnect() && battle.MyLastPlayerStat() != nullptr) {
        statistics = battle.MyLastPlayerStat();
        statistics->teamId = data->teamId;
        statistics->playerId = net::Network::LocalPlayer().ActorNumber;
    } else {
        // A player who hides the flag gets an empty country here, so whatever reads the statistics
        // has no country to show.
        statistics = std::make_shared<PlayerStat>(data->playerId, data->teamId, data->playerLevel, data->playerName,
                                                  data->hideMyFlag ? std::string() : data->country, data->vip,
                                                  data->profileId, data->clanName, IsBot());
    }

    co_await engine::NextFrame{};
    if (!self) co_return;

    SuperWeaponInfo = ConsumableInfo::GetInfo(superWeaponId);
    if (engine::Transform* bodyMesh = BodyMeshTransform()) {
        // The search includes inactive children, so a body mesh that is switched off at this
        // moment is still found. BodyMeshBounds is written only when there is a mesh.
        if (const auto* filter = bodyMesh->gameObject()->GetComponentInChildren<render::MeshFilter>(true)) {
            BodyMesh = filter->sharedMesh();
            if (BodyMesh != nullptr) BodyMeshBounds = BodyMesh->bounds();
        }
    }
    vehicleMarker = gameObject()->GetComponentInChildren<VehicleMarker>();
    // Without a stored value the odometer keeps what it had.
    if (const auto stored = battle.GetStoredValue(kOdometerKey)) odometer = *stored;
    // The factor turns degrees into radians. The cosine falls as the angle grows: a limit of 60
    // degrees gives 0.5, and a narrower one of 30 degrees gives about 0.87. A direction lies
    // within the limit when its cosine is at least this value.
    MaxShootAngleCos = std::cos(MaxShootAngle() * 0.017453292f);
    primaryShellInfo = UpwardLink<VehicleWeaponServices>::Get().UsualShell();
    // The secondary slot starts with the same shell as the primary one, so neither is left unset
    // by this step.
    secondaryShellInfo = primaryShellInfo;
    if (!GameData::IsGame(kVehicleControllerSetupFlyingTitles)) SetNavMeshObstacle();
    // The network pose starts at the vehicle's present place, so it is meaningful before the first
    // state arrives; OnNetSerializeView() overwrites it with each accepted state.
    correctPosition = transform()->position();
    correctRotation = transform()->rotation();
    if (engine::GameObject* bumper = Bumper()) bumper->SetLayer(engine::LayerMask::NameToLayer(Layer::TANK_BUMPER));

    co_await engine::NextFrame{};
    if (!self) co_return;

    // From here on the handlers can be called although m_isInitialized is not set yet, so a
    // handler must not assume that the later steps of set-up have run.
    Subscriptions();
    indicatorDelta = IndicatorPoint() != nullptr ? IndicatorPoint()->localPosition() : IndicatorDeltaOffset();
    weapons.clear();
    for (const ShellType type : {ShellType::Usual, ShellType::Missile_SACLOS, ShellType::IRCM}) {
        std::shared_ptr<Weapon> weapon = UpwardLink<VehicleWeaponServices>::Get().MakeWeapon(*this, type);
        // No weapon for a type means no entry in the map, and GetWeapon() then returns null for
        // it. The others are reloaded before they are stored, so they enter the map ready.
        if (weapon == nullptr) continue;
        UpwardLink<VehicleWeaponServices>::Get().InstantReload(*weapon);
        weapons[type] = std::move(weapon);
    }

    co_await engine::NextFrame{};
    if (!self) co_return;

    if (IsMain()) {
        // Armor is filled only on the first connection; a reconnect does not refill it at this
        // step.
        if (battle.FirstConnect()) SetArmor(MaxArmor());
        if (CameraEndPoint() != nullptr && ForCam() != nullptr) {
            // A unit vector from the near camera point to the end point, in local space, so a
            // movement along it can be given directly as a distance.
            CameraTranslationAxis = (CameraEndPoint()->localPosition() - ForCam()->localPosition()).normalized();
        }
        InitConsumables(BattleState::battleInventory);
    }
    if (ShotPoint() == nullptr) engine::Debug::LogWarning(fmt::format("Shot point is null! ({0})", gameObject()->name()));
    visible = !renderers.empty() && renderers.front() && renderers.front()->enabled();
    Register(BattleState::GameStat, data->playerId, statistics, "GameStat");
    bodykitController = gameObject()->GetComponent<VehicleBodykit>();
    if (bodykitController != nullptr) bodykitController->SetVehicleId(VehicleId());

    co_await engine::NextFrame{};
    if (!self) co_return;

    if (bodykitController != nullptr) {
        co_await bodykitController->SpecialObjectsLoading();
        if (!self) co_return;
    }
    // Collected a second time because the list made at the start predates the special objects that
    // were loaded just above.
    RefreshRenderers();
    // A new source for this material change, whose token lets the work be cancelled. The flag
    // below stays true for the whole wait and is cleared only if the object still exists.
    cts = engine::CancellationSource();
    changingVehicleMaterialTask = true;
    co_await QualityManager::BattleVehicleMaterialsChanging(gameObject(), data->playerId, Settings::GraphicsLevel(),
                                                            cts.Token());
    if (!self) co_return;
    changingVehicleMaterialTask = false;

    // Engine and turret sounds are set up for the own vehicle only, except in one title where
    // every vehicle gets them. A sounds collection takes precedence over the separate engine and
    // turret sources.
    if (IsMain() || GameData::IsGame(Game::Dolquay)) {
        soundsCD = vehicleSettings.soundsCD;
        if (soundsCD != nullptr) {
            CreateStaticSoundSources();
        } else {
            SetEngineAudio();
            SetTurretAudio();
        }
    }
    if (IsBot()) {
        kickBotAt = payload->KickBotAt;
        // The client that owns the bot sets its starting properties; the others read the bot's
        // stats and parameters instead.
        if (IsMine()) {
            SetStartBotProperties();
        } else {
            CheckAllBotStats();
            TryGetBotParams();
        }
    } else {
        FillVehicleData();
    }
    PrimaryFireIsOn = true;
    SecondaryFireIsOn = true;
    RegisterForNet();
    if (IsBot() && IsMine()) {
        ReanimateBot();
        if (BotAI* brain = GetBotAI()) UpwardLink<VehicleBotServices>::Get().RegisterBotAI(*brain);
    }

    co_await engine::NextFrame{};
    if (!self) co_return;

    // Opens the gate in Update() and Respawn(), both of which return at once before this. It comes
    // after the last wait, when weapons, data and sounds are in place.
    m_isInitialized = true;
    if (!IsMain()) {
        indicator = UpwardLink<VehicleHudServices>::Get().AddIndicator(*this);
        if (indicator != nullptr) {
            UpwardLink<VehicleHudServices>::Get().RedrawHealthBar(*this, data->maxArmor);
            // Made while the vehicle is out of play: hidden like every indicator of one.
            UpwardLink<VehicleHudServices>::Get().SetIndicatorHidden(*this, !isAvailable);
        }
    }
    if (IsMain()) {
        if (battle.WasRaisedForSafeSpawn(*this)) {
            engine::Debug::LogWarning("Танк " + gameObject()->name() +
                                      " пришлось поднять над точкой спауна, т.к. она уже была занята");
        }
        // The own vehicle enters play as the last step before the joined event, so listeners of
        // that event already find it available. Copies are switched by MoveClone() from the
        // received states instead.
        SetIsAvailable(true);
    }
    EventInfo_I joined(data->playerId);
    Dispatcher::Send(EventId::TankJoinedBattle, &joined, Dispatcher::EventTargetType::Local);
}

// Changes only on a real transition. Repeating the current value has no effect, which lets
// MoveClone() call this every frame without sending the event or restarting sounds each time.
void VehicleController::SetIsAvailable(bool value) {
    if (value == isAvailable) return;
    isAvailable = value;
    SetIsVisible(value);
    ApplyAvailability();
}

// Brings everything that depends on isAvailable into line with it: collisions, obstacle, physics,
// sounds and indicator. The field must be set first, as this method only reads it.
void VehicleController::ApplyAvailability() {
    SetIsInParallelWorld(!isAvailable);
    isExploded = !isAvailable;
    if (nav::NavMeshObstacle* obstacle = selfObstacle.Get()) obstacle->SetEnabled(isAvailable);
    // Physics moves the body only when the vehicle is both owned here and in play. A copy stays
    // kinematic even while available, because its motion comes from MoveClone().
    if (rb) rb->SetIsKinematic(!IsMine() || !isAvailable);
    // The second number is 1 for in play and 0 for out of it. Player id 0 is sent while there is
    // no data yet.
    EventInfo_II changed(data != nullptr ? data->playerId : 0, isAvailable ? 1 : 0);
    Dispatcher::Send(EventId::TankAvailabilityChanged, &changed, Dispatcher::EventTargetType::Local);
    // Engine sources from the collection are used when they exist; otherwise the single engine
    // source is started or stopped, with a check that keeps a running sound from being restarted.
    if (soundsCD != nullptr && soundsCD->Item(SoundsCollectionEnum::Engine) != nullptr &&
        audioSources.contains(SoundsCollectionEnum::Engine)) {
        if (isAvailable) {
            AudioSourcesPlay(SoundsCollectionEnum::Engine, true);
        } else {
            AudioSourcesStop(SoundsCollectionEnum::Engine, true);
        }
    } else if (audio::AudioSource* engine = engineAudio.Get()) {
        if (isAvailable && !engine->isPlaying()) engine->Play();
        if (!isAvailable && engine->isPlaying()) engine->Stop();
    }
    // The turret loop is only stopped here. Coming back into play does not start it.
    if (audio::AudioSource* turretLoop = turretAudio.Get(); !isAvailable && turretLoop != nullptr && turretLoop->isPlaying()) {
        turretLoop->Stop();
    }
    if (indicator != nullptr) UpwardLink<VehicleHudServices>::Get().SetIndicatorHidden(*this, !isAvailable);
}

// Holds the lock for one second of real time, so a changed game time scale does not alter it.
// While it is held, MoveClone() does not take availability from the stream.
engine::Routine VehicleController::LockAvailabilityAsync() {
    isLockedAvailability = true;
    co_yield engine::WaitRealtime{1.0f};
    isLockedAvailability = false;
}

// Adds the handlers for the rest of the vehicle's life, some only for the own vehicle and one only
// for bots. A handler added here needs its counterpart in Unsubscriptions(), or the dispatcher
// could call into a destroyed object.
void VehicleController::Subscriptions() {
    // 12, 210, 211, 900 and 84 are handled from the vehicle's wake-up on (Awake).
    Dispatcher::Subscribe(EventId::TargetAimed, {this, &VehicleController::OnTargetAimed}, 3);
    Dispatcher::Subscribe(EventId::TankTakesDamage, {this, &VehicleController::OnVehicleTakesDamage}, 2);
    Dispatcher::Subscribe(EventId::ShellHit, {this, &VehicleController::OnShellHit}, 3);
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, {this, &VehicleController::OnBattleSettingsSubmited}, 3);
    Dispatcher::Subscribe(EventId::StartTurretRotation, {this, &VehicleController::OnStartTurretRotation}, 3);
    Dispatcher::Subscribe(EventId::StopTurretRotation, {this, &VehicleController::OnStopTurretRotation}, 3);
    Dispatcher::Subscribe(EventId::BattleVehicleMaterialsChanged,
                          {this, &VehicleController::OnBattleVehicleMaterialsChanged}, 3);
    Dispatcher::Subscribe(EventId::BattleStickerDrawn, {this, &VehicleController::OnBattleStickerDrawn}, 3);
    Dispatcher::Subscribe(EventId::VehicleExploded, {this, &VehicleController::OnVehiceExploded}, 3);
    if (IsMain()) {
        Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &VehicleController::OnReconnect}, 3);
        Dispatcher::Subscribe(EventId::TankKilled, {this, &VehicleController::OnTankKilledForMain}, 3);
        Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &VehicleController::OnVehLeavesForMain}, 3);
    }
    if (IsBot()) {
        Dispatcher::Subscribe(EventId::NetRoomCustomPropertiesChanged, {this, &VehicleController::RoomPropsChanged}, 3);
    }
}

// Removes the handlers of every role without asking which one this vehicle had, and also five that
// Subscriptions() does not add. Role checks are thus not needed while the object is going away.
void VehicleController::Unsubscriptions() {
    Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &VehicleController::OnTargetAimed});
    Dispatcher::Unsubscribe(EventId::TankTakesDamage, {this, &VehicleController::OnVehicleTakesDamage});
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &VehicleController::OnIamMaster});
    Dispatcher::Unsubscribe(EventId::NewLayerInTeamMask, {this, &VehicleController::OnNewLayerInTeamMask});
    Dispatcher::Unsubscribe(EventId::OffLayerInTeamMask, {this, &VehicleController::OnOffLayerInTeamMask});
    Dispatcher::Unsubscribe(EventId::ShellHit, {this, &VehicleController::OnShellHit});
    Dispatcher::Unsubscribe(EventId::BattleSettingsSubmited, {this, &VehicleController::OnBattleSettingsSubmited});
    Dispatcher::Unsubscribe(EventId::StartTurretRotation, {this, &VehicleController::OnStartTurretRotation});
    Dispatcher::Unsubscribe(EventId::StopTurretRotation, {this, &VehicleController::OnStopTurretRotation});
    Dispatcher::Unsubscribe(EventId::BattleVehicleMaterialsChanged,
                            {this, &VehicleController::OnBattleVehicleMaterialsChanged});
    Dispatcher::Unsubscribe(EventId::BattleStickerDrawn, {this, &VehicleController::OnBattleStickerDrawn});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &VehicleController::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::VehicleExploded, {this, &VehicleController::OnVehiceExploded});
    Dispatcher::Unsubscribe(EventId::SwitchMasterFromMe, {this, &VehicleController::OnSwitchMasterFromMe});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &VehicleController::OnReconnect});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &VehicleController::OnTankKilledForMain});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &VehicleController::OnVehLeavesForMain});
    Dispatcher::Unsubscribe(EventId::NetRoomCustomPropertiesChanged, {this, &VehicleController::RoomPropsChanged});
}

void VehicleController::RegisterForNet() { UpwardLink<VehicleBattleServices>::Get().AddNetMessageTarget(*gameObject()); }

// Feeds the owner's present properties through the change handler, so values set before this
// vehicle existed are applied too. If the owner is no longer in the room, nothing happens.
void VehicleController::FillVehicleData() {
    const net::Player* owner = net::Network::FindPlayer(netView.OwnerActorNr);
    if (owner == nullptr) return;
    UpwardLink<BattlePlayerProperties>::Get().OnPlayerPropertiesChanged(owner->ActorNumber, owner->CustomProperties);
}
