// `MultiTemplatePool<TValue>`: one pool of reusable interface items per object template (the map
// tiles of the map selection page), made on first use through the container with the pool
// settings it was given. Spawned items are active under the asked parent and told their template;
// despawned ones go inactive back under the node they were made under. Owned by its page or
// context; main thread only.
#pragma once

#include <map>
#include <memory>

#include "platform/di/context.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/core/component_from_template_factory.h"
#include "src/core/i_reinitializable.h"

template <class TValue>
class MultiTemplatePool {
public:
    using Template = std::shared_ptr<const engine::ObjectTemplate>;

    // Switches its items on when handed out and off, back under their first parent, when returned.
    class Pool : public di::MemoryPool<TValue> {
    public:
        Pool(di::MemoryPoolSettings settings, std::shared_ptr<ComponentFromTemplateFactory<TValue>> factory)
            : di::MemoryPool<TValue>(settings, [factory] { return factory->Create(); }) {}

    protected:
        void OnCreated(TValue& item) override { m_homes[&item] = engine::Ref<engine::Transform>(item.transform()->parent()); }
        void OnSpawned(TValue& item) override { item.gameObject()->SetActive(true); }
        void OnDespawned(TValue& item) override {
            item.gameObject()->SetActive(false);
            engine::Transform* home = m_homes[&item].Get();
            if (item.transform()->parent() != home) item.transform()->SetParent(home, true);
        }

    private:
        std::map<const TValue*, engine::Ref<engine::Transform>> m_homes;
    };

    MultiTemplatePool(di::Context& container, di::MemoryPoolSettings settings)
        : _settings(settings), _container(&container) {}
    virtual ~MultiTemplatePool() = default;

    TValue& Spawn(const Template& template_, engine::Transform* parent) {
        auto found = _pools.find(template_.get());
        if (found == _pools.end()) found = _pools.emplace(template_.get(), CreatePool(template_)).first;
        TValue& item = found->second->Spawn();
        item.transform()->SetParent(parent, true);
        item.Initialize(template_);
        return item;
    }

    // An item of a template that has no pool was not spawned here: refused with a logged error.
    void Despawn(const Template& template_, TValue& item) {
        const auto found = _pools.find(template_.get());
        if (found == _pools.end()) {
            engine::Debug::LogError("MultiTemplatePool: no pool for the template of a despawned item");
            return;
        }
        found->second->Despawn(item);
    }

    std::shared_ptr<Pool> CreatePool(const Template& template_) {
        return _container->Instantiate<Pool>(
            _settings, std::make_shared<ComponentFromTemplateFactory<TValue>>(template_, *_container));
    }

private:
    di::MemoryPoolSettings _settings;
    di::Context* _container;
    // The templates stay alive through the factories, so their addresses stay unique keys.
    std::map<const engine::ObjectTemplate*, std::shared_ptr<Pool>> _pools;
};
