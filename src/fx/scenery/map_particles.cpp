/*
 * Publishes the map's environment effects through a static instance and hangs a cloud effect on
 * the own vehicle. Awake takes over the instance and subscribes to the main tank's appearance; the
 * handler then creates the clouds if the template, the quality level and the vehicle allow it.
 */
#include "src/fx/scenery/map_particles.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/instantiate.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/countdown_battle.h"
#include "src/fx/effects/particle_system_wrapper.h"

KR_COMPONENT(MapParticles, KR_FIELD(groundDust), KR_FIELD(groundDustLK), KR_FIELD(cloudsPrefab), KR_FIELD(cloudsColor),
             KR_FIELD(waterTrail), KR_FIELD(cameraParticles));

namespace {

constexpr int kCloudsQualityLevel = 2;
constexpr const char* kEffectsPoint = "Body/Effects";

}  // namespace

render::ParticleSystem* MapParticles::GroundDustLK() const { return groundDustLK.Get(); }
ParticleSystemWrapper* MapParticles::WaterTrail() const { return waterTrail.Get(); }

void MapParticles::Awake() {
    // The latest holder to wake takes over without a check; an older one stays subscribed until
    // its own end.
    s_instance = this;
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &MapParticles::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
}

void MapParticles::OnDestroy() {
    // Only the live holder lets go, so an older one's end leaves the scene its effects.
    if (Instance() == this) s_instance = nullptr;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &MapParticles::OnMainTankAppeared});
}

void MapParticles::OnMainTankAppeared(EventId, EventInfo*) {
    // Quality is read at each appearance, so a changed setting counts from the next one on.
    if (cloudsPrefab == nullptr || render::QualitySettings::GetQualityLevel() < kCloudsQualityLevel) return;
    engine::Transform* vehicle = UpwardLink<CountdownBattle>::Get().MyVehicle();
    if (vehicle == nullptr) return;
    engine::Transform* point = vehicle->Find(kEffectsPoint);
    if (point == nullptr) {
        engine::Debug::LogWarning(fmt::format("No \"{0}\" for the clouds under {1}", kEffectsPoint,
                                              MiscTools::GetFullTransformName(vehicle)));
        return;
    }
    engine::GameObject* clouds = engine::Instantiate(*cloudsPrefab);
    if (auto* system = clouds->GetComponentInChildren<render::ParticleSystem>(true)) {
        // The live holder's colour wins, which matters when a later holder has replaced this one.
        system->SetStartColor(Instance() != nullptr ? Instance()->cloudsColor : cloudsColor);
    }
    clouds->transform()->SetParent(point);
    // Set after the parent, so that zero means the effects point itself.
    clouds->transform()->SetLocalPosition({});
    // This is the world rotation, so the clouds start level with the world whatever way the
    // vehicle faces.
    clouds->transform()->SetRotation(engine::Quaternion::identity());
}
