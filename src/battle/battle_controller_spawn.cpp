// The battle controller's network spawning: the vehicle templates, the players' vehicles from
// `VehicleSpawn`, the bots from event 2, the own vehicle's first appearance and the vehicles that
// leave. A room's messages come from peers: each is read whole and checked for its sender before
// anything is made, and a refused one is logged once and loads nothing.
#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/ui/ui_manager.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_hud.h"
#include "src/battle/spawn_messages.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/instantiation_data.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/fx/audio/music_box.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/parts/transform_validate.h"
#include "src/weapons/shell_pool_manager.h"

namespace {

constexpr const char* kVehicleSpawnMethod = "VehicleSpawn";
constexpr const char* kVehiclesBundle = "vehicles";
// The tutorial's bots drive the first vehicle of the catalogue.
constexpr std::int32_t kTutorialBotVehicleId = 1;

// The template's root object carries a component of a class derived from `VehicleController`.
bool CarriesVehicle(const engine::ObjectTemplate& original) {
    // Looks only at the components of the root object, not at those of its children. A root
    // without a component array is simply no vehicle.
    const Json* components = original.root().contains("components") ? &original.root()["components"] : nullptr;
    if (components == nullptr || !components->is_array()) return false;
    for (const Json& component : *components) {
        // The order of the checks matters: the type is read as a string only once it is known to
        // be one. A malformed entry is skipped, so a later component can still qualify the
        // template.
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
        const auto* info = engine::ComponentRegistry::Find(component["type"].get<std::string>());
        // Climbs from the component's class towards its bases. With B derived from A and A from
        // `VehicleController`, the first turn sees B with base A and moves to A, the second sees
        // the base `VehicleController` and answers true. Comparing the base as well as the type
        // means `VehicleController` itself need not be in the registry. A base that the registry
        // does not know ends the climb.
        while (info != nullptr) {
            if (*info->type == typeid(VehicleController) ||
                (info->base != nullptr && *info->base == typeid(VehicleController)))
                return true;
            info = info->base != nullptr ? engine::ComponentRegistry::Find(*info->base) : nullptr;
        }
    }
    return false;
}

// Runs the vehicle's own network set-up; false when the vehicle went or failed (logged, destroyed).
engine::Task<bool> SetUpSpawned(engine::Ref<VehicleController> vehicle) {
    // Read before the wait, because the log line in the handler needs the number even when the
    // vehicle has gone by then.
    const int viewId = vehicle->NetView().ViewId;
    try {
        co_await vehicle->OnNetInstantiate(net::MessageInfo{0, net::Network::Time(), &vehicle->NetView()});
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("BattleController: vehicle {0} was not set up: {1}", viewId, e.what()));
        // The reference is tested again since the object may have been destroyed during the
        // set-up.
        if (vehicle) engine::Object::Destroy(vehicle->gameObject());
        co_return false;
    }
    // A set-up that ends without an exception can still have lost its vehicle. Both callers use
    // the vehicle without a further test after true, so this answer has to cover that case.
    co_return vehicle.Get() != nullptr;
}

// Null stands both for a catalogue that is not there and for an id it does not hold.
std::shared_ptr<VehicleInfo> CatalogueVehicle(std::int32_t id) {
    if (!GameData::vehicleInfos) return nullptr;
    const auto found = GameData::vehicleInfos->find(id);
    return found != GameData::vehicleInfos->end() ? found->second : nullptr;
}

// The result is the key in `m_vehicles`, and thus the name that spawn messages must use. Of two
// templates with the same name, the one stored later replaces the earlier.
std::string NameOf(const engine::ObjectTemplate& original) {
    const Json& root = original.root();
    return root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : std::string();
}

}  // namespace

void BattleController::SubscribeSpawning() {
    netView.ViewId = kNetViewId;
    // The handler is in place before the view is registered, so a call that arrives through the
    // view finds it. It captures `this`, which is why `UnsubscribeSpawning` has to take the view
    // out before the controller goes.
    netView.RegisterRpc(kVehicleSpawnMethod, [this](const net::ObjectArray& args, const net::MessageInfo& info) {
        OnVehicleSpawn(args, info);
    });
    net::Network::RegisterView(netView);
    m_items.Install();
    BattleConnectManager::AddNetMessageTarget(this);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BattleController::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &BattleController::OnTankLeftTheGame}, 2);
}

// Mirrors `SubscribeSpawning` entry by entry. A new registration there needs its counterpart here,
// or the network or the dispatcher keeps a pointer to a controller that has gone.
void BattleController::UnsubscribeSpawning() {
    net::Network::UnregisterView(netView);
    m_items.Uninstall();
    BattleConnectManager::RemoveNetMessageTarget(this);
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &BattleController::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &BattleController::OnTankLeftTheGame});
}

// `isReady` means that loading has ended, not that it succeeded: it is also set without bundles
// and after a failed load. It stays unset only when the controller went during a wait.
engine::Task<> BattleController::LoadAllVehicles() {
    // The coroutine can outlive the controller, so `self` is tested after each wait before a
    // member is touched.
    const engine::Ref<BattleController> self(this);
    if (AssetBundleManager::AssetBundleManifestObject() == nullptr) {
        engine::Debug::LogWarning("BattleController: no asset bundles are open; no vehicle can be spawned");
        isReady = true;
        co_return;
    }
    if (ProfileInfo::IsBattleTutorial()) {
        // The tutorial needs its own vehicle and the bot of the first vehicle only.
        const std::shared_ptr<VehicleInfo> own = CatalogueVehicle(GameData::CurrentTutorialVehicleId());
        const std::shared_ptr<VehicleInfo> bot = CatalogueVehicle(kTutorialBotVehicleId);
        for (const std::string& name : {own ? own->PrefabNameBattle() : std::string(), bot ? bot->PrefabNameBot() : std::string()}) {
            const auto original = co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kVehiclesBundle, name);
            if (!self) co_return;
            // A template that did not load is left out, and a later spawn that names it is refused
            // for lack of a template.
            if (original != nullptr) m_vehicles.insert_or_assign(NameOf(*original), original);
        }
        isReady = true;
        co_return;
    }
    const auto loaded = co_await AssetBundleManager::LoadAllGameAssetsAsync<engine::ObjectTemplate>(kVehiclesBundle);
    if (!self) co_return;
    if (!loaded) engine::Debug::LogError("BattleController: the bundle vehicles did not load");
    // After a failed load the fallback is an empty list: the loop does nothing and `isReady` is
    // still set below.
    for (const std::shared_ptr<engine::ObjectTemplate>& original : loaded.value_or(decltype(loaded)::value_type{})) {
        if (original != nullptr && CarriesVehicle(*original)) m_vehicles.insert_or_assign(NameOf(*original), original);
    }
    isReady = true;
}

// The pointer belongs to `m_vehicles` and is valid while the entry stays there. Null means that no
// template of that name was loaded.
const engine::ObjectTemplate* BattleController::VehicleTemplate(const std::string& name) const {
    const auto found = m_vehicles.find(name);
    return found != m_vehicles.end() ? found->second.get() : nullptr;
}

// ---- players ----

void BattleController::OnVehicleSpawn(const net::ObjectArray& args, const net::MessageInfo& info) {
    std::string error;
    VehicleSpawnCall call;
    bool fits = SpawnMessages::ReadVehicleSpawn(args, call, error);
    // The record is looked at only after a successful read, as `fits` is tested first. Both the
    // player id and the owner of the view must be the sender: player 3 announcing its own record
    // with a view of player 4 is refused.
    if (fits && (call.record->playerId != info.Sender || net::ViewIdOwner(call.viewId) != info.Sender)) {
        error = fmt::format("the record of player {0} and view {1} are not the sender's", call.record->playerId,
                            call.viewId);
        fits = false;
    }
    if (!fits) {
        engine::Debug::LogError(fmt::format("VehicleSpawn from player {0} refused: {1}", info.Sender, error));
        return;
    }
    // The call is moved into the coroutine, which keeps its own copy, because the local one ends
    // with this method while the set-up may still be waiting.
    VehicleSpawnAsync(std::move(call));
}

engine::Task<> BattleController::VehicleSpawnAsync(VehicleSpawnCall call) {
    const engine::Ref<BattleController> self(this);
    net::ObjectArray payload =
        InstantiationDataPlayer::Create(call.record, call.superWeaponId, call.vehicleId)->GetObjectArray();
    VehicleController* made = MakeVehicle(call.templateName, call.position, call.rotation, call.viewId, std::move(payload));
    if (made == nullptr) co_return;
    made->gameObject()->SetName(fmt::format("Vehicle_{0}", call.viewId));
    const engine::Ref<VehicleController> vehicle(made);
    if (!co_await SetUpSpawned(vehicle)) co_return;
    // The set-up may have taken a while, so the controller is tested before `myVehicle` is read.
    // Vehicles of other clients end here, and so does an own vehicle when there already is a main
    // one.
    if (!self || myVehicle != nullptr || !vehicle->NetView().IsMine()) co_return;
    SetMainVehicle(*vehicle);
    // Sent after `SetMainVehicle`, so the handlers already find `myVehicle` and, if the vehicle
    // has data, the player's id and team.
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
}

// Shared by players and bots. The vehicle it returns is registered but not yet set up: the caller
// still has to await `SetUpSpawned`. Null means that the reason was logged and nothing was left
// behind.
VehicleController* BattleController::MakeVehicle(const std::string& templateName, engine::Vector3 position,
                                                 engine::Quaternion rotation, int viewId, net::ObjectArray payload) {
    const engine::ObjectTemplate* original = VehicleTemplate(templateName);
    if (original == nullptr) {
        engine::Debug::LogError(fmt::format("BattleController: there is no vehicle template {0}", templateName));
        return nullptr;
    }
    // Tested before anything is instantiated, so a repeated spawn message for a living view makes
    // no second vehicle.
    if (net::Network::FindView(viewId) != nullptr) {
        engine::Debug::LogError(fmt::format("BattleController: view {0} is in use; {1} not spawned", viewId, templateName));
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*original, position, rotation);
    VehicleController* vehicle = object != nullptr ? object->GetComponent<VehicleController>() : nullptr;
    if (vehicle == nullptr) {
        engine::Debug::LogError(fmt::format("BattleController: the template {0} made no vehicle", templateName));
        if (object != nullptr) engine::Object::Destroy(object);
        return nullptr;
    }
    net::NetworkView& view = vehicle->NetView();
    // The id, the owner and the data are filled in before the view is registered and before the
    // set-up runs, which is handed this view.
    view.ViewId = viewId;
    view.OwnerActorNr = net::ViewIdOwner(viewId);
    view.InstantiationData = std::move(payload);
    net::Network::RegisterView(view);
    // Vehicles destroyed elsewhere leave empty references in the list. Dropping them at each spawn
    // keeps it from growing through a long battle.
    std::erase_if(m_spawned, [](const engine::Ref<VehicleController>& spawned) { return !spawned; });
    m_spawned.emplace_back(vehicle);
    return vehicle;
}

void BattleController::SetMainVehicle(VehicleController& vehicle) {
    if (myVehicle == nullptr) myVehicle = &vehicle;
    // Without data the id and the team keep their former values, and the HUD is given an empty
    // name.
    if (vehicle.data != nullptr) {
        myPlayerId = vehicle.data->playerId;
        myPlayerTeamId = vehicle.data->teamId;
    }
    playerInBattle = true;
    ui::UIManager::SetUseMultiTouch(true);
    UpwardLink<BattleHud>::Get().ShowOwnPlayer(vehicle.data != nullptr ? vehicle.data->playerName : std::string(),
                                               ProfileInfo::Silver(), ProfileInfo::Gold());
    MusicBox::Play();
}

// ---- bots ----

bool BattleController::WasMaster(net::ActorNumber sender) const {
    // Sender 0 is accepted only in offline mode. Otherwise the present master counts, and so does
    // anyone recorded in `m_masters`: if player 1 hands over to player 2, a late spawn from player
    // 1 still passes.
    if (sender == 0) return net::Network::OfflineMode();
    const net::Player* master = net::Network::MasterClient();
    return (master != nullptr && master->ActorNumber == sender) || std::ranges::find(m_masters, sender) != m_masters.end();
}

// Called on joining and at each switch, so the list gathers the masters this client has seen, each
// number once.
void BattleController::RememberMaster() {
    const net::Player* master = net::Network::MasterClient();
    if (master != nullptr && std::ranges::find(m_masters, master->ActorNumber) == m_masters.end())
        m_masters.push_back(master->ActorNumber);
}

void BattleController::OnJoinedRoom() { RememberMaster(); }

void BattleController::OnMasterClientSwitched(net::Player& /*newMaster*/) { RememberMaster(); }

void BattleController::OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender) {
    // A spawn raised just before a master switch may arrive after it.
    if (code == static_cast<std::uint8_t>(BattleEvent::BotSpawn)) OnBotSpawn(content, sender, WasMaster(sender));
    if (code == static_cast<std::uint8_t>(BattleEvent::BonusSpawn)) OnBonusSpawn(content, sender, WasMaster(sender));
    if (code == static_cast<std::uint8_t>(BattleEvent::BattleItemSpawn)) m_items.OnSpawnEvent(content, sender);
}

// Differs from `OnEvent` in the source of the master answer: it comes from the caller, as
// `m_masters` cannot know masters from before this client joined.
void BattleController::OnCachedEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender,
                                     bool senderWasMaster) {
    // A replay's master may have left: the room kept whether it was the master then.
    if (code == static_cast<std::uint8_t>(BattleEvent::BotSpawn)) OnBotSpawn(content, sender, senderWasMaster);
    if (code == static_cast<std::uint8_t>(BattleEvent::BonusSpawn)) OnBonusSpawn(content, sender, senderWasMaster);
    if (code == static_cast<std::uint8_t>(BattleEvent::BattleItemSpawn)) m_items.OnSpawnEvent(content, sender);
}

void BattleController::OnBotSpawn(const net::Value& content, net::ActorNumber sender, bool fromMaster) {
    std::string error;
    BotSpawnEvent bot;
    bool fits = false;
    // Content from anyone but a master is not even parsed.
    if (!fromMaster) error = "the sender is not the master";
    else fits = SpawnMessages::ReadBotSpawn(content, bot, error);
    // Tested here as well as in `MakeVehicle`, so that the refusal names the sender.
    if (fits && VehicleTemplate(bot.templateName) == nullptr) {
        error = fmt::format("data element 0 (template) {0} is not loaded", bot.templateName);
        fits = false;
    }
    if (!fits) {
        engine::Debug::LogError(fmt::format("BotSpawn from player {0} refused: {1}", sender, error));
        return;
    }
    BotSpawnAsync(std::move(bot));
}

engine::Task<> BattleController::BotSpawnAsync(BotSpawnEvent bot) {
    // A bot never carries a super weapon.
    net::ObjectArray payload =
        InstantiationDataBot::Create(bot.record, bot.behaviour, bot.leaveAt, 0, bot.vehicleId)->GetObjectArray();
    VehicleController* made = MakeVehicle(bot.templateName, bot.position, bot.rotation, bot.botNetId, std::move(payload));
    if (made == nullptr) co_return;
    if (auto* structure = made->gameObject()->GetComponent<TransformValidate>()) structure->GOStructureValidation();
    made->gameObject()->SetName(fmt::format("{0}_{1}_{2} (bot)", GameTitles::CurrentVehicleTypeString(),
                                            bot.record->playerId, EnumNames::Name(bot.behaviour)));
    // The wait below is followed by no use of the controller's own members, so the vehicle is the
    // only thing that has to be still there.
    const engine::Ref<VehicleController> vehicle(made);
    if (!co_await SetUpSpawned(vehicle)) co_return;
    // The master runs the bots; the others get its respawn through the network.
    if (vehicle->NetView().IsMine()) vehicle->MakeRespawn(bot.position, bot.rotation, true);
}

// ---- appearing and leaving ----

void BattleController::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    myCreationTime = net::Network::Time();
    const BattleConnectManager* connect = BattleConnectManager::Instance();
    const bool firstConnect = connect == nullptr || connect->FirstConnect;
    // The end is fixed once, on the first connection: a creation time of 50 and a duration of 300
    // give 350. A reconnection renews `myCreationTime` but leaves the end as it was. Without a
    // connect manager the connection counts as the first.
    if (firstConnect) battleAccomplishedTime = myCreationTime + battleDuration;
    battleAccomplished = false;
    ProfileInfo::SetWasInBattle(true);
    // A reconnection finds the pools and the battle count of its first connection.
    if (!firstConnect) return;
    roomWasFulled = true;
    UpwardLink<BattleHud>::Get().SetStatusText(std::nullopt);
    SubtractHangarConsumables();
    ShellPoolManager::PreloadShells();
}

void BattleController::SubtractHangarConsumables() {
    // Adds one battle to the installed upgrades and does nothing when there are none. Being
    // reached only on a first connection, it does not count a battle twice after a reconnection.
    if (const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades()) ++upgrades->battlesCount;
}

void BattleController::OnTankLeftTheGame(EventId /*id*/, EventInfo* info) {
    const auto* left = dynamic_cast<const EventInfo_I*>(info);
    // The cast also gives null for a missing payload, so both cases end here.
    if (left == nullptr) return;
    const auto found = allVehicles.find(left->int1);
    if (found == allVehicles.end()) return;
    // The pointer is taken out before the erase, which invalidates the iterator.
    VehicleController* vehicle = found->second;
    allVehicles.erase(found);
    vehicleData.erase(left->int1);
    // The entries go before the explosion and the refresh: the table is redrawn without the
    // leaver, and a second event for the same id finds nothing and returns.
    GameStat.erase(left->int1);
    if (vehicle == nullptr) return;
    vehicle->Explode();
    UpwardLink<VehicleHudServices>::Get().RemoveIndicator(*vehicle);
    StatTableLink& table = UpwardLink<StatTableLink>::Get();
    if (table.OnScreen() && net::Network::IsConnected()) table.Refresh(GameStat);
}

// The room service destroys only what it instantiated itself; spawn messages made these here. The
// leave's other callbacks still read the leaver's vehicle (its seat is held from it): it goes a
// frame later.
void BattleController::OnPlayerLeft(net::Player& player) { StartRoutine(DestroySpawnedLater(player.ActorNumber)); }

engine::Routine BattleController::DestroySpawnedLater(net::ActorNumber owner) {
    co_yield engine::NextFrame{};
    DestroySpawned(owner);
}

// With an owner, removes that player's vehicles; without one, removes all in the list, room views
// included.
void BattleController::DestroySpawned(std::optional<net::ActorNumber> owner) {
    std::erase_if(m_spawned, [this, owner](const engine::Ref<VehicleController>& spawned) {
        VehicleController* vehicle = spawned.Get();
        if (vehicle == nullptr) return true;
        const net::NetworkView& view = vehicle->NetView();
        // The room's own views (the bots') outlive the player who announced them.
        if (owner && (view.IsRoomView() || view.OwnerActorNr != *owner)) return false;
        if (vehicle->data != nullptr) {
            // Erasing by key does no harm when `OnTankLeftTheGame` has already removed the
            // entries. It must happen before the destruction, as the id is read from the vehicle.
            allVehicles.erase(vehicle->data->playerId);
            vehicleData.erase(vehicle->data->playerId);
            GameStat.erase(vehicle->data->playerId);
        }
        // Cleared so that no pointer to a destroyed vehicle remains and a later own spawn can
        // become the main vehicle.
        if (myVehicle == vehicle) myVehicle = nullptr;
        net::Network::UnregisterView(vehicle->NetView());
        engine::Object::Destroy(vehicle->gameObject());
        return true;
    });
}
