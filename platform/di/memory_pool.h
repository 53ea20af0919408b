// A pool of reusable items: `Spawn` hands out a free item (making more when none is free, by the
// settings' growth) and re-initialises it with the spawn arguments; `Despawn` takes it back for
// reuse. A derived pool overrides the hooks (a component pool activates and deactivates).
// Owned by whoever asked the container for it; items belong to the pool. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/debug.h"

namespace di {

enum class PoolExpandMethod : int {
    OneAtATime,  // one new item when none is free
    Double,      // as many new items as the pool holds already
};

struct MemoryPoolSettings {
    int initialSize = 0;
    PoolExpandMethod expandMethod = PoolExpandMethod::OneAtATime;
};

template <class T, class... Args>
class MemoryPool {
public:
    // `create` makes one new item (through the container, a template, or plain `new`).
    MemoryPool(MemoryPoolSettings settings, std::function<std::shared_ptr<T>()> create)
        : m_settings(settings), m_create(std::move(create)) {}
    virtual ~MemoryPool() = default;
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // The initial items are made at the first spawn (after construction, so the derived hooks run).
    // Throws when the pool is empty and its factory makes nothing.
    T& Spawn(Args... args) {
        if (!m_prewarmed) {
            m_prewarmed = true;
            Grow(m_settings.initialSize);
        }
        if (m_free.empty()) {
            const std::size_t total = m_slots.size();
            Grow(m_settings.expandMethod == PoolExpandMethod::Double && total > 0 ? total : 1);
            if (m_free.empty()) {
                throw std::runtime_error("MemoryPool: the factory made no item");
            }
        }
        const std::size_t index = m_free.back();
        m_free.pop_back();
        Slot& slot = m_slots[index];
        slot.inUse = true;
        T& item = *slot.item;
        OnSpawned(item);
        Reinitialize(item, std::forward<Args>(args)...);
        return item;
    }

    // Takes an item back; one that is not out of this pool is refused with a logged error, so
    // it can never be handed out twice.
    void Despawn(T& item) {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].item.get() != &item) {
                continue;
            }
            if (!m_slots[i].inUse) {
                break;
            }
            m_slots[i].inUse = false;
            m_free.push_back(i);
            OnDespawned(item);
            return;
        }
        engine::Debug::LogError("MemoryPool: despawned an item that is not spawned from this pool");
    }

    std::size_t NumTotal() const { return m_slots.size(); }
    std::size_t NumInactive() const { return m_free.size(); }
    std::size_t NumActive() const { return m_slots.size() - m_free.size(); }

protected:
    // Once per new item, right after it is made.
    virtual void OnCreated(T&) {}
    // Each time an item is handed out, before `Reinitialize`.
    virtual void OnSpawned(T&) {}
    // With the arguments of `Spawn`, each time an item is handed out.
    virtual void Reinitialize(T&, Args...) {}
    // Each time an item comes back.
    virtual void OnDespawned(T&) {}

private:
    struct Slot {
        std::shared_ptr<T> item;
        bool inUse = false;
    };

    void Grow(std::size_t count) {
        // Reserved here so that spawning and despawning never allocate.
        m_slots.reserve(m_slots.size() + count);
        m_free.reserve(m_slots.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<T> item = m_create();
            if (!item) {
                engine::Debug::LogError("MemoryPool: the factory made no item");
                continue;
            }
            OnCreated(*item);
            m_slots.push_back(Slot{std::move(item), false});
            m_free.push_back(m_slots.size() - 1);
        }
    }

    MemoryPoolSettings m_settings;
    std::function<std::shared_ptr<T>()> m_create;
    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_free;
    bool m_prewarmed = false;
};

}  // namespace di
