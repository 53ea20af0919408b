// `MapParticles`: the battle map's one holder of its environment effects (ground dust, the dust of
// the Lokmara tanks, the water trail, the camera particles) and of the cloud effect, which it
// attaches to the own vehicle each time it appears, from graphics quality 2 up. A scene component
// reached through `Instance`; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace render {
class ParticleSystem;
}
class EventInfo;
class ParticleSystemWrapper;

class MapParticles : public engine::Behaviour {
public:
    using TemplatePtr = std::shared_ptr<engine::ObjectTemplate>;

    static MapParticles* Instance() { return s_instance.Get(); }

    const TemplatePtr& GroundDust() const { return groundDust; }
    render::ParticleSystem* GroundDustLK() const;
    engine::Color CloudsColor() const { return cloudsColor; }
    ParticleSystemWrapper* WaterTrail() const;
    const std::vector<TemplatePtr>& CameraParticles() const { return cameraParticles; }

    void Awake() override;
    void OnDestroy() override;

    TemplatePtr groundDust;
    engine::Ref<render::ParticleSystem> groundDustLK;
    TemplatePtr cloudsPrefab;
    engine::Color cloudsColor;
    engine::Ref<ParticleSystemWrapper> waterTrail;
    std::vector<TemplatePtr> cameraParticles;

private:
    void OnMainTankAppeared(EventId id, EventInfo* info);

    inline static engine::Ref<MapParticles> s_instance;
};
