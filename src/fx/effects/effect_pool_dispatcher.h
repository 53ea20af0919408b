// `EffectPoolDispatcher`: the scene's one player of short particle effects. It keeps a pool of
// instances per effect template (by identity, not name), made on first use, reuses an instance
// once its particle system has stopped, and can keep an instance on a moving point through its
// `EffectMover`. Past 50 busy instances of one template it plays an unpooled one, which it
// destroys once its particles have stopped. A scene component reached through `singleton` (the
// first live one; a second disables itself); pooled instances are its object's children.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace render {
class ParticleSystem;
}

class EffectPoolDispatcher : public engine::Behaviour {
public:
    static constexpr std::int32_t MAX_POOL_SIZE = 50;
    using TemplatePtr = std::shared_ptr<engine::ObjectTemplate>;

    // One pooled instance.
    class Effect {
    public:
        // Made ten thousand units below the origin, stopped, under the dispatcher.
        explicit Effect(const engine::ObjectTemplate& effect);
        // Not playing; an instance without a particle system is always free.
        bool isFree() const;
        // Placed at the pose, under the dispatcher, playing with its children.
        engine::GameObject* GetPlayedEffect(engine::Vector3 position, engine::Quaternion rotation);

        engine::Ref<engine::Transform> transform;
        engine::Ref<render::ParticleSystem> particleSystem;
    };

    class EffectPool {
    public:
        EffectPool(TemplatePtr effectObject, Effect first, std::int32_t maxPoolSize, engine::Transform* parent);
        // The lowest free entry, a new one below the maximum, else an unpooled instance.
        engine::GameObject* GetEffect(engine::Vector3 position, engine::Quaternion rotation);

        TemplatePtr effectObject;
        std::int32_t startPoolSize = 1;
        std::int32_t maxPoolSize = 10;
        std::int32_t currentPoolSize = 0;
        engine::Ref<engine::GameObject> instantiated;
        std::vector<Effect> effects;
        engine::Ref<engine::Transform> parent;
    };

    static EffectPoolDispatcher* singleton() { return s_singleton.Get(); }

    // The instance now playing at the pose, or null without a live dispatcher. `moverTarget` is
    // read only when `useEffectMover` is set.
    static engine::GameObject* GetFromPool(const TemplatePtr& effect, engine::Vector3 position,
                                           engine::Quaternion rotation, bool useEffectMover,
                                           engine::Transform* moverTarget, bool keepRotationOfTarget);
    // The live dispatcher's transform, or null.
    static engine::Transform* GetEffectsParent();

    // Becomes `singleton` unless one lives; a duplicate logs and disables itself.
    void Awake() override;
    // Destroys the unpooled instances whose particles have stopped.
    void Update() override;
    void OnDestroy() override;

    std::map<const engine::ObjectTemplate*, EffectPool> effectPoolsDict;

private:
    friend class EffectPool;
    struct Overflow {
        engine::Ref<engine::GameObject> instance;
        engine::Ref<render::ParticleSystem> particleSystem;
    };
    // Reserved once; touched only on overflow and while overflow instances play out.
    std::vector<Overflow> m_overflow;

    inline static engine::Ref<EffectPoolDispatcher> s_singleton;
};
