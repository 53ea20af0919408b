/*
 * Serves effect requests from per-template pools. GetFromPool finds or makes the pool, the pool
 * picks or builds an entry, and the entry places its instance and starts the particles; only then
 * is the optional mover attached. Entries are never handed back: one becomes free by itself when
 * its particle system stops playing. Instances beyond a pool's maximum go to a separate list on
 * the dispatcher, which Update empties as they finish.
 */
#include "src/fx/effects/effect_pool_dispatcher.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/effect_mover.h"
#include "src/fx/missing_service_log.h"

KR_COMPONENT(EffectPoolDispatcher);

namespace {

// Far below any map, so a fresh instance is never seen before it is placed.
constexpr engine::Vector3 kHiddenPosition{0.0f, -10000.0f, 0.0f};

// A template made in code has no asset name; its root object's name stands for it.
std::string NameOf(const engine::ObjectTemplate& effect) {
    if (!effect.name().empty()) return effect.name();
    const auto found = effect.root().find("name");
    return found != effect.root().end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A system on the root wins over one on a child; children are searched even when inactive.
render::ParticleSystem* ParticleSystemOf(const engine::GameObject& object) {
    if (auto* own = object.GetComponent<render::ParticleSystem>()) return own;
    return object.GetComponentInChildren<render::ParticleSystem>(true);
}

}  // namespace

// An instance without a particle system is logged and keeps only its transform; it gets its parent
// when it is first played.
EffectPoolDispatcher::Effect::Effect(const engine::ObjectTemplate& effect) {
    engine::GameObject* instance = engine::Instantiate(effect, kHiddenPosition, engine::Quaternion::identity());
    transform = instance->transform();
    render::ParticleSystem* system = ParticleSystemOf(*instance);
    if (system == nullptr) {
        engine::Debug::LogError("There is no ParticleSystem component on effect");
        return;
    }
    particleSystem = system;
    instance->transform()->SetParent(GetEffectsParent());
    // A template may start playing as soon as it is made; stopping it here lets the new entry
    // count as free.
    if (system->isPlaying()) system->Stop();
}

// With no system to wait for, the first entry of such a pool is free at every request, so the pool
// stays at one instance that each request moves.
bool EffectPoolDispatcher::Effect::isFree() const {
    const render::ParticleSystem* system = particleSystem.Get();
    return system == nullptr || !system->isPlaying();
}

engine::GameObject* EffectPoolDispatcher::Effect::GetPlayedEffect(engine::Vector3 position,
                                                                  engine::Quaternion rotation) {
    engine::Transform* placed = transform.Get();
    if (placed == nullptr) return nullptr;
    placed->SetPosition(position);
    placed->SetRotation(rotation);
    // Brings back an instance that was hung under another object since its last play.
    placed->SetParent(GetEffectsParent());
    if (render::ParticleSystem* system = particleSystem.Get()) system->Play(true);
    return placed->gameObject();
}

EffectPoolDispatcher::EffectPool::EffectPool(TemplatePtr effectObject, Effect first, std::int32_t maxPoolSize,
                                             engine::Transform* parent)
    : effectObject(std::move(effectObject)), maxPoolSize(maxPoolSize), parent(parent) {
    // The full capacity is taken up front, so adding entries up to the maximum never moves the
    // existing ones.
    effects.reserve(static_cast<size_t>(maxPoolSize));
    effects.push_back(std::move(first));
    currentPoolSize = 1;
}

// Busy entries are passed over in index order, so low entries are reused first and the pool grows
// only when all are playing. With a maximum of 50, the request that finds 50 busy entries takes
// the overflow path.
engine::GameObject* EffectPoolDispatcher::EffectPool::GetEffect(engine::Vector3 position, engine::Quaternion rotation) {
    for (std::int32_t i = 0; i < currentPoolSize; ++i) {
        Effect& effect = effects[static_cast<size_t>(i)];
        // An instance destroyed from outside (with a vehicle it hung under) is made again.
        if (!effect.transform) effect = Effect(*effectObject);
        if (effect.isFree()) return effect.GetPlayedEffect(position, rotation);
    }
    if (currentPoolSize < maxPoolSize) {
        effects.emplace_back(*effectObject);
        ++currentPoolSize;
        return effects.back().GetPlayedEffect(position, rotation);
    }
    engine::Debug::LogError("Overflow effects stack");
    engine::GameObject* overflow = engine::Instantiate(*effectObject, position, rotation);
    // Remembers only the latest overflow instance; the dispatcher's list is what tracks them for
    // destruction.
    instantiated = overflow;
    // Only an instance with a particle system is listed, since the end of its playing is the
    // signal to destroy it.
    if (render::ParticleSystem* system = ParticleSystemOf(*overflow)) {
        system->Play(true);
        if (EffectPoolDispatcher* dispatcher = singleton()) dispatcher->m_overflow.push_back({overflow, system});
    }
    return overflow;
}

engine::GameObject* EffectPoolDispatcher::GetFromPool(const TemplatePtr& effect, engine::Vector3 position,
                                                      engine::Quaternion rotation, bool useEffectMover,
                                                      engine::Transform* moverTarget, bool keepRotationOfTarget) {
    EffectPoolDispatcher* dispatcher = singleton();
    // A null template returns quietly, before the check that reports a missing dispatcher.
    if (effect == nullptr) return nullptr;
    if (dispatcher == nullptr) {
        // The message is built inside the callback, so it costs nothing unless the log asks for
        // it.
        MissingServiceLog::Report(MissingServiceLog::Service::EffectPool, [&] {
            return fmt::format("Effect {0} was not showing, EffectPool don't ready yet", NameOf(*effect));
        });
        return nullptr;
    }
    // The key is the template's address. The pool holds a shared pointer to the same template, so
    // that address can't pass to another template while the entry exists.
    auto found = dispatcher->effectPoolsDict.find(effect.get());
    if (found == dispatcher->effectPoolsDict.end()) {
        // The first instance is built here as an argument, so a new pool already has one entry
        // when GetEffect searches it.
        found = dispatcher->effectPoolsDict
                    .try_emplace(effect.get(), effect, Effect(*effect), MAX_POOL_SIZE, dispatcher->transform())
                    .first;
    }
    engine::GameObject* instance = found->second.GetEffect(position, rotation);
    if (instance == nullptr) return nullptr;
    // Pooled instances already have this parent after being played; this catches the overflow
    // ones, which are made without it.
    if (instance->transform()->parent() != dispatcher->transform()) {
        instance->transform()->SetParent(dispatcher->transform());
    }
    if (!useEffectMover) return instance;
    auto* mover = instance->GetComponent<EffectMover>();
    if (mover == nullptr) {
        engine::Debug::LogError(fmt::format(
            "There is no EffectMover component attached to effect ({0}). Added. This will affect performance. Please "
            "fix effect prefab.",
            instance->name()));
        mover = instance->AddComponent<EffectMover>();
    }
    // The mover takes its offset from the current position, so the target must be set after the
    // instance has been placed.
    mover->SetTarget(moverTarget, keepRotationOfTarget);
    return instance;
}

engine::Transform* EffectPoolDispatcher::GetEffectsParent() {
    EffectPoolDispatcher* dispatcher = singleton();
    return dispatcher != nullptr ? dispatcher->transform() : nullptr;
}

void EffectPoolDispatcher::Awake() {
    m_overflow.reserve(MAX_POOL_SIZE);
    // The test goes through a Ref, so a dispatcher that has been destroyed doesn't block a new
    // one.
    if (singleton() == nullptr) {
        s_singleton = this;
        return;
    }
    engine::Debug::Log(
        fmt::format("There are more than one EffectPoolDispatcher on the scene ({0})", gameObject()->name()));
    SetEnabled(false);
}

// Removal fills the gap with the last entry, so order isn't kept and the index stays put to check
// the entry moved in. With three entries and the first finished, the third moves to index 0, the
// size drops to 2 and index 0 is looked at again.
void EffectPoolDispatcher::Update() {
    for (size_t i = 0; i < m_overflow.size();) {
        const render::ParticleSystem* system = m_overflow[i].particleSystem.Get();
        if (system != nullptr && system->isPlaying()) {
            ++i;
            continue;
        }
        engine::Object::Destroy(m_overflow[i].instance.Get());
        m_overflow[i] = std::move(m_overflow.back());
        m_overflow.pop_back();
    }
}

void EffectPoolDispatcher::OnDestroy() {
    // A disabled duplicate that is destroyed must leave the live dispatcher registered.
    if (singleton() == this) s_singleton = nullptr;
    for (auto& [effect, pool] : effectPoolsDict) pool.effects.clear();
}
