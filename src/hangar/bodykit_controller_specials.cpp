// The bodykit controller's extra objects: the special objects of the "specialobjects" bundle, the
// super-weapon models on the turret and the shield with each title's look.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "src/core/event_payloads.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/fx/effects/shield_test_effects.h"
#include "src/fx/scenery/special_objects_settings.h"
#include "src/hangar/bodykit_controller.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shield_effect.h"

namespace {

constexpr const char* kSpecialObjectsBundle = "specialobjects";
constexpr const char* kSpecialObjectsSettings = "SpecialObjectsSettings";
constexpr const char* kMachineGunPath = "Body/Turret/Add-Weapons/UG_GUN";
constexpr const char* kAgsPath = "Body/Turret/Add-Weapons/UG_AGS";
constexpr const char* kAtgwPath = "Body/Turret/Add-Weapons/LK_armor_ptur_2";
// The Dolquay shield's animation ends this long before the shield.
constexpr float kAnimationLead = 1.0f;

// The settings are one asset of the title shared by every vehicle: asked for once per title and
// bundle set, found or not, so a title without them does not ask again for every vehicle.
std::string g_settingsBundle;
// Held weakly so that this cache does not keep a replaced manifest alive. Once the manifest is
// another object the comparison in SpecialObjectsLoading fails and the settings are asked for
// again.
std::weak_ptr<engine::AssetBundleManifest> g_settingsManifest;
// One operation shared by all vehicles: the first one starts it, later ones wait for the same
// result.
std::shared_ptr<AssetBundleLoadAssetOperation> g_settingsLoad;

}  // namespace

// Waits for the title's shared settings, then loads this vehicle's enabled objects one after
// another and hangs each on the root, body or turret. After every wait the controller may be gone,
// so self is tested before any member is used.
engine::Task<> BodykitController::SpecialObjectsLoading() {
    // Without the bundles' manifest no load can end, and the vehicle waiting on this would never be ready.
    if (AssetBundleManager::AssetBundleManifestObject() == nullptr) co_return;
    const engine::Ref<BodykitController> self(this);
    const std::string bundle = AssetBundleManager::GameBundle(kSpecialObjectsBundle);
    const std::shared_ptr<engine::AssetBundleManifest>& manifest = AssetBundleManager::AssetBundleManifestObject();
    // A new request is made on the first call, after a change of bundle name and after a change of
    // manifest. A finished load without a result still counts as made.
    if (g_settingsLoad == nullptr || g_settingsBundle != bundle || g_settingsManifest.lock() != manifest) {
        g_settingsBundle = bundle;
        g_settingsManifest = manifest;
        g_settingsLoad = AssetBundleManager::LoadAssetAsync(bundle, kSpecialObjectsSettings, typeid(SpecialObjectsSettings));
    }
    // The local copy keeps this operation alive during the wait, even if another vehicle replaces
    // the shared one in the meantime.
    const std::shared_ptr<AssetBundleLoadAssetOperation> load = g_settingsLoad;
    co_await load;
    const std::shared_ptr<SpecialObjectsSettings> settings = load->GetAsset<SpecialObjectsSettings>();
    if (!self || settings == nullptr) co_return;
    // The returned pointer leads into the settings, so the settings variable must outlive the
    // loop, which waits in between.
    const std::vector<SpecialObject>* objects = settings->GetObjectsByVehicleIdOrDefault(m_vehicleId);
    if (objects == nullptr) co_return;
    // The list is the settings' own, and the settings are held here for the whole loop.
    for (const SpecialObject& object : *objects) {
        if (!object.IsEnabled()) continue;
        const VehicleInfo* info = Info();
        // The two parts are joined without a separator: prefab name "Tank" and bundle name "_Flag"
        // give "Tank_Flag". Without vehicle info the bundle name is used alone.
        const std::string name = object.includeVehiclePrefabName && info != nullptr ? info->PrefabName() + object.bundleName : object.bundleName;
        const std::shared_ptr<engine::ObjectTemplate> asset =
            co_await AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kSpecialObjectsBundle, name);
        // Tested again for each object, because every load is a new wait in which the vehicle can
        // be destroyed.
        if (!self) co_return;
        // A model the bundle lacks is skipped; the objects attached before it stay.
        if (asset == nullptr) {
            engine::Debug::LogError(fmt::format("Special object '{0}' not found in bundle '{1}'", name, kSpecialObjectsBundle));
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(*asset, transform());
        copy->SetName(std::string(SpecialObject::SPECIAL_OBJECT_PREFIX) + copy->name());
        engine::Transform* root = transform();
        engine::Transform* body = nullptr;
        engine::Transform* turret = nullptr;
        // With a vehicle controller its own body and turret are used; a model without one is
        // searched by path, and either part may then be null.
        if (VehicleController* vehicle = Vehicle()) {
            body = vehicle->Body();
            turret = vehicle->Turret();
        } else {
            body = root->Find("Body");
            turret = root->Find("Body/Turret");
        }
        engine::Transform* parent = object.GetParent(root, body, turret);
        // Falls back to the vehicle's root when the object's settings give no parent, so the copy
        // always stays within the vehicle.
        copy->transform()->SetParent(parent != nullptr ? parent : root, true);
        // The copy may now hang at any depth below the vehicle, so it is recorded here rather than
        // left to be searched for.
        m_specialObjects.push_back(copy->transform());
    }
}

// ---- super weapons ----

engine::Transform* BodykitController::FindCached(engine::Ref<engine::Transform>& cache, std::string_view path) {
    // The reference is empty both before the first find and after the object was destroyed, so
    // either case searches again. A miss is not remembered: a model without the object is searched
    // on each call.
    if (!cache) cache = transform()->Find(std::string(path));
    return cache.Get();
}

// These three give null when the model has no such object, which ShowSuperWeapon tests before use.
engine::Transform* BodykitController::ATGW() { return FindCached(m_atgw, kAtgwPath); }
engine::Transform* BodykitController::AGS() { return FindCached(m_ags, kAgsPath); }
engine::Transform* BodykitController::MachineGun() { return FindCached(m_machinegun, kMachineGunPath); }

void BodykitController::OnTankJoinedBattle(EventId, EventInfo* info) {
    const auto* joined = dynamic_cast<const EventInfo_I*>(info);
    const VehicleController* vehicle = Vehicle();
    // The event reports any player's joining, so the id is compared with this vehicle's own
    // player. A payload of another type makes the cast null and is ignored.
    if (joined == nullptr || vehicle == nullptr || !vehicle->data || joined->int1 != vehicle->data->playerId) return;
    ShowSuperWeapon(vehicle->SuperWeaponInfo.get());
}

// Only switches a model on; nothing here switches one off. No super weapon, a type without a model
// and a vehicle lacking the object all leave everything as it was.
void BodykitController::ShowSuperWeapon(const ConsumableInfo* superWeapon) {
    if (superWeapon == nullptr) return;
    engine::Transform* model = nullptr;
    switch (superWeapon->SuperWeaponType()) {
        case SuperWeaponType::MachineGun:
            model = MachineGun();
            break;
        case SuperWeaponType::AGS:
            model = AGS();
            break;
        case SuperWeaponType::ATGW:
            model = ATGW();
            break;
        default:
            break;
    }
    if (model != nullptr) model->gameObject()->SetActive(true);
}

// ---- shield ----

engine::Transform* BodykitController::Shield() {
    // Searches the hierarchy by name, built from the title's short name: "XX" gives
    // "XX_armor_shield". The result is kept until the object is destroyed.
    if (!m_shield) m_shield = TransformExtensions::FindInHierarchy(*transform(), GameData::InterfaceShortName() + "_armor_shield");
    return m_shield.Get();
}

void BodykitController::ShowShield(bool active, float duration) {
    // This test is the precondition of the four methods below, which use Shield() without checking
    // it. Call them through here.
    if (Shield() == nullptr) return;
    if (GameData::IsGame(Game::Yorvath)) {
        ShowShieldYVH(active, duration);
    } else if (GameData::IsGame(Game::Vyndral)) {
        ShowShieldVY(active, duration);
    } else if (GameData::IsGame(Game::Dolquay)) {
        ShowShieldDQ(active, duration);
    } else {
        ShowShieldDefault(active);
    }
}

void BodykitController::ShowShieldYVH(bool active, float duration) {
    engine::GameObject* shield = Shield()->gameObject();
    shield->SetActive(active);
    VehicleController* vehicle = Vehicle();
    // The shield object is switched for every vehicle, but the timed effect plays only on the main
    // one.
    if (!active || vehicle == nullptr || !vehicle->IsMain()) return;
    if (auto* effect = shield->GetComponent<ShieldEffectYVH>()) {
        effect->SetEndEffectDelay(duration);
        effect->Play();
    }
}

void BodykitController::ShowShieldVY(bool active, float duration) {
    engine::GameObject* shield = Shield()->gameObject();
    shield->SetActive(active);
    const VehicleController* vehicle = Vehicle();
    // Here the effect plays for every vehicle that has a controller and is not a bot. It is
    // prepared and given its end delay before Play.
    if (!active || vehicle == nullptr || vehicle->IsBot()) return;
    if (auto* effect = shield->GetComponent<ShieldEffectVY>()) {
        effect->InitEffects();
        effect->SetEndEffectDelay(duration);
        effect->Play();
    }
}

void BodykitController::ShowShieldDQ(bool active, float duration) {
    engine::Debug::LogWarning(fmt::format("Show shield DQ: active = {0}; duration = {1}", active ? "True" : "False", duration));
    engine::GameObject* shield = Shield()->gameObject();
    auto* animation = shield->GetComponent<test_DL_Shield_Animator>();
    const VehicleController* vehicle = Vehicle();
    // A model without a vehicle controller counts as no bot, so its shield is shown. For a bot an
    // active call shows nothing and only sets the timer below.
    const bool bot = vehicle != nullptr && vehicle->IsBot();
    if (active && !bot) {
        shield->SetActive(true);
        if (animation != nullptr) animation->Play();
    } else if (!active && animation != nullptr) {
        animation->Stop();
        shield->SetActive(false);
    }
    if (active) {
        // A shield renewed while one is running must drop the old timer. With a duration of 10 the
        // stop is due at 9; renewed at 6 it is due at 15, and the old timer would otherwise stop
        // the new animation at 9.
        CancelInvoke(&BodykitController::HideShieldDQ);
        Invoke(&BodykitController::HideShieldDQ, duration - kAnimationLead);
    }
}

// Run by the timer, so the shield is looked up and tested again. It only stops the animation; the
// object itself is switched off by ShowShieldDQ with active false.
void BodykitController::HideShieldDQ() {
    engine::Transform* shield = Shield();
    if (auto* animation = shield != nullptr ? shield->gameObject()->GetComponent<test_DL_Shield_Animator>() : nullptr) animation->Stop();
}

// Titles without a look of their own take no notice of the duration: the shield stays until the
// call with false.
void BodykitController::ShowShieldDefault(bool active) { Shield()->gameObject()->SetActive(active); }
