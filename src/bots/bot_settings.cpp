/*
 * Registers the tuning component's fields and keeps one shared instance of it. Loading
 * instantiates the template and stores its component in `s_instance`; `Awake` stores any component
 * that wakes, and `OnDestroy` clears the pointer. The latest to be stored wins, and users must
 * expect null before the first one and after the current one is destroyed.
 */
#include "src/bots/bot_settings.h"

#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "src/startup/asset_bundle_manager.h"

KR_COMPONENT(BotSettings, KR_FIELD(clearWaypointSqrDistance), KR_FIELD(stopSqrDistanceToOtherVehicles),
             KR_FIELD(stuckAngle), KR_FIELD(timesToStuck), KR_FIELD(timesToMoveBack), KR_FIELD(moveBackSpeeds),
             KR_FIELD(pathUpdateDelays), KR_FIELD(revengeDelays), KR_FIELD(revengeTimes),
             KR_FIELD(findingPosDelaysTarget), KR_FIELD(findingPosDelaysFighter), KR_FIELD(findingPosDelaysAgressor),
             KR_FIELD(findingPosDelaysTutorial), KR_FIELD(findingTargetDelaysTarget),
             KR_FIELD(findingTargetDelaysFighter), KR_FIELD(findingTargetDelaysAgressor),
             KR_FIELD(seekingBonusDelays), KR_FIELD(stuckVelocitySqrMagnitude),
             KR_FIELD(stuckMinSqrDistanceToOtherVehicle), KR_FIELD(bonusSeekingRadius),
             KR_FIELD(targetBotRevengeChance), KR_FIELD(oneShotTargetCheckDistance), KR_FIELD(broForgivenessTimeout),
             KR_FIELD(setTargetPreferenceDelay));

namespace {

constexpr const char* kSettingsName = "BotSettings";
constexpr const char* kVehiclesBundle = "vehicles";

}  // namespace

engine::Task<> BotSettings::AssetLoading() {
    const engine::Task<std::shared_ptr<engine::ObjectTemplate>> loading =
        AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>(kVehiclesBundle, kSettingsName);
    co_await loading;
    // A failed load, a failed instantiation and a template without the component all end as a null
    // `settings`, handled in one place below.
    engine::GameObject* object = loading.Result() ? engine::Instantiate(*loading.Result()) : nullptr;
    BotSettings* settings = object != nullptr ? object->GetComponent<BotSettings>() : nullptr;
    if (settings == nullptr) {
        // The object may exist without the component; it is destroyed so that no useless copy
        // stays in the scene.
        if (object != nullptr) engine::Object::Destroy(object);
        engine::Debug::LogError("BotSettings wasn't loaded!");
        co_return;
    }
    object->SetName(kSettingsName);
    s_instance = settings;
}

void BotSettings::Awake() { s_instance = this; }

void BotSettings::OnDestroy() {
    // Only the current instance clears the pointer: if B has replaced A, destroying A later leaves
    // B in use.
    if (s_instance == this) s_instance = nullptr;
}
